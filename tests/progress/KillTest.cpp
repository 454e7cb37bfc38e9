// The real game, playing by itself with a cloud folder, killed at random moments a few hundred times:
// after every kill both copies hold the game's own text with the old or a newer level, never less
// than what was stored before the run, and a clean start afterwards leaves no litter.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "ProgressTexts.h"

namespace {

namespace fs = std::filesystem;

constexpr int lanes = 6;  // games killed side by side, each in folders of its own
constexpr int killsPerLane = 40;
constexpr int startLevel = 10;
constexpr int highestLevel = 100;  // above every level played: each save is a tie on highestLevel




// The level a copy holds when it is exactly a text the game writes during this play, else none.
// The level won last is the one before, or the level itself while it is being won.
std::optional<int> storedLevel(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  int level = 0;
  if (std::sscanf(text->c_str(), "<level>%d</level>", &level) != 1) return std::nullopt;
  if (*text != progressText(level, highestLevel, 0, level - 1) && *text != progressText(level, highestLevel, 0, level)) {
    return std::nullopt;
  }
  return level;
}

std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// The game's bundle with a level file of its own: every level one dot and no tone, so each level is
// won in its first frame of play and the game walks on by itself, saving at every level change.
std::string makeSelfPlayingBundle(const std::string& scratch) {
  std::string levels;
  for (int n = 0; n < 106; ++n) levels += "<level>\n    <button type=\"0\" x=\"0.5\" y=\"0.5\" />\n</level>\n";
  const std::string bundle = makeBundle(scratch, levels);
  // Focus goes and comes back now and then: both saves again, between the level changes.
  std::string script;
  for (int frame = 40; frame < 20000; frame += 97) {
    script += std::to_string(frame) + " lostfocus\n" + std::to_string(frame + 2) + " gotfocus\n";
  }
  writeBytes(scratch + "/focus.txt", script);
  return bundle;
}

struct Lane {
  std::string documents;
  std::string cloud;
  std::vector<std::string> failures;
};

void store(const Lane& lane, int level) {
  const std::string text = progressText(level, highestLevel, 0, level - 1);
  writeBytes(lane.documents + "/player.xml", text);
  writeBytes(lane.cloud + "/playerdata.xml", text);
  fs::remove(lane.documents + "/player.xml.unsynced");
}

std::vector<std::string> gameOptions(const std::string& scratch, const std::string& bundle, const Lane& lane,
                                     const std::string& frames) {
  return {"--headless", "--screen-width", "320", "--lang", "en", "--frames", frames, "--data", bundle,
          "--documents", lane.documents, "--cloud", lane.cloud, "--script", scratch + "/focus.txt"};
}

void killRepeatedly(const std::string& scratch, const std::string& bundle, Lane& lane, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> lifetime(20, 300);  // milliseconds: from start-up to a few levels
  store(lane, startLevel);
  for (int round = 0; round < killsPerLane; ++round) {
    const std::optional<int> localBefore = storedLevel(fileBytes(lane.documents + "/player.xml"));
    const std::optional<int> cloudBefore = storedLevel(fileBytes(lane.cloud + "/playerdata.xml"));
    const pid_t game = startGame(gameOptions(scratch, bundle, lane, "1000000"), lane.documents + "/../err");
    if (game <= 0) {
      lane.failures.push_back("the game did not start");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(lifetime(random)));
    kill(game, SIGKILL);
    waitForGame(game);

    const std::optional<int> local = storedLevel(fileBytes(lane.documents + "/player.xml"));
    const std::optional<int> cloud = storedLevel(fileBytes(lane.cloud + "/playerdata.xml"));
    const std::string when = "kill " + std::to_string(round) + ": ";
    if (!local || !cloud) {
      lane.failures.push_back(when + "a copy is not the game's text");
      return;
    }
    // A run starts from the better copy; killed, it leaves each copy where it was or further on.
    if (*local < *localBefore) lane.failures.push_back(when + "the local level went back");
    if (*cloud < *cloudBefore) lane.failures.push_back(when + "the cloud level went back");
    if (*local > 90 || *cloud > 90) store(lane, startLevel);
  }
}

TEST(KilledGame, NeverLosesOrTearsTheProgressAndLeavesNoLitter) {
  std::string pattern = (fs::temp_directory_path() / "progress-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
  const std::string scratch = pattern;
  const std::string bundle = makeSelfPlayingBundle(scratch);

  std::vector<Lane> lane(lanes);
  std::vector<std::thread> players;
  for (int i = 0; i < lanes; ++i) {
    lane[i].documents = scratch + "/lane" + std::to_string(i) + "/documents";
    lane[i].cloud = scratch + "/lane" + std::to_string(i) + "/cloud";
    fs::create_directories(lane[i].documents);
    fs::create_directories(lane[i].cloud);
    players.emplace_back(killRepeatedly, scratch, bundle, std::ref(lane[i]), 1234u + static_cast<unsigned>(i));
  }
  for (std::thread& player : players) player.join();

  for (const Lane& l : lane) {
    for (const std::string& failure : l.failures) ADD_FAILURE() << l.documents << ": " << failure;
    // One start after the kills, to its normal end: nothing but the two copies is left.
    const std::string errPath = l.documents + "/../err";
    EXPECT_EQ(waitForGame(startGame(gameOptions(scratch, bundle, l, "30"), errPath)), 0) << fileBytes(errPath).value_or("");
    for (const std::string& name : entries(l.documents)) {
      EXPECT_TRUE(name == "player.xml" || name == ".lock" || name == "achievements.log" || name == "analytics.log")
          << name;
    }
    EXPECT_EQ(entries(l.cloud), std::vector<std::string>{"playerdata.xml"});
    EXPECT_TRUE(storedLevel(fileBytes(l.documents + "/player.xml")));
    EXPECT_EQ(fileBytes(l.documents + "/player.xml"), fileBytes(l.cloud + "/playerdata.xml"));
  }
  fs::remove_all(scratch);
}

}  // namespace
