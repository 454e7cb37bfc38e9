// The frame rules, frame by frame on a set-up game (1x phone, offscreen surface, fresh documents
// folder): rings and their limit, the ring-on-dot win, fading rings, the title's automatic tone, the
// won state and the level change with its save, the special screens' answers and the achievements.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "platform/Analytics.h"
#include "platform/GameKit.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/WorkQueue.h"
#include "sprites/SpriteBatchRenderer.h"
#include "tests/support/TestFolder.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DataPath.h"
#include "toolkit/DeviceScreen.h"
#include "toolkit/Events.h"
#include "toolkit/HeadlessContext.h"
#include "toolkit/Utils.h"

namespace {

const char* const reviewAddress = "https://example.com/halvoria/review";

std::string sourceDir() {
  const char* dir = std::getenv("HALVORIA_SOURCE_DIR");
  return dir ? dir : ".";
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs what the services handed back to the main thread, as the frame loop does between frames.
void settle() {
  for (int round = 0; round < 4; ++round) {
    platform::waitForBackgroundWork();
    platform::drainMainQueue();
  }
}

// A game after setup on the 1x phone, signed in to Game Center, with an analytics key and a review
// address (and, when asked, a cloud container), put straight into play on its first level.
struct Game {
  TestFolder scratch{"halvoria-rules-"};
  std::string documents = scratch.path();
  tk::HeadlessContext context;
  halvoria app;
  std::vector<std::string> log;

  explicit Game(bool withCloud = false) {
    platform::Settings s;
    s.screenWidth = 320;
    s.headless = true;
    s.language = "en";
    s.documentsDir = documents;
    s.cloudSupport = withCloud;
    if (withCloud) {
      s.cloudDir = documents + "/cloud";
      std::filesystem::create_directories(s.cloudDir);
    }
    s.analyticsKey = "HALVORIATESTKEY12345";
    s.reviewUrl = reviewAddress;
    platform::setSettings(s);
    platform::setLogSink([this](const std::string& line) { log.push_back(line); });
    tk::setDeviceScreen(tk::deviceScreenFor(s.screenWidth));
    tk::appWindow().enableRetina(true);
    tk::appWindow().setOrientation(tk::OrientationPortrait);
    tk::setDataPathRoot(sourceDir() + "/data/");
    EXPECT_TRUE(context.create(64, 64));
    testing::internal::CaptureStdout();
    app.setup();
    testing::internal::GetCapturedStdout();
    settle();
    app.gameState = gamePlaying;
    app.introAlpha = 0.0f;
  }

  ~Game() {
    settle();
    tk::alertsHandler().removeListener(&app);
    tk::unregisterTouchEvents(&app);
    platform::setLogSink(nullptr);
    platform::Analytics::endSession();
    platform::GKLocalPlayer::resetLocalPlayer();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) app.update();
  }

  // Frames until play resumes after a level change; false if it does not within the limit.
  bool playUntilNextLevel(int limit = 3000) {
    frames(1);
    for (int i = 0; i < limit; ++i) {
      if (app.gameState == gamePlaying) return true;
      app.update();
    }
    return false;
  }

  // A level built here: the given tones and dots under a level number of the game.
  void setLevel(int level, std::vector<button> tones, std::vector<button> dots) {
    app.level = level;
    app.tones = std::move(tones);
    app.goals = std::move(dots);
  }

  void loadLevel(int level) {
    app.tones.clear();
    app.goals.clear();
    app.level = level;
    app.loadLevel();
  }

  int queuedRings() const {
    int segments = 0;
    for (int l = 0; l < app.renderer->getNumLayers(); ++l) segments += app.renderer->getLayerCount(l);
    return segments / app.renderer->getCircleSegments();
  }

  // Ring k of the queue as the renderer holds it: its centre, outer and inner diameter and colour.
  struct QueuedRing {
    float x, y, outer, inner;
    int red, green, blue, alpha;
  };
  QueuedRing queuedRing(int k) const {
    const SpriteBatchRenderer& r = *app.renderer;
    int layer = 0;
    while (layer < r.getNumLayers() - 1 && r.getLayerCount(layer) == 0) ++layer;
    const int segments = r.getCircleSegments();
    const size_t slot = static_cast<size_t>(layer) * r.getTilesPerLayer() + static_cast<size_t>(k) * segments;
    // A slot's first corner is the outer point at angle 0, its third the inner one; the slot half
    // way round starts with the outer point at angle pi.
    const float* first = r.getVertices() + slot * 18;
    const float* opposite = r.getVertices() + (slot + segments / 2) * 18;
    const float x = 0.5f * (first[0] + opposite[0]);
    const unsigned char* colour = r.getVertexColors() + slot * 24;
    return {x, first[1], 2.0f * (first[0] - x), 2.0f * (first[6] - x), colour[0], colour[1], colour[2], colour[3]};
  }

  // Stops every tone sound, so that a test hears only what it causes.
  void silence() {
    for (tk::SoundPlayer& sound : app.sounds) sound.stop();
  }
  // The tone types whose sound is playing.
  std::vector<int> playing() const {
    std::vector<int> types;
    for (size_t i = 0; i < app.sounds.size(); ++i) {
      if (app.sounds[i].isPlaying()) types.push_back(static_cast<int>(i) + 1);
    }
    return types;
  }

  std::string playerFile() const { return readText(documents + "/player.xml"); }

  bool logged(const std::string& line) const {
    for (const std::string& l : log) {
      if (l == line) return true;
    }
    return false;
  }
};

button tone(float x, float y, float speed) {
  button b{};
  b.type = 4;
  b.homePos = b.drawPos = tk::Vec3f(x, y, 0.0f);
  b.speed = speed;
  b.red = 10;
  b.green = 20;
  b.blue = 30;
  b.radius = 10.0f;
  b.pressRingStep = 0.1f;
  b.state = toneIdle;
  return b;
}

// A dot that stays where it is.
button dot(float x, float y) {
  button b{};
  b.homePos = b.drawPos = tk::Vec3f(x, y, 0.0f);
  b.math = tk::Vec3f(2.0f, 2.0f, 0.0f);
  b.red = b.green = b.blue = 255;
  b.state = toneIdle;
  return b;
}

void fire(button& b) {
  b.fireCount += 1;
  b.state = toneFired;
}

// Sets the ring of tone i so that after this frame's growth it runs through the centre of dot 0.
void ringOnDot(halvoria& app, size_t i) {
  button& t = app.tones[i];
  const button& d = app.goals[0];
  const float distance = tk::distance(d.drawPos.x, d.drawPos.y, t.drawPos.x, t.drawPos.y);
  t.burstActive = true;
  t.burstSize = 2.0f * distance - t.speed * (app.deviceScale + 1);
}

TEST(Rules, RingsGrowUntilHalfTheirSizeReachesTheLimit) {
  const struct {
    int deviceScale;
    bool isIpad, isIpadRetina;
    float lastSize;  // speed 10 × m per frame until half the size is at least the limit
  } rows[] = {
      {0, false, false, 1160.0f},  // limit 580
      {1, false, false, 2320.0f},  // limit 1160
      {1, true, false, 2320.0f},   // limit 1160
      {2, false, true, 4650.0f},   // limit 2320
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.deviceScale * 10 + row.isIpad);
    Game g;
    g.app.deviceScale = row.deviceScale;
    g.app.isIpad = row.isIpad;
    g.app.isIpadRetina = row.isIpadRetina;
    g.setLevel(12, {tone(0.0f, 0.0f, 10.0f)}, {dot(9000.0f, 9000.0f)});
    fire(g.app.tones[0]);
    g.frames(1);
    const float step = 10.0f * (row.deviceScale + 1);
    EXPECT_EQ(g.app.tones[0].burstSize, step);  // a diameter of one step in its first frame
    EXPECT_EQ(g.queuedRings(), 1);
    while (g.app.tones[0].burstSize < row.lastSize) {
      g.frames(1);
      ASSERT_EQ(g.queuedRings(), 1);
    }
    g.frames(5);
    const button& t = g.app.tones[0];
    EXPECT_EQ(t.burstSize, row.lastSize);  // kept for the win test
    EXPECT_TRUE(t.burstActive);
    EXPECT_EQ(g.queuedRings(), 0);         // no longer drawn
    EXPECT_EQ(g.app.gameState, gamePlaying);
  }
}

// On the 1x phone the dot image is 24 wide and the ring line 13: half the ring's diameter must lie
// strictly between d − 8.75 and d + 8.75.
TEST(Rules, WonInTheFrameInWhichTheRingLiesOnTheDot) {
  const struct {
    float speed;
    float distance;
    int winFrame;  // 0: never
  } rows[] = {
      {2.0f, 50.0f, 42},
      {2.0f, 48.75f, 41},   // frame 40 lands exactly on the inner edge
      {36.0f, 45.5f, 3},
      {36.0f, 45.25f, 0},   // frame 3 lands exactly on the outer edge, then the ring is past
      {36.0f, 45.0f, 0},    // the ring steps over the dot
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.distance);
    Game g;
    ASSERT_EQ(g.app.goalTexture.getWidth(), 24.0f);
    ASSERT_EQ(g.app.ringWidth, 13.0f);
    g.setLevel(12, {tone(100.0f, 100.0f, row.speed)}, {dot(100.0f + row.distance, 100.0f)});
    fire(g.app.tones[0]);
    const int frames = row.winFrame ? row.winFrame : 100;
    for (int frame = 1; frame <= frames; ++frame) {
      g.frames(1);
      const bool won = g.app.gameState == gameWon;
      ASSERT_EQ(won, frame == row.winFrame) << "frame " << frame;
    }
    if (row.winFrame) {
      EXPECT_EQ(g.app.lastLevel, 12);
    }
  }
}

TEST(Rules, FiringAgainLeavesAFadingRingFromTheSecondTouchOn) {
  const struct {
    int fireCount;  // after the new touch; 0 is the title's automatic tone
    bool fades;
  } rows[] = {{0, false}, {1, false}, {2, true}, {5, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fireCount);
    Game g;
    g.setLevel(12, {tone(100.0f, 100.0f, 2.0f)}, {dot(9000.0f, 9000.0f)});
    fire(g.app.tones[0]);
    g.frames(120);
    ASSERT_EQ(g.app.tones[0].state, toneIdle);
    ASSERT_EQ(g.app.tones[0].burstSize, 240.0f);
    g.app.tones[0].fireCount = row.fireCount;
    g.app.tones[0].state = toneFired;
    g.frames(1);
    EXPECT_EQ(g.app.tones[0].burstSize, 2.0f);
    if (!row.fades) {
      EXPECT_TRUE(g.app.fadeOutCircles.empty());
      EXPECT_EQ(g.queuedRings(), 1);
      continue;
    }
    ASSERT_EQ(g.app.fadeOutCircles.size(), 1u);
    const fadeOutCircle& ring = g.app.fadeOutCircles[0];
    EXPECT_EQ(ring.pos.x, 100.0f);
    EXPECT_EQ(ring.size, 242.0f);  // the old ring's size, grown once in the frame it is made
    EXPECT_EQ(ring.blue, 30);
    EXPECT_EQ(g.queuedRings(), 2);
    std::vector<int> alphas = {ring.alpha};
    for (int frame = 2; frame <= 11; ++frame) {
      g.frames(1);
      if (!g.app.fadeOutCircles.empty()) alphas.push_back(g.app.fadeOutCircles[0].alpha);
    }
    EXPECT_EQ(alphas, (std::vector<int>{230, 205, 180, 155, 130, 105, 80, 55, 30, 5}));
    EXPECT_TRUE(g.app.fadeOutCircles.empty());
    EXPECT_EQ(g.queuedRings(), 1);
  }
}

TEST(Rules, TutorialRingStepByLevelAndDevice) {
  const struct {
    int deviceScale;
    bool isIpad, isIpadRetina;
  } classes[] = {{0, false, false}, {1, false, false}, {1, true, false}, {2, false, true}};
  const struct {
    int level;
    float steps[4];  // 1x phone, 2x phone, 768-wide tablet, retina tablet
  } rows[] = {
      {0, {0.101f, 0.091f, 0.101f, 0.101f}},           {1, {0.071f, 0.061f, 0.081f, 0.081f}},
      {2, {0.055f, 0.045f, 0.06f, 0.06f}},             {3, {0.02f, 0.025f, 0.04f, 0.04f}},
      {4, {0.131f, 0.121f, 0.141f, 0.141f}},           {5, {0.035f, 0.03f, 0.04f, 0.04f}},
      {creditsLevel, {0.03f, 0.071f, 0.081f, 0.081f}},
      {50, {0.5f, 0.5f, 0.5f, 0.5f}},  // no row: the last step stays
  };
  Game g;
  for (const auto& row : rows) {
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(testing::Message() << "level " << row.level << " class " << c);
      g.app.deviceScale = classes[c].deviceScale;
      g.app.isIpad = classes[c].isIpad;
      g.app.isIpadRetina = classes[c].isIpadRetina;
      g.app.tutorialGrowStep = 0.5f;
      g.app.fadeOutCircles.clear();
      g.setLevel(row.level, {tone(0.0f, 0.0f, 1.0f), tone(50.0f, 0.0f, 1.0f)}, {dot(9000.0f, 9000.0f)});
      fire(g.app.tones[0]);
      g.frames(1);  // only the first tone's ring lives
      const float step = row.steps[c];
      EXPECT_EQ(g.app.tutorialGrowStep, step);
      EXPECT_EQ(g.app.tutorialGrow, step);
      fire(g.app.tones[1]);
      g.frames(1);  // the new ring restarts the image, then both rings advance it
      EXPECT_EQ(g.app.tutorialGrow, step);
      g.frames(1);
      EXPECT_EQ(g.app.tutorialGrow, step + step + step);
    }
  }
}

TEST(Rules, TheTitleFiresItsToneEvery400FramesWhileIdle) {
  Game g;
  ASSERT_EQ(g.app.level, titleLevel);
  ASSERT_GE(g.app.tones.size(), 1u);  // the first tone fires; a second at its spot waits for a tap
  g.frames(399);
  EXPECT_EQ(g.app.tutorialTimer, 399);
  EXPECT_EQ(g.app.tones[0].state, toneIdle);
  EXPECT_FALSE(g.app.tones[0].burstActive);
  g.frames(1);
  const button& t = g.app.tones[0];
  EXPECT_EQ(g.app.tutorialTimer, 0);
  EXPECT_EQ(t.state, toneRearming);  // fired, and its ring started in the same frame
  EXPECT_TRUE(t.burstActive);
  EXPECT_EQ(t.burstSize, t.speed);
  EXPECT_EQ(t.fireCount, 0);

  // A tone still busy when the counter reaches 400 ends the automatic firing on this level.
  Game busy;
  busy.app.tutorialTimer = 399;
  busy.app.tones[0].state = toneRearming;
  busy.frames(1000);
  EXPECT_EQ(busy.app.tutorialTimer, 400);
  EXPECT_EQ(busy.app.tones[0].state, toneIdle);
  EXPECT_FALSE(busy.app.tones[0].burstActive);
}

TEST(Rules, StartOverlayFadesFor51FramesThenPlayBegins) {
  for (int state : {gameFirstIntro, gameIntro}) {
    SCOPED_TRACE(state);
    Game g;
    g.app.gameState = state;
    g.app.introAlpha = 255.0f;
    g.setLevel(12, {tone(0.0f, 0.0f, 1.0f)}, {dot(9000.0f, 9000.0f)});
    fire(g.app.tones[0]);
    g.frames(1);
    EXPECT_EQ(g.app.introAlpha, 250.0f);
    g.frames(49);
    EXPECT_EQ(g.app.gameState, state);
    EXPECT_EQ(g.app.tones[0].state, toneFired);  // no rings while the overlay fades
    EXPECT_EQ(g.queuedRings(), 0);
    g.frames(1);
    EXPECT_EQ(g.app.introAlpha, 0.0f);
    EXPECT_EQ(g.app.gameState, gamePlaying);
    EXPECT_EQ(g.app.tones[0].burstSize, 1.0f);  // the 51st frame already plays
  }
}

// A won level fades out for 85 frames, the next level is chosen, saved and loaded in one frame,
// the old dot glides to the new one and the new level fades in for 52 frames.
TEST(Rules, AWinLeadsThroughTheLevelChangeToTheNextLevel) {
  const struct {
    int level;
    int jumpTo;  // -1: won; else a jump (as from the level select) to this level
    std::vector<int> rateLevels;
    int nextLevel;
    int lastLevel;
  } rows[] = {
      {12, -1, {30, 50, 70}, 13, 12},
      {29, -1, {30, 50, 70}, ratePromptLevel, 30},
      {69, -1, {30, 50, 70}, ratePromptLevel, 70},
      {49, -1, {1000}, 50, 49},
      {levelSelectLevel, 30, {30, 50, 70}, 30, 7},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    Game g(true);
    ASSERT_TRUE(g.app.dataReady);
    g.app.rateLevels = row.rateLevels;
    g.app.lastLevel = 7;
    g.setLevel(row.level, {}, {dot(10.0f, 10.0f)});  // no tones: won at once
    if (row.jumpTo >= 0) {
      g.app.jumpToLevel = true;
      g.app.targetLevel = row.jumpTo;
      g.app.gameState = gameWon;
    }
    std::vector<int> states;
    int glideEnd = 0;
    for (int frame = 1; frame <= 3000 && (frame == 1 || g.app.gameState != gamePlaying); ++frame) {
      const bool gliding = g.app.goalMoving;
      g.frames(1);
      states.push_back(g.app.gameState);
      if (frame == 12) {
        EXPECT_EQ(g.app.levelAlpha, 15.0f);
      }
      if (frame == 13) {
        EXPECT_EQ(g.app.levelAlpha, 0.0f);
      }
      if (frame == 85) {
        EXPECT_EQ(g.app.level, row.nextLevel);
        EXPECT_EQ(g.app.lastLevel, row.lastLevel);
        EXPECT_FALSE(g.app.jumpToLevel);
        EXPECT_TRUE(g.app.tones.size() >= 1u);  // the new level is loaded
        const std::string saved = g.playerFile();
        EXPECT_NE(saved.find("<level>" + std::to_string(row.nextLevel) + "</level>"), std::string::npos) << saved;
        EXPECT_NE(saved.find("<lastLevel>" + std::to_string(row.lastLevel) + "</lastLevel>"), std::string::npos)
            << saved;
        settle();
        EXPECT_EQ(readText(g.documents + "/cloud/playerdata.xml"), saved);  // the cloud copy follows
      }
      if (gliding && !g.app.goalMoving) glideEnd = frame;
    }
    // Won for frames 1 to 84; cleared and changed in frame 85; playing again after the fade-in.
    ASSERT_EQ(states.back(), gamePlaying);
    EXPECT_EQ(std::count(states.begin(), states.end(), gameWon), 84);
    EXPECT_EQ(states[84], gameNextLevel);
    ASSERT_GE(glideEnd, 85);
    EXPECT_EQ(static_cast<int>(states.size()), glideEnd + 51);
    EXPECT_EQ(g.app.levelAlpha, 255.0f);
    EXPECT_FALSE(g.app.nextLevelLoaded);
    EXPECT_TRUE(g.app.previousGoals.empty());
    EXPECT_EQ(g.app.winFade, 0.0f);
    EXPECT_EQ(g.app.level, row.nextLevel);
  }
}

TEST(Rules, TheOldDotGlidesUntilOneIsWithinHalfADesignPixel) {
  Game g;
  g.setLevel(12, {}, {dot(10.0f, 10.0f), dot(300.0f, 10.0f)});
  g.frames(85);
  ASSERT_EQ(g.app.gameState, gameNextLevel);
  ASSERT_EQ(g.app.previousGoals.size(), 2u);
  const tk::Vec3f target = g.app.goals[0].drawPos;
  tk::Vec3f far = g.app.previousGoals[0].drawPos;
  EXPECT_EQ(far.x, 0.03f * target.x + (1.0f - 0.03f) * 10.0f);  // the first glide step, in the change frame
  while (g.app.goalMoving) g.frames(1);
  const tk::Vec3f a = g.app.previousGoals[0].drawPos;
  const tk::Vec3f b = g.app.previousGoals[1].drawPos;
  const bool aClose = std::abs(a.x - target.x) <= 0.5f && std::abs(a.y - target.y) <= 0.5f;
  const bool bClose = std::abs(b.x - target.x) <= 0.5f && std::abs(b.y - target.y) <= 0.5f;
  EXPECT_TRUE(aClose != bClose);  // one arrived; the other stays where it was
  g.frames(3);
  EXPECT_EQ(g.app.previousGoals[0].drawPos.x, a.x);
  EXPECT_EQ(g.app.previousGoals[1].drawPos.x, b.x);
}

// The special screens answer with the first tone (and the rating prompt's second); every answer
// also passes through a level change.
TEST(Rules, SpecialScreensAnswer) {
  const struct {
    const char* name;
    int level;
    std::vector<bool> answers;  // whose rings lie on the dot
    int levelAfter, target;
    bool reviewOpened;
    int finalLevel;
  } rows[] = {
      {"thank you", thankYouLevel, {true}, noLevel, titleLevel, false, titleLevel},
      {"level select", levelSelectLevel, {true}, levelSelectLevel, 7, false, 7},
      {"rate yes", ratePromptLevel, {true, false}, 30, 30, true, 30},
      {"rate no", ratePromptLevel, {false, true}, 30, 30, false, 30},
      {"rate both", ratePromptLevel, {true, true}, 30, 30, true, 30},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Game g(true);
    g.loadLevel(row.level);
    ASSERT_EQ(g.app.tones.size(), row.answers.size());
    g.app.lastLevel = 30;
    g.app.selectedLevel = 7;
    std::vector<int> answering;  // the tone types that answer, and so sound
    for (size_t i = 0; i < row.answers.size(); ++i) {
      if (!row.answers[i]) continue;
      ringOnDot(g.app, i);
      answering.push_back(g.app.tones[i].type);
    }
    std::sort(answering.begin(), answering.end());
    answering.erase(std::unique(answering.begin(), answering.end()), answering.end());
    g.silence();
    g.frames(1);
    EXPECT_EQ(g.playing(), answering);
    EXPECT_EQ(g.app.gameState, gameWon);
    EXPECT_TRUE(g.app.jumpToLevel);
    EXPECT_EQ(g.app.level, row.levelAfter);
    EXPECT_EQ(g.app.targetLevel, row.target);
    EXPECT_EQ(g.logged(std::string("Headless: would open ") + reviewAddress), row.reviewOpened);
    if (row.level == ratePromptLevel) {
      EXPECT_EQ(g.app.askToRate, !row.reviewOpened);
      EXPECT_EQ(g.app.rateLevels, (row.reviewOpened ? std::vector<int>{1000} : std::vector<int>{30, 50, 70}));
      if (row.reviewOpened) {
        EXPECT_NE(g.playerFile().find("<askToRate>0</askToRate>"), std::string::npos);
        settle();
        EXPECT_EQ(readText(g.documents + "/cloud/playerdata.xml"), g.playerFile());  // saved to the cloud too
      }
    }
    ASSERT_TRUE(g.playUntilNextLevel());
    EXPECT_EQ(g.app.level, row.finalLevel);
  }
}

TEST(Rules, AWinIsReportedAndLogged) {
  const struct {
    int level;
    std::vector<int> achievementLevels;  // empty: the game's own list
    std::vector<std::string> reported;
  } rows[] = {
      {30, {}, {"win30"}},
      {31, {}, {}},
      {thankYouLevel, {}, {"win103"}},
      {7, {7, 3, 7}, {"win7", "win7"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    Game g;
    if (!row.achievementLevels.empty()) g.app.achievementLevels = row.achievementLevels;
    g.setLevel(row.level, {}, {dot(10.0f, 10.0f)});
    g.frames(1);
    ASSERT_EQ(g.app.gameState, gameWon);
    settle();
    std::vector<std::string> reported;
    std::ifstream in(g.documents + "/achievements.log");
    for (std::string line; std::getline(in, line);) {
      for (const std::string& id : {std::string("win30"), std::string("win103"), std::string("win7")}) {
        if (line.find("\"" + id + "\"") != std::string::npos) reported.push_back(id);
      }
    }
    EXPECT_EQ(reported, row.reported);
    const std::string events = readText(g.documents + "/analytics.log");
    const std::string beat =
        "\"event\":\"BeatLevel\",\"parameters\":{\"Level\":\"" + std::to_string(row.level) + "\"}";
    EXPECT_NE(events.find(beat), std::string::npos) << events;
  }
}

TEST(Rules, NothingHappensBeforeTheProgressIsApplied) {
  Game g;
  g.setLevel(titleLevel, {tone(100.0f, 100.0f, 2.0f)}, {dot(9000.0f, 9000.0f)});
  fire(g.app.tones[0]);
  g.app.dataReady = false;
  g.app.gameState = gameIntro;
  g.app.introAlpha = 255.0f;
  g.app.tutorialTimer = 5;
  g.frames(3);
  EXPECT_EQ(g.app.introAlpha, 255.0f);
  EXPECT_EQ(g.app.tutorialTimer, 5);
  EXPECT_EQ(g.app.tones[0].state, toneFired);
  g.app.dataReady = true;
  g.frames(1);
  EXPECT_EQ(g.app.introAlpha, 250.0f);
  EXPECT_EQ(g.app.tutorialTimer, 6);
}

// The orbit's product is a float, the division by 2.5 and the sum are doubles, stored as a float.
TEST(Rules, DotsOrbitWithAFloatProductAndADoubleDivision) {
  Game g;
  button d = dot(0.3f, 0.7f);  // near 0, where the last bits of the product show
  d.math = tk::Vec3f(0.0f, 1.0f, 0.0f);
  d.shaper = tk::Vec3f(7.3f, 11.9f, 0.0f);
  d.shaperInc = tk::Vec3f(0.37f, 0.23f, 0.0f);
  d.phase = tk::Vec3f(0.1f, 1.5707964f, 0.0f);
  g.setLevel(12, {tone(-5000.0f, -5000.0f, 1.0f)}, {d});
  int framesWhereItMatters = 0;
  for (int frame = 1; frame <= 200; ++frame) {
    d.phase.x += d.shaperInc.x;
    d.phase.y += d.shaperInc.y;
    const float productX = d.shaper.x * sinf(d.phase.x);
    const float productY = d.shaper.y * cosf(d.phase.y);
    const float x = static_cast<float>(d.homePos.x + productX / 2.5);
    const float y = static_cast<float>(d.homePos.y + productY / 2.5);
    const double exactProductX = static_cast<double>(d.shaper.x) * sinf(d.phase.x);
    if (static_cast<float>(d.homePos.x + exactProductX / 2.5) != x ||
        d.homePos.y + productY / 2.5f != y) {
      ++framesWhereItMatters;
    }
    g.frames(1);
    ASSERT_EQ(g.app.gameState, gamePlaying);
    const button& moved = g.app.goals[0];
    EXPECT_EQ(moved.drawPos.x, x) << "frame " << frame;
    EXPECT_EQ(moved.drawPos.y, y) << "frame " << frame;
    EXPECT_EQ(moved.homePos.x, 0.3f);
  }
  EXPECT_GT(framesWhereItMatters, 0);  // the values tell the precisions apart
}

// Outside play the dots keep their place and their phase.
TEST(Rules, DotsStandStillOutsidePlay) {
  for (int state : {gameWon, gameNextLevel}) {
    SCOPED_TRACE(state);
    Game g;
    button d = dot(100.0f, 100.0f);
    d.math = tk::Vec3f(0.0f, 0.0f, 0.0f);
    d.shaper = tk::Vec3f(20.0f, 20.0f, 0.0f);
    d.shaperInc = tk::Vec3f(0.1f, 0.1f, 0.0f);
    g.setLevel(12, {tone(-5000.0f, -5000.0f, 1.0f)}, {d});
    g.app.gameState = state;
    g.app.winFade = 0.0f;
    g.app.nextLevelLoaded = true;  // the level change has been made
    g.app.goalMoving = false;
    g.app.levelAlpha = 0.0f;
    g.frames(10);
    EXPECT_EQ(g.app.gameState, state);
    EXPECT_EQ(g.app.goals[0].drawPos.x, 100.0f);
    EXPECT_EQ(g.app.goals[0].phase.x, 0.0f);
  }
}

// The press animation rearms the tone in the frame in which pressRing reaches the radius.
TEST(Rules, ThePressRingRearmsTheToneWhenItReachesTheRadius) {
  const struct {
    float step;
    int idleFrame;
  } rows[] = {{0.25f, 4}, {0.3f, 4}, {0.5f, 2}, {2.0f, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    Game g;
    button t = tone(100.0f, 100.0f, 1.0f);
    t.radius = 1.0f;
    t.pressRingStep = row.step;
    g.setLevel(12, {t}, {dot(9000.0f, 9000.0f)});
    fire(g.app.tones[0]);
    for (int frame = 1; frame <= row.idleFrame; ++frame) {
      g.frames(1);
      const button& now = g.app.tones[0];
      if (frame < row.idleFrame) {
        EXPECT_EQ(now.state, toneRearming) << frame;
        EXPECT_EQ(now.pressRing, row.step * static_cast<float>(frame)) << frame;
      } else {
        EXPECT_EQ(now.state, toneIdle) << frame;
        EXPECT_EQ(now.pressRing, 0.0f) << frame;
      }
    }
  }
}

// A ring is queued with the level's alpha and the line width truncated; a fading ring with its own
// alpha, at its tone's place, growing by speed x m.
TEST(Rules, QueuedRingsTakeTheLevelAlphaAndTheTruncatedLineWidth) {
  for (int deviceScale : {0, 1, 2}) {
    SCOPED_TRACE(deviceScale);
    const int m = deviceScale + 1;
    Game g;
    g.app.deviceScale = deviceScale;
    g.app.ringWidth = 13.7f;
    g.app.levelAlpha = 137.9f;
    button t = tone(100.0f, 250.0f, 3.0f);
    t.burstActive = true;
    t.burstSize = 100.0f;
    t.fireCount = 2;
    t.state = toneFired;
    g.setLevel(12, {t}, {dot(9000.0f, 9000.0f)});
    g.frames(1);
    ASSERT_EQ(g.queuedRings(), 2);
    const auto ring = g.queuedRing(0);
    EXPECT_EQ(ring.x, 100.0f);
    EXPECT_EQ(ring.y, 250.0f);
    EXPECT_EQ(ring.outer, 3.0f * m + 13.0f);
    EXPECT_EQ(ring.inner, std::trunc(3.0f * m - 13.0f));
    EXPECT_EQ(ring.alpha, 137);
    EXPECT_EQ(ring.red, 10);
    ASSERT_EQ(g.app.fadeOutCircles.size(), 1u);
    EXPECT_EQ(g.app.fadeOutCircles[0].size, 100.0f + 3.0f * m);
    const auto fading = g.queuedRing(1);
    EXPECT_EQ(fading.x, 100.0f);
    EXPECT_EQ(fading.y, 250.0f);
    EXPECT_EQ(fading.outer, 100.0f + 3.0f * m + 13.0f);
    EXPECT_EQ(fading.alpha, 230);
    EXPECT_EQ(fading.blue, 30);
    g.frames(1);
    EXPECT_EQ(g.app.fadeOutCircles[0].size, 100.0f + 6.0f * m);
    EXPECT_EQ(g.queuedRing(0).alpha, 255);  // the playing frame before set the level's alpha full
    EXPECT_EQ(g.queuedRing(1).alpha, 205);
  }
}

// A ring past its limit is no longer drawn but keeps advancing the tutorial image.
TEST(Rules, ARingPastItsLimitStillGrowsTheTutorialImage) {
  Game g;
  button t = tone(0.0f, 0.0f, 2.0f);
  t.burstActive = true;
  t.burstSize = 1160.0f;  // half of it is the 1x phone's limit
  g.setLevel(1, {t}, {dot(9000.0f, 9000.0f)});
  g.app.tutorialGrow = 0.0f;
  g.frames(3);
  EXPECT_EQ(g.queuedRings(), 0);
  EXPECT_EQ(g.app.tones[0].burstSize, 1160.0f);
  EXPECT_EQ(g.app.tutorialGrow, 0.071f + 0.071f + 0.071f);
}

// A win sounds every tone of the level, in the frame of the win.
TEST(Rules, AWinSoundsEveryTone) {
  Game g;
  button a = tone(100.0f, 100.0f, 2.0f), b = tone(300.0f, 100.0f, 2.0f), c = tone(200.0f, 300.0f, 2.0f);
  a.type = 2;
  b.type = 5;
  c.type = 13;
  g.setLevel(12, {a, b, c}, {dot(200.0f, 100.0f)});
  for (size_t i = 0; i < 3; ++i) ringOnDot(g.app, i);
  g.silence();
  g.frames(1);
  ASSERT_EQ(g.app.gameState, gameWon);
  EXPECT_EQ(g.playing(), (std::vector<int>{2, 5, 13}));
}

// The thank-you and level-select answers sound their tone also when the level is not won (a
// second dot the ring does not lie on).
TEST(Rules, AnAnswerSoundsItsToneWithoutAWin) {
  for (int level : {thankYouLevel, levelSelectLevel}) {
    SCOPED_TRACE(level);
    Game g;
    button t = tone(100.0f, 100.0f, 2.0f);
    t.type = 6;
    g.setLevel(level, {t}, {dot(200.0f, 100.0f), dot(100.0f, 400.0f)});
    ringOnDot(g.app, 0);
    g.app.lastLevel = 50;
    g.silence();
    g.frames(1);
    EXPECT_EQ(g.app.gameState, gameWon);
    EXPECT_EQ(g.app.lastLevel, 50);  // not won
    EXPECT_EQ(g.playing(), std::vector<int>{6});
  }
}

// What the won state and the level change leave behind, frame by frame.
TEST(Rules, TheLevelChangeResetsTheWinValues) {
  Game g;
  g.setLevel(12, {}, {dot(10.0f, 10.0f)});  // no tones: won at once
  g.app.tutorialGrow = 3.0f;
  g.frames(1);
  ASSERT_EQ(g.app.gameState, gameWon);
  EXPECT_EQ(g.app.winScale, 1.0f);
  EXPECT_EQ(g.app.winFade, 3.0f);
  g.frames(83);
  EXPECT_EQ(g.app.winScale, 84.0f);
  EXPECT_EQ(g.app.winFade, 252.0f);
  g.app.fadeOutCircles.push_back(fadeOutCircle{tk::Vec3f(5.0f, 5.0f, 0.0f), 10.0f, 1, 2, 3, 100000, 1.0f});
  g.frames(1);  // cleared and changed
  ASSERT_EQ(g.app.gameState, gameNextLevel);
  EXPECT_EQ(g.app.level, 13);
  EXPECT_TRUE(g.app.fadeOutCircles.empty());
  EXPECT_EQ(g.app.winScale, 0.0f);
  EXPECT_EQ(g.app.winFade, 0.0f);
  EXPECT_EQ(g.app.tutorialGrow, 0.0f);
  EXPECT_TRUE(g.app.nextLevelLoaded);
  EXPECT_EQ(g.app.previousGoals.size(), 1u);
}

// The glide stops once an old dot is within 0.5 x m of the new dot on both axes, edges included,
// compared in double precision.
TEST(Rules, TheGlideStopsWithinHalfTheDeviceFactor) {
  const struct {
    int deviceScale;
    float targetX, dx, dy;
    bool stops;
  } rows[] = {
      {0, 100.0f, 0.5f, -0.5f, true},  {0, 100.0f, 0.5f + 1e-4f, 0.0f, false}, {0, 100.0f, 0.0f, 0.51f, false},
      {1, 100.0f, 1.0f, 1.0f, true},   {1, 100.0f, -1.01f, 0.0f, false},       {2, 100.0f, 1.5f, -1.5f, true},
      {2, 100.0f, 0.0f, 1.51f, false},
      // 8388609.5 is no float: in single precision the bound would round to the dot's own place.
      {0, 8388609.0f, 1.0f, 0.0f, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.deviceScale << " " << row.dx << "," << row.dy);
    Game g;
    g.app.deviceScale = row.deviceScale;
    g.setLevel(12, {tone(-5000.0f, -5000.0f, 1.0f)}, {dot(row.targetX, 200.0f)});
    g.app.previousGoals = {dot(row.targetX + row.dx, 200.0f + row.dy)};
    g.app.gameState = gameNextLevel;
    g.app.nextLevelLoaded = true;
    g.app.goalMoving = true;
    g.app.levelAlpha = 0.0f;
    g.frames(1);
    EXPECT_EQ(g.app.goalMoving, !row.stops);
    const float x = row.targetX + row.dx;
    const float expected = row.stops ? x : 0.03f * row.targetX + (1.0f - 0.03f) * x;
    EXPECT_EQ(g.app.previousGoals[0].drawPos.x, expected);
    EXPECT_EQ(g.app.levelAlpha, row.stops ? 5.0f : 0.0f);  // the fade-in starts with the stop
  }
}

}  // namespace
