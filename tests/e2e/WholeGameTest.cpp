// The whole game played through the real binary from a first launch: the title, the tutorials and
// every play level, the completion screen, the credits and the thank-you screen, back to the title,
// answering the rating prompt "no" the first time it comes and "yes" the second. The taps are the
// level checker's winning schedules, written as a script for the binary: the one committed beside
// the level tables, which the level-set test keeps true to the levels. No frame is read, so the
// frames are drawn without filling their pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunGame.h"
#include "tests/support/TestFolder.h"

namespace {

// The analytics stand-in logs only with a well-formed application key.
const char* const analyticsKey = "HALVORIA_ANALYTICS_KEY=E2EWHOLEGAME00000000";

// What follows each occurrence of `before` up to the next `until`, in order.
std::vector<std::string> allAfter(const std::string& text, const std::string& before, const std::string& until) {
  std::vector<std::string> found;
  for (auto at = text.find(before); at != std::string::npos; at = text.find(before, at + 1)) {
    const auto start = at + before.size();
    const auto end = text.find(until, start);
    if (end == std::string::npos) break;
    found.push_back(text.substr(start, end - start));
  }
  return found;
}

// The value of a top-level element of the progress file, or "" when there is not exactly one.
std::string stored(const std::string& playerXml, const std::string& tag) {
  const std::vector<std::string> v = allAfter(playerXml, "<" + tag + ">", "</" + tag + ">");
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

  const std::string playthrough = sourceDir() + "/docs/levels/playthrough-" + device + ".script";
  const std::string script = readFile(playthrough);
  const std::vector<std::string> frames = allAfter(script, "\n# frames ", "\n");
  ASSERT_EQ(frames.size(), 1u) << "no whole game in " << playthrough << ": run scripts/check-levels";
  ASSERT_NE(frames[0], "0") << "the checker found no way through the game: run scripts/check-levels";

  const GameRun game = runGame({"--headless", "--fill-shots-only", "--device", device, "--frames", frames[0],
                                "--script", playthrough, "--data", sourceDataDir(), "--documents", documents},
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
  EXPECT_EQ(allAfter(readFile(documents + "/analytics.log"), "\"BeatLevel\",\"parameters\":{\"Level\":\"", "\""),
            expectedWins);
  const std::vector<std::string> achievements = {"win5",  "win10", "win20", "win30",  "win45",  "win55",
                                                 "win65", "win75", "win85", "win90", "win100", "win103"};
  EXPECT_EQ(allAfter(readFile(documents + "/achievements.log"), "\"identifier\":\"", "\""), achievements);
  // "yes" opens the review page once; "no" opens nothing.
  EXPECT_EQ(count(game.err, "would open"), 1) << game.err;
}

INSTANTIATE_TEST_SUITE_P(E2E, WholeGame, testing::Values("phone-retina", "phone", "tablet", "tablet-retina"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
