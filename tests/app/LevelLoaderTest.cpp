// The level loader on small fixture files, and the shipped level file against its content rules.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/halvoria.h"
#include "tests/support/ChildRun.h"
#include "tests/support/TestFolder.h"
#include "toolkit/DataPath.h"

namespace {

// Falls back to the working directory when HALVORIA_SOURCE_DIR is unset, so fixture and data paths
// are then relative to where the tests are run.
std::string sourceDir() {
  const char* dir = std::getenv("HALVORIA_SOURCE_DIR");
  return dir ? dir : ".";
}

// Loader maps each class onto deviceScale, isIpad and isIpadRetina; the plain tablet shares
// deviceScale 1 with the 2x phone and differs only by isIpad.
enum Device { phone1x, phone2x, tablet, tabletRetina };

// A game object with the start-up values the loader reads, on one device class.
struct Loader {
  halvoria app;

  // The data root is set before any load, since loadLevel reads its files through it.
  // highestLevel, selectedLevel, tutorialTimer and jumpToLevel get marker values so the tests can
  // see which ones loadLevel resets; selectedLevel -7 must survive any load that does not read a
  // level file.
  explicit Loader(Device device, const std::string& dataDir) {
    tk::setDataPathRoot(dataDir);
    app.deviceScale = device == phone1x ? 0 : device == tabletRetina ? 2 : 1;
    app.isIpad = device == tablet;
    app.isIpadRetina = device == tabletRetina;
    app.baseWidth = 480;
    app.baseHeight = 320;
    app.highestLevel = -1;
    app.selectedLevel = -7;
    app.tutorialTimer = 99;
    app.jumpToLevel = true;
    // With integer halving a 101-wide button gives every loaded tone radius 50.
    app.buttonTexture.width = 101;
  }

  // Both lists are emptied first, so their sizes reflect only the level just loaded when one
  // Loader loads more than once.
  void load(int level) {
    app.goals.clear();
    app.tones.clear();
    app.level = level;
    app.loadLevel();
  }
};

std::string fixtures() { return sourceDir() + "/tests/app/fixtures/"; }

// Level 0 of the fixtures holds one dot at the far corner. Phones scale the 480×320 base by
// deviceScale + 1; tablets stretch the 960×640 value and add a vertical shift: 640 × 1.06666667 +
// 42 on the tablet, 640 × 2.13333334 + 84 on the retina tablet, each product rounded to a float
// before the shift.
TEST(LevelLoader, PositionsOfTheFarCornerOnEveryClass) {
  const struct {
    Device device;
    float x, y;
  } rows[] = {
      {phone1x, 480.0f, 320.0f},
      {phone2x, 960.0f, 640.0f},
      {tablet, 1024.0f, static_cast<float>(static_cast<float>(640.0f * 1.06666667)) + 42.0f},
      {tabletRetina, 2048.0f, static_cast<float>(static_cast<float>(640.0f * 2.13333334)) + 84.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.device);
    Loader l(row.device, fixtures());
    l.load(0);
    ASSERT_EQ(l.app.goals.size(), 1u);
    const button& dot = l.app.goals[0];
    // Exact equality holds because each expected value goes through the same float roundings as
    // the loader.
    EXPECT_EQ(dot.homePos.x, row.x);
    EXPECT_EQ(dot.homePos.y, row.y);
    EXPECT_EQ(dot.homePos.z, 0.0f);
    EXPECT_EQ(dot.drawPos.x, row.x);
    EXPECT_EQ(dot.drawPos.y, row.y);
  }
  // The rounded values a player sees on the tablets.
  Loader t(tablet, fixtures());
  t.load(0);
  // 682.6666688 + 42 rounds to about 724.6667; on the retina tablet 1365.3333376 + 84 gives about
  // 1449.3334.
  EXPECT_NEAR(t.app.goals[0].homePos.y, 724.6667f, 1e-3);
  Loader r(tabletRetina, fixtures());
  r.load(0);
  EXPECT_NEAR(r.app.goals[0].homePos.y, 1449.3334f, 1e-3);
}

// Values whose products are not exact: every product is rounded to a float before the tablet's
// stretch, and the stretched value is rounded again, in the built game as on paper.
TEST(LevelLoader, TabletsRoundEachProductToAFloat) {
  constexpr double tabletStretch = 1.06666667, retinaStretch = 2.13333334;
  // One multiplication in double, rounded once to float.
  constexpr auto stretched = [](float value, double factor) { return static_cast<float>(value * factor); };
  const struct {
    Device device;
    double stretch;
    float shift;
  } rows[] = {{tablet, tabletStretch, 42.0f}, {tabletRetina, retinaStretch, 84.0f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.device);
    Loader l(row.device, fixtures());
    l.load(7);
    ASSERT_EQ(l.app.goals.size(), 1u);
    ASSERT_EQ(l.app.tones.size(), 1u);
    // The product of fraction, base size and 2 is formed in double and rounded to float before the
    // stretch, then rounded again.
    const float x = stretched(static_cast<float>(0.37 * 480 * 2), row.stretch);
    const float y = stretched(static_cast<float>(0.22 * 320 * 2), row.stretch) + row.shift;
    // Level 7 puts its dot and its tone at the same spot, so both are checked against one expected
    // position.
    for (const button& b : {l.app.goals[0], l.app.tones[0]}) {
      EXPECT_EQ(b.homePos.x, x);
      EXPECT_EQ(b.homePos.y, y);
      EXPECT_EQ(b.drawPos.x, b.homePos.x);
      EXPECT_EQ(b.drawPos.y, b.homePos.y);
    }
    const button& dot = l.app.goals[0];
    EXPECT_EQ(dot.shaper.x, stretched(static_cast<float>(7.3 * 2), row.stretch));
    EXPECT_EQ(dot.shaper.y, stretched(static_cast<float>(3.1 * 2), row.stretch));
    // The increments use the tablet factor on both tablets, unlike the position and shaper, which
    // use the row's factor.
    EXPECT_EQ(dot.shaperInc.x, stretched(static_cast<float>(0.013 * 2), tabletStretch));
    EXPECT_EQ(dot.shaperInc.y, stretched(static_cast<float>(0.017 * 2), tabletStretch));
  }
  // The number a player's tone stands at on the 768-wide tablet; the unrounded product would give
  // 192.186661.
  Loader t(tablet, fixtures());
  t.load(7);
  EXPECT_EQ(t.app.tones[0].homePos.y, 192.186676f);
}

// Level 1 puts one dot at half of 960×640. Phase y starts at the float of pi/2, so trig.y is 1 and
// trig.x 0; the colour is white, every counter and size zero, and the level has no tones.
TEST(LevelLoader, DotAtTheCentreOfThe2xPhone) {
  Loader l(phone2x, fixtures());
  l.load(1);
  ASSERT_EQ(l.app.goals.size(), 1u);
  const button& dot = l.app.goals[0];
  EXPECT_EQ(dot.type, 0);
  EXPECT_EQ(dot.homePos.x, 480.0f);
  EXPECT_EQ(dot.homePos.y, 320.0f);
  EXPECT_EQ(dot.phase.x, 0.0f);
  EXPECT_EQ(dot.phase.y, 1.5707964f);
  EXPECT_EQ(dot.trig.x, 0.0f);
  EXPECT_EQ(dot.trig.y, 1.0f);
  EXPECT_EQ(dot.drawPos.x, dot.homePos.x);
  EXPECT_EQ(dot.drawPos.y, dot.homePos.y);
  EXPECT_EQ(dot.red, 255);
  EXPECT_EQ(dot.green, 255);
  EXPECT_EQ(dot.blue, 255);
  EXPECT_EQ(dot.state, toneIdle);
  EXPECT_EQ(dot.speed, 0.0f);
  EXPECT_EQ(dot.radius, 0.0f);
  EXPECT_EQ(dot.burstSize, 0.0f);
  EXPECT_FALSE(dot.burstActive);
  EXPECT_EQ(dot.fireCount, 0);
  EXPECT_TRUE(l.app.tones.empty());
}

// drawPos already lies 4 pixels past homePos on both axes: loading applies the first orbit step.
TEST(LevelLoader, FirstOrbitStepOfCosineAndSine) {
  Loader l(phone1x, fixtures());
  l.load(2);
  ASSERT_EQ(l.app.goals.size(), 1u);
  const button& dot = l.app.goals[0];
  EXPECT_EQ(dot.homePos.x, 120.0f);
  EXPECT_EQ(dot.homePos.y, 80.0f);
  EXPECT_EQ(dot.math.x, 1.0f);
  EXPECT_EQ(dot.math.y, 0.0f);
  EXPECT_EQ(dot.drawPos.x, 124.0f);
  EXPECT_EQ(dot.drawPos.y, 84.0f);
}

// Level 3: phones keep the 0.02 increment, and both tablets, the retina one included, stretch it
// by 1.06666667 only. phase.x equals one increment after a start at 0, and trig.y is the sine
// after one increment past pi/2, so loading advances the phase once.
TEST(LevelLoader, OtherOrbitFunctionAndPhaseSteps) {
  const struct {
    Device device;
    float shaperInc;
  } rows[] = {
      {phone1x, 0.02f},
      {phone2x, 0.02f},
      {tablet, static_cast<float>(0.02f * 1.06666667)},
      {tabletRetina, static_cast<float>(0.02f * 1.06666667)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.device);
    Loader l(row.device, fixtures());
    l.load(3);
    ASSERT_EQ(l.app.goals.size(), 1u);
    const button& dot = l.app.goals[0];
    EXPECT_EQ(dot.shaperInc.x, row.shaperInc);
    EXPECT_EQ(dot.shaperInc.y, row.shaperInc);
    EXPECT_EQ(dot.trig.x, 0.0f);                 // xMath 2: no horizontal movement
    EXPECT_EQ(dot.drawPos.x, dot.homePos.x);
    EXPECT_EQ(dot.phase.x, row.shaperInc);
    EXPECT_EQ(dot.trig.y, sinf(1.5707964f + row.shaperInc));
  }
  Loader t(tablet, fixtures());
  t.load(3);
  // 0.02 × 1.06666667 ≈ 0.0213333.
  EXPECT_NEAR(t.app.goals[0].shaperInc.x, 0.021333333f, 1e-8);
}

// Level 4 has two dots and three tones kept in file order; each tone takes its speed and colour
// from the tone file's entry for its type. On the 1x phone the press step is 0.1 and every tone
// starts idle with phase y at pi/2 but trig.y 0, unlike a dot.
TEST(LevelLoader, DotsAndTonesInFileOrderWithTheirEntries) {
  Loader l(phone1x, fixtures());
  l.load(4);
  ASSERT_EQ(l.app.goals.size(), 2u);
  EXPECT_EQ(l.app.goals[0].homePos.x, 48.0f);
  EXPECT_EQ(l.app.goals[1].homePos.x, 144.0f);
  ASSERT_EQ(l.app.tones.size(), 3u);
  const struct {
    int type;
    float speed;
    int red, green, blue;
  } expected[] = {{3, 2.0f, 70, 80, 90}, {1, 3.0f, 10, 20, 30}, {2, 1.0f, 40, 50, 60}};
  for (int i = 0; i < 3; ++i) {
    const button& tone = l.app.tones[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(tone.type, expected[i].type);
    EXPECT_EQ(tone.speed, expected[i].speed);
    EXPECT_EQ(tone.red, expected[i].red);
    EXPECT_EQ(tone.green, expected[i].green);
    EXPECT_EQ(tone.blue, expected[i].blue);
    EXPECT_EQ(tone.radius, 50.0f);  // half of a 101-pixel button, as integers
    EXPECT_EQ(tone.pressRingStep, 0.1f);
    EXPECT_EQ(tone.pressRing, 0.0f);
    EXPECT_EQ(tone.state, toneIdle);
    EXPECT_EQ(tone.drawPos.x, tone.homePos.x);
    EXPECT_EQ(tone.phase.y, 1.5707964f);
    EXPECT_EQ(tone.trig.y, 0.0f);
  }
}

// Tone 1 has speed 3: phones keep it, the tablet adds 0.3, and the retina tablet adds 0.3 and
// multiplies by 1.32 (3.3 × 1.32 = 4.356). The press step is 0.1 on the 1x phone, doubled on the
// 2x phone and the tablet, and 0.4 on the retina tablet.
TEST(LevelLoader, ToneSpeedAndPressStepByClass) {
  const struct {
    Device device;
    float speed;
    float pressRingStep;
  } rows[] = {
      {phone1x, 3.0f, 0.1f},
      {phone2x, 3.0f, 0.2f},
      {tablet, 3.3f, 0.2f},
      {tabletRetina, static_cast<float>(static_cast<float>(3.0f + 0.3) * 1.32), 0.4f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.device);
    Loader l(row.device, fixtures());
    l.load(4);
    ASSERT_EQ(l.app.tones.size(), 3u);
    EXPECT_EQ(l.app.tones[1].speed, row.speed);
    EXPECT_EQ(l.app.tones[1].pressRingStep, row.pressRingStep);
  }
  Loader r(tabletRetina, fixtures());
  r.load(4);
  EXPECT_FLOAT_EQ(r.app.tones[1].speed, 4.356f);
}

// Level 5 holds one tone of type 5 and no dots. Without an entry the speed starts at 0, so only
// the tablet's 0.3 (× 1.32 on the retina tablet) remains, and the colour stays 0.
TEST(LevelLoader, ToneWithoutAnEntryTakesTheDefaults) {
  const struct {
    Device device;
    float speed;
  } rows[] = {{phone1x, 0.0f}, {tablet, 0.3f}, {tabletRetina, static_cast<float>(0.3f * 1.32)}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.device);
    Loader l(row.device, fixtures());
    l.load(5);
    ASSERT_EQ(l.app.tones.size(), 1u);
    EXPECT_EQ(l.app.tones[0].type, 5);
    EXPECT_EQ(l.app.tones[0].speed, row.speed);
    EXPECT_EQ(l.app.tones[0].red, 0);
    EXPECT_TRUE(l.app.goals.empty());
  }
}

// Of level 6's elements only the dot at 144 and the tone of type 13 remain.
TEST(LevelLoader, ElementsWithoutASoundAreLeftOut) {
  Loader l(phone1x, fixtures());
  l.load(6);
  ASSERT_EQ(l.app.goals.size(), 1u);
  EXPECT_EQ(l.app.goals[0].homePos.x, 144.0f);
  ASSERT_EQ(l.app.tones.size(), 1u);
  EXPECT_EQ(l.app.tones[0].type, 13);
}

// Level 8 lies past the fixture file: exactly one line reaches stdout, both lists stay empty,
// jumpToLevel and tutorialTimer are reset, and selectedLevel keeps its marker.
TEST(LevelLoader, LevelPastTheFileIsEmptyAndSaysSoOnce) {
  Loader l(phone1x, fixtures());
  testing::internal::CaptureStdout();
  l.load(8);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "pushTag - <level> tag not found\n");
  EXPECT_TRUE(l.app.goals.empty());
  EXPECT_TRUE(l.app.tones.empty());
  EXPECT_FALSE(l.app.jumpToLevel);
  EXPECT_EQ(l.app.tutorialTimer, 0);
  EXPECT_EQ(l.app.selectedLevel, -7);
}

// With a data root that does not exist the same resets happen, here for the level-select level.
TEST(LevelLoader, MissingFilesStillResetTheLevelValues) {
  Loader l(phone2x, fixtures() + "no-such-folder/");
  l.load(levelSelectLevel);
  EXPECT_TRUE(l.app.goals.empty());
  EXPECT_TRUE(l.app.tones.empty());
  EXPECT_FALSE(l.app.jumpToLevel);
  EXPECT_EQ(l.app.tutorialTimer, 0);
  EXPECT_EQ(l.app.selectedLevel, -7);  // set only when the level file was read
}

// The search resumes one character past each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A tone file that is missing or damaged leaves every tone of the level without its colour and its
// speed, as before, and the log says so in one line. Each load runs in a child: one that waits on a
// pipe fails in seconds.
TEST(LevelLoader, ADamagedToneFileIsSaidInOneLine) {
  // The intact tone file is read whole, in binary, to copy it and to cut truncated variants from
  // it.
  std::ifstream in(fixtures() + "xml/buttons.xml", std::ios::binary);
  const std::string intact((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // text(bytes) returns a maker that writes the bytes to the given path and reports whether the
  // stream is still good.
  const auto text = [](const std::string& bytes) {
    return [bytes](const std::string& path) { return static_cast<bool>(std::ofstream(path) << bytes); };
  };
  const struct {
    const char* what;
    std::function<bool(const std::string&)> make;  // makes the tone file at the path; none: no file
    bool said;
  } rows[] = {
      {"intact", text(intact), false},
      {"missing", nullptr, true},
      {"empty", text(""), true},
      {"garbage", text("\x89PNG\r\n not a tone file <<"), true},
      {"cut inside an entry", text(intact.substr(0, 70)), true},
      {"cut after two entries", text(intact.substr(0, intact.find('\n', intact.find('\n') + 1) + 1)), true},
      {"a folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }, true},
      {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, true},
      {"a device", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row gets a fresh folder holding the intact level file and the row's tone file, so no
    // row sees another's leftovers.
    const TestFolder data("halvoria-tones-");
    std::filesystem::create_directory(data / "xml");
    std::filesystem::copy_file(fixtures() + "xml/levels.xml", data / "xml/levels.xml");
    if (row.make) {
      ASSERT_TRUE(row.make(data / "xml/buttons.xml"));
    }
    // The child's return value arrives as result and its output as said; ended is false when it
    // had to be stopped.
    const ChildOutcome outcome = runInChild([&] {
      Loader l(phone1x, data.path() + "/");
      l.load(4);  // dots, and tones of types 3, 1 and 2
      // Whatever the tone file, level 4 must still load with all three tones and both dots.
      return l.app.tones.size() == 3 && l.app.goals.size() == 2;
    });
    ASSERT_TRUE(outcome.ended) << "still loading after 10 s";
    EXPECT_TRUE(outcome.result);
    // The intact file prints nothing; every damaged one prints exactly one line, and that line is
    // the message.
    EXPECT_EQ(count(outcome.said, "\n"), row.said ? 1 : 0) << outcome.said;
    EXPECT_EQ(count(outcome.said, "The tones of level 4 could not be read from xml/buttons.xml\n"), row.said ? 1 : 0)
        << outcome.said;
  }
}

TEST(LevelLoader, LevelSelectStartsAtHalfTheHighestLevel) {
  // selectedLevel is half of highestLevel in integer division: 101 gives 50, 7 gives 3, and -1 and
  // 0 both give 0.
  const int rows[][2] = {{101, 50}, {7, 3}, {-1, 0}, {0, 0}};
  for (const auto& row : rows) {
    Loader l(phone1x, sourceDir() + "/data/");
    l.app.highestLevel = row[0];
    l.load(levelSelectLevel);
    EXPECT_EQ(l.app.selectedLevel, row[1]) << row[0];
  }
}

// Every level the game can reach has a dot; the special screens have the tones they answer with;
// every tone plays one of the thirteen sounds.
TEST(ShippedLevels, FollowTheContentRules) {
  // Each device class is checked, since positions, speeds and steps depend on the class.
  for (Device device : {phone1x, phone2x, tablet, tabletRetina}) {
    Loader l(device, sourceDir() + "/data/");
    for (int level = 0; level < levelCount; ++level) {
      if (level == creditsLevel) continue;  // loads the credits font, which needs a GL context
      SCOPED_TRACE(level);
      l.load(level);
      EXPECT_GE(l.app.goals.size(), 1u);
      size_t tonesNeeded = level == ratePromptLevel ? 2 : 1;
      EXPECT_GE(l.app.tones.size(), tonesNeeded);
      for (const button& tone : l.app.tones) {
        EXPECT_GE(tone.type, 1);
        EXPECT_LE(tone.type, toneTypes);
        // On the 1x phone a tone without an entry gets speed 0 (see the defaults test), so this
        // also requires every shipped tone type to have an entry with a positive speed.
        EXPECT_GT(tone.speed, 0.0f);
      }
    }
  }
}

}  // namespace
