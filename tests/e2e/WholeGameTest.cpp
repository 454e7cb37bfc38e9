// The whole game played through the real binary from a first launch: the title, the tutorials and
// every play level, the completion screen, the credits and the thank-you screen, back to the title,
// answering the rating prompt "no" the first time it comes and "yes" the second. The taps are the
// level checker's winning schedules, written as a script for the binary.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "RunGame.h"
#include "tests/support/TestFolder.h"

namespace {

// The analytics stand-in logs only with a well-formed application key.
const char* const analyticsKey = "HALVORIA_ANALYTICS_KEY=E2EWHOLEGAME00000000";

// Every match of the pattern's first group in the text, in order.
std::vector<std::string> allMatches(const std::string& text, const std::string& pattern) {
  std::vector<std::string> found;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1].str());
  return found;
}

// The value of a top-level element of the progress file, or "" when there is none.
std::string stored(const std::string& playerXml, const std::string& tag) {
  const std::vector<std::string> v = allMatches(playerXml, "<" + tag + ">(-?[0-9]+)</" + tag + ">");
  return v.size() == 1 ? v[0] : "";
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class WholeGame : public testing::TestWithParam<const char*> {};

TEST_P(WholeGame, PlaysFromTheFirstLaunchBackToTheTitle) {
  const std::string device = GetParam();
  const TestFolder scratch("halvoria-whole-game-");
  const std::string documents = scratch / "documents";
  const std::string checked = scratch / "checked";

  // The level checker plays every level through the game's rules and writes the taps that win it.
  const GameRun check = runProgram(HALVORIA_LEVELCHECK, {"--device", device, "--out", checked});
  const std::string script = readFile(checked + "/playthrough-" + device + ".script");
  const std::vector<std::string> frames = allMatches(script, "\n# frames ([0-9]+)\n");
  ASSERT_EQ(frames.size(), 1u) << "the checker wrote no whole game:\n" << check.err;
  ASSERT_NE(frames[0], "0") << "the checker found no way through the game:\n" << check.err;

  const GameRun game = runGame({"--headless", "--device", device, "--frames", frames[0], "--script",
                                checked + "/playthrough-" + device + ".script", "--data", sourceDataDir(),
                                "--documents", documents},
                               {analyticsKey});
  ASSERT_EQ(game.exitStatus, 0) << game.err;
  EXPECT_EQ(count(game.out, "tag not found"), 0) << game.out;

  // Back on the title, with the whole game won and the rating answered.
  const std::string player = readFile(documents + "/player.xml");
  EXPECT_EQ(stored(player, "level"), "0") << player;
  EXPECT_EQ(stored(player, "highestLevel"), "101") << player;
  EXPECT_EQ(stored(player, "askToRate"), "0") << player;
  EXPECT_EQ(stored(player, "lastLevel"), "103") << player;

  // Every level from the title to the thank-you screen won once, in order; the rating prompt is
  // answered, not won.
  std::vector<std::string> expectedWins;
  for (int level = 0; level <= 103; ++level) expectedWins.push_back(std::to_string(level));
  EXPECT_EQ(allMatches(readFile(documents + "/analytics.log"), "\"BeatLevel\",\"parameters\":\\{\"Level\":\"([0-9]+)\""),
            expectedWins);
  const std::vector<std::string> achievements = {"win5",  "win10", "win20", "win30",  "win45",  "win55",
                                                 "win65", "win75", "win85", "win90", "win100", "win103"};
  EXPECT_EQ(allMatches(readFile(documents + "/achievements.log"), "\"identifier\":\"([a-z0-9]+)\""), achievements);
  // "yes" opens the review page once; "no" opens nothing.
  EXPECT_EQ(count(game.err, "would open"), 1) << game.err;
}

// The default class and the 1x phone; on the tablets' larger screens a whole game takes too long.
INSTANTIATE_TEST_SUITE_P(E2E, WholeGame, testing::Values("phone-retina", "phone"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
