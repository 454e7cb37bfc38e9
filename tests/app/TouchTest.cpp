// Touches on a set-up game, per device class: tone hit squares, the menu corner, the level-select
// slider, and the states and handlers in which a touch does nothing.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "toolkit/Utils.h"

namespace {

// The test program's own folder, removed when it ends (also after listing the tests).
const TestFolder kScratch{"halvoria-touch-"};
const std::string kFolder = kScratch.path();

// Sounds go to OpenAL Soft's wave writer, so a played sound is playing whatever the machine has.
// The backend is chosen when OpenAL first starts, so this runs before any test.
const bool kWaveBackend = [] {
  std::filesystem::create_directories(kFolder + "/documents");
  std::ofstream(kFolder + "/alsoft.conf") << "[wave]\nfile=" << kFolder << "/mix.wav\n";
  setenv("ALSOFT_CONF", (kFolder + "/alsoft.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  return true;
}();

std::string sourceDir() {
  const char* dir = std::getenv("HALVORIA_SOURCE_DIR");
  return dir ? dir : ".";
}

// A launch on one device class, then a playing level made of the given tones and dots.
struct Game {
  tk::HeadlessContext context;
  halvoria app;

  explicit Game(int width) {
    std::filesystem::remove_all(kFolder + "/documents");
    platform::Settings s;
    s.screenWidth = width;
    s.headless = true;
    s.language = "en";
    s.documentsDir = kFolder + "/documents";
    s.gameKit = false;
    platform::setSettings(s);
    tk::setDeviceScreen(tk::deviceScreenFor(width));
    tk::appWindow().enableRetina(true);
    tk::appWindow().setOrientation(tk::OrientationPortrait);
    tk::setDataPathRoot(sourceDir() + "/data/");
    EXPECT_TRUE(context.create(64, 64));
    testing::internal::CaptureStdout();
    app.setup();
    testing::internal::GetCapturedStdout();
    app.gameState = gamePlaying;
    app.tones.clear();
    app.goals.clear();
  }

  ~Game() {
    tk::alertsHandler().removeListener(&app);
    tk::unregisterTouchEvents(&app);
  }

  int m() const { return app.deviceScale + 1; }

  button& addTone(float x, float y, int type = 1) {
    button tone{};
    tone.type = type;
    tone.homePos = tone.drawPos = tk::Vec3f(x, y, 0.0f);
    tone.state = toneIdle;
    app.tones.push_back(tone);
    return app.tones.back();
  }

  void addDot(float x, float y) {
    button dot{};
    dot.homePos = dot.drawPos = tk::Vec3f(x, y, 0.0f);
    dot.state = toneIdle;
    app.goals.push_back(dot);
  }

  void down(float x, float y) {
    tk::TouchEventArgs touch;
    touch.x = x;
    touch.y = y;
    app.touchDown(touch);
  }

  void moved(float x, float y) {
    tk::TouchEventArgs touch;
    touch.type = tk::TouchEventArgs::move;
    touch.x = x;
    touch.y = y;
    app.touchMoved(touch);
  }

  void silence() {
    for (tk::SoundPlayer& sound : app.sounds) sound.stop();
  }
};

const int kWidths[] = {320, 640, 768, 1536};

// Everything a touch may change.
struct Snapshot {
  std::vector<int> toneStates, fireCounts;
  std::vector<float> dotX, dotHomeX;
  int gameState, level, lastLevel, targetLevel, selectedLevel;
  bool jumpToLevel;

  explicit Snapshot(const halvoria& app)
      : gameState(app.gameState), level(app.level), lastLevel(app.lastLevel), targetLevel(app.targetLevel),
        selectedLevel(app.selectedLevel), jumpToLevel(app.jumpToLevel) {
    for (const button& t : app.tones) {
      toneStates.push_back(t.state);
      fireCounts.push_back(t.fireCount);
    }
    for (const button& d : app.goals) {
      dotX.push_back(d.drawPos.x);
      dotHomeX.push_back(d.homePos.x);
    }
  }

  bool operator==(const Snapshot& o) const {
    return toneStates == o.toneStates && fireCounts == o.fireCounts && dotX == o.dotX && dotHomeX == o.dotHomeX &&
           gameState == o.gameState && level == o.level && lastLevel == o.lastLevel &&
           targetLevel == o.targetLevel && selectedLevel == o.selectedLevel && jumpToLevel == o.jumpToLevel;
  }
};

TEST(TouchDown, FiresAnIdleToneWithinItsSquareEdgesIncluded) {
  ASSERT_TRUE(kWaveBackend);
  // Offsets from the tone's centre in units of 50 x m, plus extra pixels.
  const struct {
    float dx, dy;  // in units of the half side
    float extraX, extraY;
    bool fires;
  } touches[] = {
      {1, 1, 0, 0, true},   {-1, -1, 0, 0, true}, {1, -1, 0, 0, true}, {0, 0, 0, 0, true},
      {1, 0, 1, 0, false},  {-1, 0, -1, 0, false}, {0, 1, 0, 1, false}, {0, -1, 0, -1, false},
  };
  for (int width : kWidths) {
    Game game(width);
    game.app.level = 10;
    const float half = 50.0f * game.m();
    const float cx = 200.0f * game.m(), cy = 150.0f * game.m();
    for (const auto& t : touches) {
      SCOPED_TRACE(testing::Message() << width << " at " << t.dx << "," << t.dy << " +" << t.extraX << "," << t.extraY);
      game.app.tones.clear();
      game.silence();
      game.addTone(cx, cy, 4);
      game.down(cx + t.dx * half + t.extraX, cy + t.dy * half + t.extraY);
      const button& tone = game.app.tones[0];
      EXPECT_EQ(tone.state, t.fires ? toneFired : toneIdle);
      EXPECT_EQ(tone.fireCount, t.fires ? 1 : 0);
      EXPECT_EQ(game.app.sounds[3].isPlaying(), t.fires);
      EXPECT_EQ(game.app.gameState, gamePlaying);
    }
  }
}

// Touches reach the handlers through the toolkit's events that setup bound, each exactly once.
TEST(TouchDown, ArrivesThroughTheToolkitsEventsOnce) {
  Game game(640);
  game.app.level = levelSelectLevel;
  game.app.highestLevel = 40;
  game.addDot(480, 320);
  game.addTone(480, 544);
  tk::TouchEventArgs touch;
  touch.x = 480;
  touch.y = 544;
  tk::events().touchDown.notify(nullptr, touch);
  EXPECT_EQ(game.app.tones[0].fireCount, 1);
  EXPECT_EQ(game.app.tones[0].state, toneFired);
  touch.type = tk::TouchEventArgs::move;
  touch.x = 860;
  touch.y = 100;
  tk::events().touchMoved.notify(nullptr, touch);
  EXPECT_EQ(game.app.selectedLevel, 40);
  EXPECT_EQ(game.app.goals[0].drawPos.x, 860.0f);
}

TEST(TouchDown, FiresEveryIdleToneUnderTheFingerAndNoBusyOne) {
  Game game(640);
  game.app.level = 10;
  game.silence();
  game.addTone(300, 300, 1);
  game.addTone(360, 300, 2);                        // overlaps the first
  game.addTone(330, 300, 3).state = toneFired;      // busy: ignored
  game.addTone(330, 310, 4).state = toneRearming;   // busy: ignored
  game.addTone(600, 300, 5);                        // too far
  game.app.tones[0].fireCount = 2;
  game.down(330, 300);
  const std::vector<int> states = {toneFired, toneFired, toneFired, toneRearming, toneIdle};
  const std::vector<int> counts = {3, 1, 0, 0, 0};
  const std::vector<bool> playing = {true, true, false, false, false};
  for (size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(game.app.tones[i].state, states[i]);
    EXPECT_EQ(game.app.tones[i].fireCount, counts[i]);
    EXPECT_EQ(game.app.sounds[i].isPlaying(), playing[i]);
  }
}

TEST(TouchDown, MenuCornerOpensTheLevelSelectFromTheTutorialAndPlayLevels) {
  const struct {
    int width;
    float right;  // the corner starts strictly right of this
    float size;   // and ends strictly above this
  } corners[] = {{320, 455, 25}, {640, 910, 50}, {768, 974.0000032f, 50}, {1536, 1973.0000064f, 75}};
  for (const auto& c : corners) {
    Game game(c.width);
    const float screenRight = c.right + c.size - 1;
    const struct {
      int level;
      float x, y;
      bool opens;
    } touches[] = {
        {1, screenRight, 0, true},
        {100, screenRight, c.size - 1, true},
        {50, c.right, 0, false},
        {50, screenRight, c.size, false},
        {0, screenRight, 0, false},
        {101, screenRight, 0, false},
        {104, screenRight, 0, false},
        {105, screenRight, 0, false},
    };
    for (const auto& t : touches) {
      SCOPED_TRACE(testing::Message() << c.width << " level " << t.level << " at " << t.x << "," << t.y);
      game.app.gameState = gamePlaying;
      game.app.level = t.level;
      game.app.lastLevel = 7;
      game.app.highestLevel = 37;
      game.app.selectedLevel = 3;
      game.app.targetLevel = -1;
      game.app.jumpToLevel = false;
      game.down(t.x, t.y);
      EXPECT_EQ(game.app.gameState, t.opens ? gameWon : gamePlaying);
      EXPECT_EQ(game.app.jumpToLevel, t.opens);
      EXPECT_EQ(game.app.targetLevel, t.opens ? levelSelectLevel : -1);
      EXPECT_EQ(game.app.lastLevel, t.opens ? t.level : 7);
      EXPECT_EQ(game.app.selectedLevel, t.opens ? 18 : 3);
      EXPECT_EQ(game.app.level, t.level);
    }
  }
}

TEST(TouchDown, MenuCornerRightBoundOfTheTabletsIsADouble) {
  const struct {
    int width;
    float bound;  // left of the exact bound, which is a little more
  } rows[] = {{768, 974.0f}, {1536, 1973.0f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.width);
    Game game(row.width);
    game.app.level = 20;
    game.down(row.bound, 0);
    EXPECT_EQ(game.app.gameState, gamePlaying);
    game.down(row.bound + 0.001f, 0);
    EXPECT_EQ(game.app.gameState, gameWon);
  }
}

// The corner holds the menu icon where it is drawn, and nothing far left of it.
TEST(TouchDown, MenuCornerHoldsTheIconOnEveryClass) {
  for (int width : kWidths) {
    SCOPED_TRACE(width);
    Game game(width);
    const int m = game.m();
    const float screenRight = static_cast<float>(tk::appWindow().getWidth());
    const float iconLeft = screenRight - static_cast<float>(game.app.menuTexture.width) -
                           static_cast<float>(game.app.isIpadRetina ? 20 : 5 * m);
    const float iconTop = static_cast<float>(game.app.isIpadRetina ? 20 : 5 * m);
    for (float x : {iconLeft + 1, screenRight - 1}) {
      game.app.gameState = gamePlaying;
      game.app.level = 20;
      game.down(x, iconTop + 1);
      EXPECT_EQ(game.app.gameState, gameWon) << x;
    }
    game.app.gameState = gamePlaying;
    game.down(iconLeft - 60.0f * m, iconTop + 1);
    EXPECT_EQ(game.app.gameState, gamePlaying);
  }
}

TEST(TouchDown, ToneInTheMenuCornerFiresAndOpens) {
  Game game(320);
  game.app.level = 12;
  game.addTone(470, 10);
  game.down(470, 10);
  EXPECT_EQ(game.app.tones[0].state, toneFired);
  EXPECT_EQ(game.app.gameState, gameWon);
  EXPECT_EQ(game.app.targetLevel, levelSelectLevel);
}

// The slider on the level select: the knob is the first dot, the height limit comes from the first
// tone's y and the button image width.
TEST(Slider, KnobAndSelectedLevelPerDeviceClass) {
  enum Handler { down, moved };
  const float unchanged = -1.0f;
  const int keep = -2;
  const struct {
    int width;
    Handler handler;
    float x;
    float belowLimit;  // y relative to the height limit H (negative: above the slider's floor)
    float knob;        // expected knob x, or unchanged
    int selected;      // expected selectedLevel, or keep
  } rows[] = {
      // 1x phone: L 50, R 430.
      {320, moved, 50, -1, 50, 0},
      {320, moved, 430, -1, 430, 40},
      {320, moved, 240, -1, 240, 20},
      {320, moved, 200, 0, unchanged, keep},  // at H is not above it
      {320, moved, 10, -1, 50, 0},
      {320, moved, 470, -1, 430, 40},
      {320, moved, 10, 100, unchanged, keep},
      {320, down, 10, 100, 50, 0},
      {320, down, 470, 100, 430, 40},
      {320, down, 240, 100, unchanged, keep},
      // 2x phone: L 100, R 860.
      {640, moved, 100, -1, 100, 0},
      {640, moved, 860, -1, 860, 40},
      {640, down, 670, -1, 670, 30},
      {640, down, 20, 200, 100, 0},
      {640, moved, 20, 200, unchanged, keep},
      {640, moved, 300, 0, unchanged, keep},  // the gap above the tone's image is 10 x m
      {640, moved, 300, -1, 300, 10},
      // 768-wide tablet: L 106.666667, R 917.3333362; going down the left side starts below 100.
      {768, down, 103, -1, unchanged, keep},
      {768, moved, 103, -1, 106.666667f, 0},
      {768, down, 99, 300, 106.666667f, 0},
      {768, down, 950, 300, 917.3333362f, 40},
      {768, moved, 950, 300, unchanged, keep},
      {768, moved, 917.3333362f, -1, 917.3333362f, 40},
      {768, moved, 300, 0, unchanged, keep},
      {768, moved, 300, -1, 300, 9},
      // Retina tablet: its own track alone, L 213.333334, R 1834.6666724, gap 10 x deviceScale.
      {1536, moved, 213.333334f, -1, 213.333334f, 0},
      {1536, moved, 1834.6666724f, -1, 1834.6666724f, 40},
      {1536, moved, 180, -1, 213.333334f, 0},
      {1536, down, 180, -1, 213.333334f, 0},
      {1536, down, 100, -1, 213.333334f, 0},
      {1536, down, 1900, -1, 1834.6666724f, 40},
      {1536, down, 100, 50, unchanged, keep},   // below the slider: no end of the track
      {1536, down, 1300, 50, unchanged, keep},
      {1536, down, 1900, 50, unchanged, keep},
      {1536, moved, 100, 50, unchanged, keep},
      {1536, moved, 1300, -11, 1300, 26},
      {1536, down, 1300, -11, 1300, 26},
      {1536, moved, 1300, 0, unchanged, keep},
  };
  for (int width : kWidths) {
    Game game(width);
    const float toneY = 272.0f * game.m();
    const float limit = toneY - static_cast<float>(game.app.buttonTexture.width) -
                        10.0f * (game.app.isIpadRetina ? game.app.deviceScale : game.m());
    for (const auto& r : rows) {
      if (r.width != width) continue;
      SCOPED_TRACE(testing::Message() << width << (r.handler == down ? " down" : " moved") << " at " << r.x
                                      << ", H + " << r.belowLimit);
      game.app.tones.clear();
      game.app.goals.clear();
      game.app.level = levelSelectLevel;
      game.app.highestLevel = 40;
      game.app.selectedLevel = keep;
      game.addDot(555, 100);
      game.addTone(640, toneY, 7);
      game.app.goals[0].drawPos.x = 556;  // the orbit may have moved it off its home
      const float y = limit + r.belowLimit;
      if (r.handler == down) game.down(r.x, y); else game.moved(r.x, y);
      const button& knob = game.app.goals[0];
      EXPECT_EQ(knob.homePos.x, r.knob == unchanged ? 555.0f : r.knob);
      EXPECT_EQ(knob.drawPos.x, r.knob == unchanged ? 556.0f : r.knob);
      EXPECT_EQ(knob.drawPos.y, 100.0f);
      EXPECT_EQ(game.app.selectedLevel, r.selected);
    }
  }
}

// Wherever a touch leaves the knob, dragging there selects the same level: the knob stands where its
// level is, on every class and for both handlers.
TEST(Slider, KnobStandsWhereItsLevelIs) {
  const struct {
    int width;
    float left, right;  // the track
  } tracks[] = {{320, 50, 430}, {640, 100, 860}, {768, 106.666667f, 917.3333362f},
                {1536, 213.333334f, 1834.6666724f}};
  for (const auto& track : tracks) {
    Game game(track.width);
    const float toneY = 272.0f * game.m();
    game.app.level = levelSelectLevel;
    game.app.highestLevel = 99;
    game.addDot(555, 100);
    game.addTone(640, toneY, 7);
    const float width = static_cast<float>(tk::appWindow().getWidth());
    for (bool goingDown : {true, false}) {
      for (float y : {0.0f, toneY - 1, toneY + 40}) {
        for (float x = 0; x <= width; x += width / 64) {
          SCOPED_TRACE(testing::Message() << track.width << (goingDown ? " down" : " moved") << " at " << x
                                          << "," << y);
          game.app.tones[0].state = toneRearming;  // the tone stays out of it
          if (goingDown) game.down(x, y); else game.moved(x, y);
          const float knob = game.app.goals[0].drawPos.x;
          EXPECT_GE(knob, track.left);
          EXPECT_LE(knob, track.right);
          const int level = static_cast<int>(tk::mapRange(knob, track.left, track.right, 0.0f, 99.0f, true));
          EXPECT_EQ(game.app.selectedLevel, level);
        }
      }
    }
  }
}

// A finger moving over a tone never fires it, on a play level or on the level select.
TEST(TouchMoved, NeverFiresATone) {
  for (int level : {10, levelSelectLevel}) {
    SCOPED_TRACE(level);
    Game game(640);
    game.app.level = level;
    game.app.highestLevel = 40;
    game.silence();
    game.addDot(480, 320);
    game.addTone(480, 544, 2);
    game.moved(480, 544);
    EXPECT_EQ(game.app.tones[0].state, toneIdle);
    EXPECT_EQ(game.app.tones[0].fireCount, 0);
    EXPECT_FALSE(game.app.sounds[1].isPlaying());
  }
}

TEST(Slider, EveryPositionSelectsTheOnlyLevelWhenNoneIsBeyondTheTitle) {
  Game game(640);
  game.app.level = levelSelectLevel;
  game.app.highestLevel = 0;
  game.addDot(480, 320);
  game.addTone(480, 544);
  for (float x : {0.0f, 100.0f, 333.0f, 860.0f, 950.0f}) {
    SCOPED_TRACE(x);
    game.app.selectedLevel = 9;
    game.moved(x, 400);
    EXPECT_EQ(game.app.selectedLevel, 0);
  }
}

TEST(Touch, NothingHappensOutsidePlay) {
  const int states[] = {gameFirstIntro, gameIntro, gameWon, gameClearing, gameNextLevel};
  Game game(320);
  for (int level : {10, levelSelectLevel}) {
    for (int state : states) {
      SCOPED_TRACE(testing::Message() << "level " << level << " state " << state);
      game.app.tones.clear();
      game.app.goals.clear();
      game.app.level = level;
      game.app.highestLevel = 40;
      game.app.gameState = state;
      game.addTone(460, 10);
      game.addDot(240, 160);
      game.silence();
      const Snapshot before(game.app);
      game.down(460, 10);  // on the tone and in the menu corner
      game.down(20, 10);   // left of the slider
      game.moved(300, 10); // on the slider
      EXPECT_TRUE(Snapshot(game.app) == before);
      EXPECT_FALSE(game.app.sounds[0].isPlaying());
    }
  }
}

TEST(Touch, NothingHappensBeforeTheProgressIsApplied) {
  Game game(640);
  // What setup leaves while the stored progress is still being opened.
  game.app.dataReady = false;
  game.app.gameState = gameIntro;
  game.app.level = -1;
  game.addTone(900, 20);
  const Snapshot before(game.app);
  game.down(900, 20);
  game.moved(900, 20);
  EXPECT_TRUE(Snapshot(game.app) == before);
}

TEST(Touch, LiftDoubleTapAndCancelChangeNothing) {
  Game game(640);
  game.app.level = levelSelectLevel;
  game.app.highestLevel = 40;
  game.addDot(480, 320);
  game.addTone(480, 544);
  const Snapshot before(game.app);
  tk::TouchEventArgs touch;
  touch.x = 480;
  touch.y = 544;
  game.app.touchUp(touch);
  game.app.touchDoubleTap(touch);
  game.app.touchCancelled(touch);
  EXPECT_TRUE(Snapshot(game.app) == before);
  game.down(480, 544);  // the second tap of a double tap still fires
  EXPECT_EQ(game.app.tones[0].state, toneFired);
}

// Levels that break the content rules, and sounds released while the game is away, must not
// reach outside the arrays.
TEST(Touch, BrokenLevelsAndReleasedSoundsAreSafe) {
  Game game(640);
  game.app.level = 10;
  game.addTone(300, 300, 0);
  game.addTone(300, 300, 14);
  game.down(300, 300);
  EXPECT_EQ(game.app.tones[0].state, toneFired);
  EXPECT_EQ(game.app.tones[1].state, toneFired);

  game.app.lostFocus();
  ASSERT_TRUE(game.app.sounds.empty());
  game.app.tones.clear();
  game.addTone(300, 300, 3);
  game.down(300, 300);
  EXPECT_EQ(game.app.tones[0].state, toneFired);

  // A level select without a knob or without a tone leaves the slider alone.
  game.app.level = levelSelectLevel;
  game.app.selectedLevel = 5;
  game.app.goals.clear();
  game.moved(480, 0);
  game.down(10, 0);
  game.app.tones.clear();
  game.addDot(480, 320);
  game.moved(480, 0);
  game.down(10, 0);
  EXPECT_EQ(game.app.selectedLevel, 5);
  EXPECT_EQ(game.app.goals[0].drawPos.x, 480.0f);
}

}  // namespace
