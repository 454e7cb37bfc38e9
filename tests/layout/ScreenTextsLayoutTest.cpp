// The screens after the play levels (completion, credits, thank-you, rating prompt, level select) read cleanly on
// every device class and in every language, proven on screenshots of the real game.
//
// Each screen is shot twice from the same stored progress: once with the game's data, and once
// with a copy of it whose tone and dot images are fully transparent but of the same size, so that
// the layout is the same and only the words are drawn. The pixels that differ between the two are
// the tones and the dots; the second shot alone is the ink of the texts.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "Screenshot.h"
#include "tests/support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

struct Device {
  const char* name;    // the binary's --device
  int m;               // the class's design scale
  const char* suffix;  // of its image files
};

struct Screen {
  int level;
  const char* name;
  bool localized;  // drawn from images in the seven other languages
};

const Device kDevices[] = {
    {"phone", 1, ""},
    {"phone-retina", 2, "@2x"},
    {"tablet", 2, "@2x"},
    {"tablet-retina", 3, "@4x"},
};

const Screen kScreens[] = {
    {101, "completion", true},
    {102, "credits", false},
    {103, "thank_you", true},
    {104, "rating_prompt", true},
    {105, "level_select", true},
};

const char* const kLanguages[] = {"en", "es", "fr", "it", "de", "ko", "ja", "zh"};

// A frame well after the start overlay has faded (51 frames) and before anything has been fired.
constexpr int shotFrame = 60;
// Darker than this is background: the faintest text is drawn in a shade of 60.
constexpr int inkThreshold = 16;
// Texts keep this many pixels times the class's scale off every tone and dot.
constexpr int clearance = 4;

struct Case {
  Device device;
  Screen screen;
};

std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (const Device& d : kDevices)
    for (const Screen& s : kScreens) cases.push_back({d, s});
  return cases;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.device.name << " level " << c.screen.level; }

std::vector<Case> levelSelectCases() {
  std::vector<Case> cases;
  for (const Device& d : kDevices) cases.push_back({d, kScreens[4]});
  return cases;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name = std::string(info.param.device.name) + "_" + info.param.screen.name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

std::string describe(int x, int y) {
  std::ostringstream s;
  s << "(" << x << ", " << y << ")";
  return s.str();
}

class ScreenShots : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    root = scratch.path();
    const Device& d = GetParam().device;
    toneWidth = imageWidth(sourceDataDir() + "/img/button" + d.suffix + ".png");
    dotWidth = imageWidth(sourceDataDir() + "/img/goal" + d.suffix + ".png");
    ASSERT_GT(toneWidth, 0);
    ASSERT_GT(dotWidth, 0);
    makeWordsOnlyData();
  }
  // The game's data with transparent tones and dots of the same sizes.
  void makeWordsOnlyData() {
    wordsOnly = root + "/data";
    const fs::path data = sourceDataDir();
    fs::create_directories(wordsOnly + "/img");
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename() != "img") fs::create_symlink(entry.path(), wordsOnly / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "img")) {
      const std::string name = entry.path().filename().string();
      const fs::path target = fs::path(wordsOnly) / "img" / name;
      if (name.rfind("button", 0) == 0 || name.rfind("goal", 0) == 0) {
        const Pixels original = loadPixels(entry.path().string());
        ASSERT_TRUE(writeTransparentPng(target.string(), original.width, original.height)) << name;
      } else {
        fs::create_symlink(entry.path(), target);
      }
    }
  }

  // Launches the game on the screen with a stored progress and returns the shot frame.
  Pixels shoot(const std::string& language, const std::string& data, int highestLevel) {
    const std::string run = root + "/run" + std::to_string(runs++);
    fs::create_directories(run);
    {
      std::ofstream stored(run + "/player.xml");
      stored << "<level>" << GetParam().screen.level << "</level>\n<highestLevel>" << highestLevel
             << "</highestLevel>\n<askToRate>0</askToRate>\n<lastLevel>29</lastLevel>\n";
    }
    const std::string file = run + "/shot.png";
    GameRun game = runGame({"--headless", "--fill-shots-only", "--device", GetParam().device.name, "--lang",
                            language, "--frames", std::to_string(shotFrame + 1), "--screenshot",
                            std::to_string(shotFrame) + ":" + file, "--data", data, "--documents", run,
                            "--no-gamekit"});
    if (game.exitStatus != 0) ADD_FAILURE() << language << ": the game ended with " << game.exitStatus << "\n" << game.err;
    return loadPixels(file);
  }

  // The words of every language the screen is drawn in, shot side by side.
  std::map<std::string, Pixels> shootWords(int highestLevel) {
    std::map<std::string, std::future<Pixels>> pending;
    for (const char* language : kLanguages) {
      if (!GetParam().screen.localized && std::string(language) != "en") continue;
      pending[language] = std::async(std::launch::async, [=] { return shoot(language, wordsOnly, highestLevel); });
    }
    std::map<std::string, Pixels> shots;
    for (auto& [language, shot] : pending) shots[language] = shot.get();
    return shots;
  }

  int m() const { return GetParam().device.m; }
  double radius(const Disc& d) const { return (d.white ? dotWidth : toneWidth) * 0.5; }

  // Every tone and dot shows whole: a patch of its image's size that nowhere touches the edge.
  void expectWholeItems(const std::vector<Disc>& items, const Pixels& shot) const {
    for (const Disc& d : items) {
      const int size = d.white ? dotWidth : toneWidth;
      SCOPED_TRACE(std::string(d.white ? "dot" : "tone") + " at " + describe(int(d.cx), int(d.cy)));
      EXPECT_GE(d.box.width(), size - 4);
      EXPECT_LE(d.box.width(), size);
      EXPECT_GE(d.box.height(), size - 4);
      EXPECT_LE(d.box.height(), size);
      EXPECT_GT(d.box.left, 0);
      EXPECT_GT(d.box.top, 0);
      EXPECT_LT(d.box.right, shot.width - 1);
      EXPECT_LT(d.box.bottom, shot.height - 1);
    }
  }

  // The words are there, stay on the screen and keep clear of every tone and dot.
  void expectCleanWords(const Pixels& words, const std::vector<Disc>& items) const {
    Box all;
    for (int y = 0; y < words.height; ++y)
      for (int x = 0; x < words.width; ++x) {
        if (words.ink(x, y) < inkThreshold) continue;
        all.add(x, y);
        for (const Disc& d : items) {
          const double reach = radius(d) + clearance * m();
          if (std::hypot(x + 0.5 - d.cx, y + 0.5 - d.cy) < reach) {
            ADD_FAILURE() << "text ink at " << describe(x, y) << " within " << reach << " px of the "
                          << (d.white ? "dot" : "tone") << " at " << describe(int(d.cx), int(d.cy));
            return;
          }
        }
      }
    ASSERT_FALSE(all.empty()) << "no text drawn";
    EXPECT_GT(all.left, 0) << "text runs off the left edge";
    EXPECT_GT(all.top, 0) << "text runs off the top";
    EXPECT_LT(all.right, words.width - 1) << "text runs off the right edge";
    EXPECT_LT(all.bottom, words.height - 1) << "text runs off the bottom";
  }

  // Some ink in the box.
  static bool hasInk(const Pixels& words, Box box) {
    for (int y = std::max(box.top, 0); y <= std::min(box.bottom, words.height - 1); ++y)
      for (int x = std::max(box.left, 0); x <= std::min(box.right, words.width - 1); ++x)
        if (words.ink(x, y) >= inkThreshold) return true;
    return false;
  }

  const TestFolder scratch{"halvoria-layout-"};
  std::string root;
  std::string wordsOnly;
  std::atomic<int> runs{0};
  int toneWidth = 0;
  int dotWidth = 0;
};

using SpecialScreen = ScreenShots;
using LevelSelect = ScreenShots;

TEST_P(SpecialScreen, ReadsCleanly) {
  const Screen& screen = GetParam().screen;
  const int highest = 100;
  const Pixels game = shoot("en", sourceDataDir(), highest);
  std::map<std::string, Pixels> words = shootWords(highest);
  ASSERT_FALSE(game.empty());
  ASSERT_FALSE(words["en"].empty());
  const std::vector<Disc> items = changedPatches(game, words["en"]);
  std::vector<Disc> tones, dots;
  for (const Disc& d : items) (d.white ? dots : tones).push_back(d);
  ASSERT_GE(dots.size(), 1u);
  ASSERT_GE(tones.size(), screen.level == 104 ? 2u : 1u);
  expectWholeItems(items, game);

  for (auto& [language, shot] : words) {
    SCOPED_TRACE(language);
    ASSERT_FALSE(shot.empty());
    expectCleanWords(shot, items);
    if (screen.level == 104) {
      // "yes" and "no" (or their images) right below their tones.
      for (const Disc& t : tones) {
        const int below = static_cast<int>(t.cy + radius(t));
        EXPECT_TRUE(hasInk(shot, {int(t.cx) - 60 * m(), below, int(t.cx) + 60 * m(), below + 40 * m()}))
            << "no answer under the tone at " << describe(int(t.cx), int(t.cy));
      }
    }
  }
}

// The selected level number stands wholly above the knob: the lowest ink over the knob, from the
// top of the screen down to the tone, ends above the dot's top edge. Two stored highest levels
// (selecting 50 and 4) show that the ink there is the number.
TEST_P(LevelSelect, SelectedNumberStandsAboveTheDot) {
  const Pixels game = shoot("en", sourceDataDir(), 100);
  std::map<std::string, Pixels> fifty = shootWords(100);
  std::map<std::string, Pixels> four = shootWords(9);
  const std::vector<Disc> items = changedPatches(game, fifty["en"]);
  const Disc* dot = nullptr;
  const Disc* tone = nullptr;
  for (const Disc& d : items) (d.white ? dot : tone) = &d;
  ASSERT_NE(dot, nullptr);
  ASSERT_NE(tone, nullptr);
  const int dotTop = static_cast<int>(std::floor(dot->cy - radius(*dot)));
  const Box band{int(dot->cx) - 30 * m(), 0, int(dot->cx) + 30 * m(), int(tone->cy - radius(*tone)) - 1};

  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    int lowest = -1;
    bool numberChanges = false;
    const Pixels& a = fifty[language];
    const Pixels& b = four[language];
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    for (int y = band.top; y <= band.bottom; ++y)
      for (int x = band.left; x <= band.right; ++x) {
        if (a.ink(x, y) >= inkThreshold || b.ink(x, y) >= inkThreshold) lowest = y;
        if (std::abs(a.ink(x, y) - b.ink(x, y)) >= inkThreshold) numberChanges = true;
      }
    EXPECT_TRUE(numberChanges) << "no number over the knob";
    EXPECT_LT(lowest, dotTop - clearance * m()) << "the number's lowest ink, dot top at " << dotTop;
  }
}

INSTANTIATE_TEST_SUITE_P(Layout, SpecialScreen, testing::ValuesIn(allCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Layout, LevelSelect, testing::ValuesIn(levelSelectCases()), caseName);

}  // namespace
