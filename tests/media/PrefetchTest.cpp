// Images, fonts and sounds decoded ahead on threads: a later load takes exactly what it would have made
// itself, and a failure is reported by that load, in its place, not when the work was started.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GlTestSupport.h"
#include "toolkit/Image.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TrueTypeFont.h"

namespace {

// How many loads took what was made ahead, and how many made their own, since `before`.
struct Taken {
  // Both fields are differences between two PrefetchCounts readings, as since() computes them.
  int ahead;
  int inPlace;
  bool operator==(const Taken& other) const { return ahead == other.ahead && inPlace == other.inPlace; }
};

std::ostream& operator<<(std::ostream& out, const Taken& t) {
  return out << t.ahead << " taken ahead, " << t.inPlace << " made in place";
}

// Subtracting field by field means counts left by earlier tests or other loads before `before` do
// not matter.
Taken since(const tk::PrefetchCounts& before, const tk::PrefetchCounts& now) {
  return {now.takenAhead - before.takenAhead, now.madeInPlace - before.madeInPlace};
}

std::vector<unsigned char> pixelsOf(const std::string& path) {
  tk::Image image;
  image.setUseTexture(false);
  if (!image.loadImage(path)) return {};
  const unsigned char* p = image.getPixels();
  // This assumes 4 bytes a pixel, so it suits 32-bit images only; 40 x 30 gives 4800 bytes. A
  // failed load returns an empty vector, so the comparison fails instead of reading a null
  // pointer.
  return std::vector<unsigned char>(p, p + static_cast<size_t>(image.getWidth() * image.getHeight()) * 4);
}

TEST(Prefetch, ImagesAreTakenAsDecodedAndFailuresSaidByTheirLoad) {
  const std::string folder = testsupport::tempFolder();
  const std::string good = folder + "good.png", missing = folder + "missing.png";
  std::vector<unsigned char> bytes;
  // The red byte wraps past 255, since i reaches 1199. Alpha 128 keeps the alpha channel in the
  // written PNG.
  for (int i = 0; i < 40 * 30; ++i) bytes.insert(bytes.end(), {static_cast<unsigned char>(i), 7, 200, 128});
  ASSERT_TRUE(testsupport::writePng(good, 40, 30, 32, bytes));

  const tk::PrefetchCounts before = tk::Image::prefetchCounts();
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
  // Two loads took prefetched work: the first pixelsOf(good) and the failed load of the missing
  // file. The second pixelsOf(good) decoded in place.
  EXPECT_EQ(since(before, tk::Image::prefetchCounts()), (Taken{2, 1}));
  // Whatever was prefetched and not taken is dropped, so it cannot serve a load in a later test.
  tk::Image::dropPrefetched();
}

TEST(Prefetch, FontsMeasureAsWhenRenderedInPlace) {
  testsupport::GlSurface surface;
  ASSERT_TRUE(surface.create(64, 64));
  tk::TrueTypeFont direct, ahead;
  // `direct` is loaded before `before` is read, so its in-place load is not counted below.
  ASSERT_TRUE(direct.loadFont(testsupport::fontFile(), 30, true, true, false, 0.3f, 0));

  const tk::PrefetchCounts before = tk::TrueTypeFont::prefetchCounts();
  testing::internal::CaptureStderr();
  tk::TrueTypeFont::prefetch(testsupport::fontFile(), 30, true, true, 0);
  tk::TrueTypeFont::prefetch("/nonexistent/font.ttf", 30, true, true, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  ASSERT_TRUE(ahead.loadFont(testsupport::fontFile(), 30, true, true, false, 0.3f, 0));
  for (const char* text : {"HALVORIA", "Level 57", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"}) {
    // Widths and heights must match exactly, including for the escaped non-ASCII string, not just
    // approximately.
    EXPECT_EQ(ahead.stringWidth(text), direct.stringWidth(text)) << text;
    EXPECT_EQ(ahead.stringHeight(text), direct.stringHeight(text)) << text;
  }
  EXPECT_EQ(ahead.getLineHeight(), direct.getLineHeight());

  testing::internal::CaptureStderr();
  tk::TrueTypeFont missing;
  EXPECT_FALSE(missing.loadFont("/nonexistent/font.ttf", 30, true, true, false, 0.3f, 0));
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("TrueTypeFont: couldn't load font from /nonexistent/font.ttf", 0), 0u);
  // Both prefetches were taken: the good font by `ahead`, and the missing one by `missing`, which
  // still reported its failure. No load counted here made its own.
  EXPECT_EQ(since(before, tk::TrueTypeFont::prefetchCounts()), (Taken{2, 0}));
  tk::TrueTypeFont::dropPrefetched();
}

TEST(Prefetch, SoundsAreTakenAsDecodedAndFailuresSaidByTheirLoad) {
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  // The sound comes from the data folder under HALVORIA_SOURCE_DIR, or under the current folder
  // when that variable is unset.
  const std::string good = std::string(source ? source : ".") + "/data/sfx/btn/btn0.caf";
  const std::string missing = testsupport::tempFolder() + "missing.caf";

  const tk::PrefetchCounts before = tk::SoundPlayer::prefetchCounts();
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
  // As with fonts, the good sound and the missing one were each taken from the prefetch, with none
  // made in place.
  EXPECT_EQ(since(before, tk::SoundPlayer::prefetchCounts()), (Taken{2, 0}));
  tk::SoundPlayer::dropPrefetched();
}

// While it lives, no new thread can start: the default stack of a thread is larger than any
// address space.
class NoNewThreads {
 public:
  // The current defaults are saved before they are replaced, so the destructor can restore them
  // exactly.
  NoNewThreads() {
    pthread_getattr_default_np(&saved_);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    // A 2^60-byte stack cannot fit in any address space, so every thread created with default
    // attributes fails to start.
    pthread_attr_setstacksize(&huge, std::size_t{1} << 60);
    pthread_setattr_default_np(&huge);
    pthread_attr_destroy(&huge);
  }
  ~NoNewThreads() {
    pthread_setattr_default_np(&saved_);
    pthread_attr_destroy(&saved_);
  }

 private:
  pthread_attr_t saved_;
};

// A system that cannot start a decoding thread: the prefetch starts nothing, and each load makes
// its asset itself, as it did before there was a prefetch.
TEST(Prefetch, WithoutThreadsEachLoadMakesItsOwn) {
  const std::string folder = testsupport::tempFolder();
  const std::string image = folder + "image.png";
  const std::vector<unsigned char> bytes = testsupport::solid(5, 4, 4, {9, 80, 160, 200});
  ASSERT_TRUE(testsupport::writePng(image, 5, 4, 32, bytes));
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  const std::string sound = std::string(source ? source : ".") + "/data/sfx/btn/btn0.caf";
  const tk::PrefetchCounts images = tk::Image::prefetchCounts(), fonts = tk::TrueTypeFont::prefetchCounts(),
                           sounds = tk::SoundPlayer::prefetchCounts();
  {
    // The guard ends with this block, so the loads below may start threads again. They still find
    // nothing prefetched, because nothing could start while the guard lived.
    const NoNewThreads none;
    EXPECT_NO_THROW(tk::Image::prefetch({image}));
    EXPECT_NO_THROW(tk::TrueTypeFont::prefetch(testsupport::fontFile(), 20, true, true, 0));
    EXPECT_NO_THROW(tk::SoundPlayer::prefetch({sound}));
  }
  EXPECT_EQ(pixelsOf(image), bytes);
  // A current GL surface is made before the font load, as in the font test above.
  testsupport::GlSurface surface;
  ASSERT_TRUE(surface.create(16, 16));
  tk::TrueTypeFont font;
  EXPECT_TRUE(font.loadFont(testsupport::fontFile(), 20, true, true, false, 0.3f, 0));
  EXPECT_GT(font.stringWidth("HALVORIA"), 0.0f);
  tk::SoundPlayer player;
  EXPECT_TRUE(player.loadSound(sound));
  // Each asset kind shows nothing taken ahead and exactly one load made in place.
  EXPECT_EQ(since(images, tk::Image::prefetchCounts()), (Taken{0, 1}));
  EXPECT_EQ(since(fonts, tk::TrueTypeFont::prefetchCounts()), (Taken{0, 1}));
  EXPECT_EQ(since(sounds, tk::SoundPlayer::prefetchCounts()), (Taken{0, 1}));
}

}  // namespace
