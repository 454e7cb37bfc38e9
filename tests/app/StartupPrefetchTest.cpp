// A real launch of the game: the prefetch makes ahead every image, font and sound that setup loads
// and nothing else, so that setup makes none of them itself on the main thread. A prefetch that
// stops working, or a list of prefetched files that drifts from what setup loads, shows here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/StartupPrefetch.h"
#include "app/halvoria.h"
#include "platform/Settings.h"
#include "tests/support/TestFolder.h"
#include "toolkit/AppRunner.h"
#include "toolkit/AppWindow.h"
#include "toolkit/Image.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TrueTypeFont.h"

namespace {

struct AllCounts {
  tk::PrefetchCounts images = tk::Image::prefetchCounts();
  tk::PrefetchCounts fonts = tk::TrueTypeFont::prefetchCounts();
  tk::PrefetchCounts sounds = tk::SoundPlayer::prefetchCounts();
};

void expectOnlyTakenAhead(const tk::PrefetchCounts& before, const tk::PrefetchCounts& after, int loads,
                          const char* what) {
  EXPECT_EQ(after.madeInPlace - before.madeInPlace, 0) << what << " made by setup itself";
  EXPECT_EQ(after.leftUnused - before.leftUnused, 0) << what << " made ahead that setup never loaded";
  EXPECT_EQ(after.takenAhead - before.takenAhead, loads) << what << " taken from the prefetch";
}

TEST(StartupPrefetch, SetupMakesNoImageFontOrSoundOfItsOwn) {
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  static tk::AppWindow window;  // as main holds it
  window.enableRetina();
  tk::setupOpenGLWindow(&window, 480, 320, 1);
  const struct {
    int width;
    const char* language;
    int images;  // six textures, the ring sheet, and eleven text images in a language other than English
  } rows[] = {{320, "en", 7}, {640, "de", 18}, {1536, "ja", 18}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + " " + row.language);
    const TestFolder scratch("halvoria-prefetch-");
    platform::Settings settings;
    settings.screenWidth = row.width;
    settings.headless = true;
    settings.frames = 1;
    settings.language = row.language;
    settings.documentsDir = scratch.path();
    settings.dataDir = std::string(source ? source : ".") + "/data";
    settings.gameKit = false;
    platform::setSettings(settings);
    tk::RunOptions options = tk::RunOptions::fromSettings(settings);
    options.prefetch = prefetchStartupAssets;

    const AllCounts before;
    tk::AppRunner run(options);
    std::string error;
    testing::internal::CaptureStdout();  // the device class line
    ASSERT_TRUE(run.launch(new halvoria(), error)) << error;
    testing::internal::GetCapturedStdout();
    const AllCounts after;
    expectOnlyTakenAhead(before.images, after.images, row.images, "images");
    expectOnlyTakenAhead(before.fonts, after.fonts, 3, "fonts");
    expectOnlyTakenAhead(before.sounds, after.sounds, toneTypes, "sounds");
    run.finish();
  }
}

}  // namespace
