// Images, fonts and sounds decoded ahead on threads: a later load takes exactly what it would have made
// itself, and a failure is reported by that load, in its place, not when the work was started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlTestSupport.h"
#include "toolkit/Image.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TrueTypeFont.h"

namespace {

std::vector<unsigned char> pixelsOf(const std::string& path) {
  tk::Image image;
  image.setUseTexture(false);
  if (!image.loadImage(path)) return {};
  const unsigned char* p = image.getPixels();
  return std::vector<unsigned char>(p, p + static_cast<size_t>(image.getWidth() * image.getHeight()) * 4);
}

TEST(Prefetch, ImagesAreTakenAsDecodedAndFailuresSaidByTheirLoad) {
  const std::string folder = testsupport::tempFolder();
  const std::string good = folder + "good.png", missing = folder + "missing.png";
  std::vector<unsigned char> bytes;
  for (int i = 0; i < 40 * 30; ++i) bytes.insert(bytes.end(), {static_cast<unsigned char>(i), 7, 200, 128});
  ASSERT_TRUE(testsupport::writePng(good, 40, 30, 32, bytes));

  testing::internal::CaptureStderr();
  tk::Image::prefetch({good, missing});
  const std::string saidByPrefetch = testing::internal::GetCapturedStderr();
  EXPECT_EQ(saidByPrefetch, "");

  EXPECT_EQ(pixelsOf(good), bytes);  // taken from the prefetch
  testing::internal::CaptureStderr();
  tk::Image failed;
  EXPECT_FALSE(failed.loadImage(missing));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't load image from " + missing + "\n");
  EXPECT_EQ(pixelsOf(good), bytes);  // each prefetch serves one load: this one decodes anew
  tk::Image::dropPrefetched();
}

TEST(Prefetch, FontsMeasureAsWhenRenderedInPlace) {
  testsupport::GlSurface surface;
  ASSERT_TRUE(surface.create(64, 64));
  tk::TrueTypeFont direct, ahead;
  ASSERT_TRUE(direct.loadFont(testsupport::fontFile(), 30, true, true, false, 0.3f, 0));

  testing::internal::CaptureStderr();
  tk::TrueTypeFont::prefetch(testsupport::fontFile(), 30, true, true, 0);
  tk::TrueTypeFont::prefetch("/nonexistent/font.ttf", 30, true, true, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  ASSERT_TRUE(ahead.loadFont(testsupport::fontFile(), 30, true, true, false, 0.3f, 0));
  for (const char* text : {"HALVORIA", "Level 57", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"}) {
    EXPECT_EQ(ahead.stringWidth(text), direct.stringWidth(text)) << text;
    EXPECT_EQ(ahead.stringHeight(text), direct.stringHeight(text)) << text;
  }
  EXPECT_EQ(ahead.getLineHeight(), direct.getLineHeight());

  testing::internal::CaptureStderr();
  tk::TrueTypeFont missing;
  EXPECT_FALSE(missing.loadFont("/nonexistent/font.ttf", 30, true, true, false, 0.3f, 0));
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("TrueTypeFont: couldn't load font from /nonexistent/font.ttf", 0), 0u);
  tk::TrueTypeFont::dropPrefetched();
}

TEST(Prefetch, SoundsAreTakenAsDecodedAndFailuresSaidByTheirLoad) {
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  const std::string good = std::string(source ? source : ".") + "/data/sfx/btn/btn0.caf";
  const std::string missing = testsupport::tempFolder() + "missing.caf";

  testing::internal::CaptureStderr();
  tk::SoundPlayer::prefetch({good, missing});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  tk::SoundPlayer ahead;
  EXPECT_TRUE(ahead.loadSound(good));
  EXPECT_TRUE(ahead.isLoaded());
  testing::internal::CaptureStderr();
  tk::SoundPlayer failed;
  EXPECT_FALSE(failed.loadSound(missing));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't load sound from " + missing + "\n");
  EXPECT_FALSE(failed.isLoaded());
  tk::SoundPlayer::dropPrefetched();
}

}  // namespace
