// The real game, started headless for a few frames on each device class, and the progress file it
// leaves in its documents folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "ProgressTexts.h"

namespace {


std::string makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "progress-run-XXXXXX").string();
  return mkdtemp(&pattern[0]) ? pattern : std::string();
}

std::string dataDir() {
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  return std::string(source ? source : ".") + "/data";
}

struct GameRun {
  int exitStatus = -1;
  std::string err;  // standard error: the system log
};

// Runs the game headless for some frames (three unless the extra arguments say otherwise) on the
// device of that portrait width.
GameRun runGame(const std::string& width, const std::string& documents, const std::string& scratch,
                const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {"--headless", "--screen-width", width, "--lang", "en",
                                   "--frames", "3", "--data", dataDir(), "--documents", documents};
  args.insert(args.end(), extra.begin(), extra.end());
  const std::string errPath = scratch + "/err";
  GameRun run;
  run.exitStatus = waitForGame(startGame(args, errPath));
  run.err = fileBytes(errPath).value_or("");
  return run;
}


// Launches the game with that stored file (nullptr: none) and checks the file it leaves behind.
void checkRun(const std::string& width, const char* stored, const std::string& after, bool relaunch,
              const char* logged = "Loaded XML") {
  const std::string scratch = makeTempDir();
  ASSERT_FALSE(scratch.empty());
  const std::string documents = scratch + "/documents";
  if (stored) {
    std::filesystem::create_directories(documents);
    std::ofstream(documents + "/player.xml", std::ios::binary) << stored;
  }
  const GameRun run = runGame(width, documents, scratch);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.err.find(logged), std::string::npos) << run.err;
  EXPECT_EQ(fileBytes(documents + "/player.xml"), after);
  if (relaunch) {
    // The next launch reads what this one left and leaves it as it was.
    const GameRun again = runGame(width, documents, scratch);
    EXPECT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_EQ(fileBytes(documents + "/player.xml"), after);
  }
  std::filesystem::remove_all(scratch);
}

// The game saves when it ends; a first run saves the title and counts it as reached.
TEST(PlayerFileRun, AFirstLaunchAndTheNextOnEveryDeviceClass) {
  for (const char* width : {"320", "640", "768", "1536"}) {
    SCOPED_TRACE(width);
    checkRun(width, nullptr, progressText(0, 0, 1, -1), true);
  }
}

TEST(PlayerFileRun, StoredFilesComeBackInTheGamesOwnForm) {
  const struct {
    const char* width;
    const char* what;
    const char* stored;
    std::string after;
    const char* logged;
  } rows[] = {
      {"320", "a returning player",
       "<level>12</level>\n<highestLevel>40</highestLevel>\n<askToRate>0</askToRate>\n<lastLevel>11</lastLevel>\n",
       progressText(12, 40, 0, 11), "Loaded XML"},
      {"768", "a file written by hand", "<?xml version=\"1.0\" ?>\n<level>0x0C</level><highestLevel>0</highestLevel><askToRate>7</askToRate><lastLevel>-1</lastLevel><extra>1</extra>",
       progressText(12, 12, 1, -1), "Loaded XML"},
      {"640", "a file without two of its keys", "<level>0x0C</level><askToRate>7</askToRate>", progressText(12, 12, 1, -1),
       "Kept the damaged player.xml as player.xml.damaged"},
      {"1536", "a level past the end", "<level>900</level>\n<highestLevel>40</highestLevel>\n", progressText(0, 40, 1, -1),
       "Kept the damaged player.xml as player.xml.damaged"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.width) + ": " + row.what);
    checkRun(row.width, row.stored, row.after, false, row.logged);
  }
}

// With a cloud folder the game merges the two copies while it runs and saves both when it ends.
TEST(PlayerFileRun, WithACloudFolderBothCopiesEndAlike) {
  const struct {
    const char* what;
    const char* local;  // nullptr: none
    const char* cloud;  // nullptr: none
    const char* logged;
    std::string after;
  } rows[] = {
      {"first launch", nullptr, nullptr, "Couldn't find iCloud file, using local xml", progressText(0, 0, 1, -1)},
      {"the cloud copy is further",
       "<level>12</level>\n<highestLevel>12</highestLevel>\n<askToRate>1</askToRate>\n<lastLevel>11</lastLevel>\n",
       "<level>25</level>\n<highestLevel>30</highestLevel>\n<askToRate>0</askToRate>\n<lastLevel>24</lastLevel>\n",
       "iCloud file better than local xml, using it", progressText(25, 30, 0, 24)},
      {"the local copy is further",
       "<level>40</level>\n<highestLevel>40</highestLevel>\n<askToRate>0</askToRate>\n<lastLevel>39</lastLevel>\n",
       "<level>25</level>\n<highestLevel>30</highestLevel>\n<askToRate>1</askToRate>\n<lastLevel>24</lastLevel>\n",
       "local xml better than iCloud file, using it", progressText(40, 40, 0, 39)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string scratch = makeTempDir();
    ASSERT_FALSE(scratch.empty());
    const std::string documents = scratch + "/documents";
    const std::string cloud = scratch + "/cloud";
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(cloud);
    if (row.local) std::ofstream(documents + "/player.xml", std::ios::binary) << row.local;
    if (row.cloud) std::ofstream(cloud + "/playerdata.xml", std::ios::binary) << row.cloud;
    // Enough frames for the cloud copy to open before the game ends.
    const GameRun run = runGame("640", documents, scratch, {"--cloud", cloud, "--frames", "300"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.err.find(row.logged), std::string::npos) << run.err;
    // The cloud save at the end completes before the process does.
    const std::string created = "] Created\n";
    EXPECT_TRUE(run.err.size() > created.size() && run.err.compare(run.err.size() - created.size(), created.size(),
                                                                   created) == 0)
        << run.err;
    EXPECT_EQ(fileBytes(documents + "/player.xml"), row.after);
    EXPECT_EQ(fileBytes(cloud + "/playerdata.xml"), row.after);
    std::filesystem::remove_all(scratch);
  }
}

}  // namespace
