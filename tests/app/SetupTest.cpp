// setup on an offscreen surface, per device class and language, with a fresh documents folder;
// the focus callbacks after it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "tests/support/TestFolder.h"
#include "platform/Settings.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DataPath.h"
#include "toolkit/DeviceScreen.h"
#include "toolkit/Events.h"
#include "toolkit/HeadlessContext.h"

namespace {

// Returns the folder named by HALVORIA_SOURCE_DIR, or "." when that variable is unset; the
// launches take the game's data folder from it.
std::string sourceDir() {
  const char* dir = std::getenv("HALVORIA_SOURCE_DIR");
  return dir ? dir : ".";
}

// Reads the whole file as raw bytes. If the file is missing the stream fails, the iterator range
// is empty, and the result is an empty string.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One launch as the toolkit makes it: portrait window with retina support, data folder set, an
// offscreen surface current, then setup.
struct Launch {
  // Fields initialize in declaration order, so scratch must come before documents, which copies
  // its path. The context is created only later, in the constructor, before setup runs.
  TestFolder scratch{"halvoria-setup-"};
  std::string documents = scratch.path();
  tk::HeadlessContext context;
  halvoria app;
  std::string printed;

  // A non-empty storedProgress is written as player.xml in the documents folder before setup, so
  // setup reads it as saved progress. An empty string writes no file, which makes this a first
  // launch.
  Launch(int width, const std::string& language, const std::string& storedProgress = "") {
    platform::Settings s;
    s.screenWidth = width;
    s.headless = true;
    s.language = language;
    s.documentsDir = documents;
    s.gameKit = false;
    platform::setSettings(s);
    if (!storedProgress.empty()) std::ofstream(s.documentsDir + "/player.xml") << storedProgress;
    // The device screen follows the width. The first test expects device scale 0 for 320, 1 for
    // 640 and 768, and 2 for 1536.
    tk::setDeviceScreen(tk::deviceScreenFor(width));
    tk::appWindow().enableRetina(true);
    tk::appWindow().setOrientation(tk::OrientationPortrait);
    tk::setDataPathRoot(sourceDir() + "/data/");
    // The 64 by 64 offscreen context is made current before setup, which loads textures. EXPECT
    // rather than ASSERT lets the launch go on, so the later checks still report.
    EXPECT_TRUE(context.create(64, 64));
    // Setup's stdout is kept in printed so tests can check the device class line, for example
    // "DETECTED IPHONE RETINA" at width 640.
    testing::internal::CaptureStdout();
    app.setup();
    printed = testing::internal::GetCapturedStdout();
  }

  // Unbinds the app from the alerts and touch events, so a later launch does not reach this
  // destroyed object through them.
  ~Launch() {
    tk::alertsHandler().removeListener(&app);
    tk::unregisterTouchEvents(&app);
  }
};

TEST(Setup, FirstLaunchOnEveryClass) {
  const struct {
    int width;
    int deviceScale;
    bool isIpad, isIpadRetina;
    float ringWidth;
    int buttonWidth;
    float designWidth;  // the title's dot stands at x = 0.72917 of it
  } rows[] = {
      {320, 0, false, false, 13.0f, 44, 480.0f},
      {640, 1, false, false, 20.0f, 88, 960.0f},
      {768, 1, true, false, 20.0f, 88, 1024.0f},
      {1536, 2, false, true, 38.0f, 176, 2048.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.width);
    Launch launch(row.width, "en");
    const halvoria& app = launch.app;
    EXPECT_EQ(app.deviceScale, row.deviceScale);
    EXPECT_EQ(app.isIpad, row.isIpad);
    EXPECT_EQ(app.isIpadRetina, row.isIpadRetina);
    EXPECT_EQ(app.ringWidth, row.ringWidth);
    EXPECT_EQ(app.buttonTexture.width, row.buttonWidth);
    EXPECT_EQ(tk::appWindow().getOrientation(), 4);
    EXPECT_EQ(app.sounds.size(), 13u);
    EXPECT_TRUE(app.langImages.empty());
    EXPECT_EQ(app.languageCode, "en");
    ASSERT_EQ(app.credits.size(), 1u);
    EXPECT_EQ(app.achievementLevels, (std::vector<int>{5, 10, 20, 30, 45, 55, 65, 75, 85, 90, 100, 103}));
    EXPECT_EQ(app.rateLevels, (std::vector<int>{30, 50, 70}));
    EXPECT_NE(app.renderer, nullptr);
    // The first launch applies a first run: the title, loaded.
    EXPECT_TRUE(app.dataReady);
    EXPECT_EQ(app.level, titleLevel);
    EXPECT_EQ(app.gameState, gameFirstIntro);
    EXPECT_EQ(app.introAlpha, 255.0f);
    EXPECT_EQ(app.levelAlpha, 255.0f);
    EXPECT_EQ(app.targetLevel, -1);
    EXPECT_FALSE(app.jumpToLevel);
    ASSERT_EQ(app.goals.size(), 1u);
    // Worked example: on the 640 row the dot is at 0.72917 × 960 = 700.0032.
    EXPECT_FLOAT_EQ(app.goals[0].homePos.x, 0.72917f * row.designWidth);
    ASSERT_EQ(app.tones.size(), 2u);  // the title's two tones on one spot
    // The tone radius is half the button texture width, for example 44 / 2 = 22 on the 320 row.
    EXPECT_EQ(app.tones[0].radius, row.buttonWidth / 2);
  }
}

// A region or script variant (de-AT, zh-Hans) falls back to English with no localized images, and
// so does pt. The bare codes de and fr each load eleven images.
TEST(Setup, LanguageDecidesTheLocalizedImages) {
  const struct {
    const char* preferred;
    const char* code;
    size_t images;
  } rows[] = {{"de", "de", 11}, {"de-AT", "en", 0}, {"zh-Hans", "en", 0}, {"pt", "en", 0}, {"fr", "fr", 11}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.preferred);
    Launch launch(640, row.preferred);
    // A find result of 0 means the device class line is the very first thing printed.
    EXPECT_EQ(launch.printed.find("DETECTED IPHONE RETINA\n"), 0u);
    EXPECT_EQ(launch.app.languageCode, row.code);
    EXPECT_EQ(launch.app.langImages.size(), row.images);
  }
}

TEST(Setup, StoredRatingAnswerEmptiesThePromptList) {
  // With askToRate 0 stored, setup starts at the stored level 12 in the intro state and prints
  // nothing. The rate prompt list shrinks to the single value 1000.
  Launch launch(320, "en", "<level>12</level>\n<highestLevel>40</highestLevel>\n<askToRate>0</askToRate>\n<lastLevel>11</lastLevel>\n");
  const halvoria& app = launch.app;
  EXPECT_EQ(launch.printed, "");
  EXPECT_EQ(app.level, 12);
  EXPECT_EQ(app.gameState, gameIntro);
  EXPECT_FALSE(app.askToRate);
  EXPECT_EQ(app.rateLevels, std::vector<int>{1000});
}

}  // namespace

namespace {

// A path counts as existing when it can be opened for reading.
bool exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(Lifecycle, FocusReleasesAndReloadsTheSoundsAndSavesOnlyAppliedProgress) {
  Launch launch(320, "en");
  halvoria& app = launch.app;
  const std::string file = launch.documents + "/player.xml";

  // Losing focus releases every sound and writes the applied progress. On a first launch that is
  // level 0, highest level 0, askToRate 1 and lastLevel -1.
  app.lostFocus();
  EXPECT_TRUE(app.sounds.empty());
  EXPECT_EQ(readText(file), "<level>0</level>\n<highestLevel>0</highestLevel>\n<askToRate>1</askToRate>\n<lastLevel>-1</lastLevel>\n");
  app.gotFocus();
  EXPECT_EQ(app.sounds.size(), 13u);
  // A second gotFocus in a row keeps the count at 13, so reloading does not stack a second set.
  app.gotFocus();
  EXPECT_EQ(app.sounds.size(), 13u);

  // Before a progress copy is applied nothing is written.
  app.dataReady = false;
  // The file is removed first, so its absence afterwards shows that neither lostFocus nor exit
  // wrote it while dataReady was false.
  std::filesystem::remove(file);
  app.lostFocus();
  app.exit();
  EXPECT_FALSE(exists(file));
  EXPECT_TRUE(app.sounds.empty());

  testing::internal::CaptureStdout();
  // The memory warning's output is compared as one whole string.
  app.gotMemoryWarning();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "MAMORIES\n");
}

// Every focus return leaves the thirteen tone sounds at their volume, each able to overlap itself.
TEST(Lifecycle, SoundsComeBackAtTheirVolumeAndOverlapping) {
  Launch launch(640, "en");
  halvoria& app = launch.app;
  // Three rounds check the sounds straight after setup and then after each of two focus cycles.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(app.sounds.size(), 13u);
    for (size_t i = 0; i < app.sounds.size(); ++i) {
      EXPECT_EQ(app.sounds[i].getVolume(), 0.35f) << i;
      EXPECT_TRUE(app.sounds[i].getMultiPlay()) << i;
      EXPECT_TRUE(app.sounds[i].isLoaded()) << i;
    }
    app.lostFocus();
    app.gotFocus();
  }
}

// Back in focus on the credits screen the credits font is loaded again at the class's size; on any
// other screen it is left as it is.
TEST(Lifecycle, CreditsFontIsLoadedAgainOnTheCreditsScreen) {
  const struct {
    int width;
    int size;
  } rows[] = {{320, 16}, {640, 32}, {1536, 60}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.width);
    Launch launch(row.width, "en");
    halvoria& app = launch.app;
    tk::TrueTypeFont classSize;
    // A font loaded at the class's size supplies the line height expected after refocusing on the
    // credits screen.
    ASSERT_TRUE(classSize.loadFont("CnL-Bold.ttf", row.size, true, true, false, 0.3f, 0));
    for (int level : {levelSelectLevel, creditsLevel}) {
      SCOPED_TRACE(level);
      // The credits font is first loaded at size 8, so a reload at the class size shows up as a
      // changed line height. On the level select the size-8 height must stay.
      ASSERT_TRUE(app.creditsFont.loadFont("CnL-Bold.ttf", 8, true, true, false, 0.3f, 0));
      const float small = app.creditsFont.getLineHeight();
      app.level = level;
      app.lostFocus();
      app.gotFocus();
      EXPECT_EQ(app.creditsFont.getLineHeight(), level == creditsLevel ? classSize.getLineHeight() : small);
    }
  }
}

}  // namespace
