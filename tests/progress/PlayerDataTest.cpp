// The progress file: what a launch makes of each stored file, what a save writes, and a documents
// folder that cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// progressText takes level, highestLevel, askToRate, lastLevel in that order, as the rows show.
// This is the file written when nothing is stored.
const std::string defaults = progressText(-1, -1, 1, -1);
// Only the start of the line is fixed; the rest carries the stored and used values, so it is
// matched with HasSubstr.
const char* const rangeLine = "Stored progress out of range";

class PlayerFile : public ProgressLaunch {
 protected:
  // The base SetUp runs first, then this fixture's folders replace the ones it chose.
  void SetUp() override {
    ProgressLaunch::SetUp();
    useFolders("run", false);  // no cloud container: the local copy is applied at once
  }

  // A missing file reads as "", the same as an empty one.
  std::string playerFile() { return fileBytes(localPath()).value_or(""); }
  void storePlayerFile(const std::string& text) { writeBytes(localPath(), text); }
};

// One kind of stored file per row. Each row gives the launch's rewritten file, the values applied
// to app, the lines logged, and what the first save writes.
struct LaunchRow {
  const char* what;
  const char* stored;  // nullptr: no file
  std::string prepared;  // the file after the launch
  int level;
  int highestLevel;
  bool askToRate;
  int lastLevel;
  int firstRun;
  int gameState;
  // Rows give `asking` while askToRate is true and `answered` once it is false.
  std::vector<int> rateLevels;
  int logged;         // plain, rangeLogged or damagedRange
  std::string saved;  // the file after the first save
};

// What a launch logs beyond its plain lines: a value brought into range; a copy that lacks a key or
// whose levels are out of range, which is damaged: its bytes are kept and the values read from it
// written at once (mended, with the range line, when out of range).
constexpr int plain = 0;
constexpr int rangeLogged = 1;
constexpr int damaged = 2;
// damagedRange logs both the range line and the kept-damaged line.
constexpr int damagedRange = 3;

const std::vector<int> asking = {30, 50, 70};
const std::vector<int> answered = {1000};

// Worked cases: "hexadecimal and octal" reads 0x10, 010 and 0x1F as 16, 8 and 31, rewritten in
// decimal. Its save raises highestLevel to 16 because level 16 exceeds 8. "askToRate 7" keeps 7 in
// the launched file but applies true and saves 1. Level 500 with highestLevel 900 becomes 0 and
// 101.
const LaunchRow launchRows[] = {
    {"first launch", nullptr, defaults, 0, -1, true, -1, 1, gameFirstIntro, asking, plain, progressText(0, 0, 1, -1)},
    {"an empty file", "", defaults, 0, -1, true, -1, 1, gameFirstIntro, asking, plain, progressText(0, 0, 1, -1)},
    {"only a level", "<level>12</level>\n", progressText(12, 12, 1, -1), 12, 12, true, -1, 0, gameIntro, asking,
     damaged, progressText(12, 12, 1, -1)},
    {"no level with a highest level", "<level>-1</level><highestLevel>40</highestLevel><askToRate>0</askToRate>",
     progressText(0, 40, 1, -1), 0, 40, true, -1, 1, gameFirstIntro, asking, damaged, progressText(0, 40, 1, -1)},
    {"cut after a whole line", "<level>20</level>\n<highestLevel>30</highestLevel>\n<askToRate>0</askToRate>\n",
     progressText(20, 30, 0, -1), 20, 30, false, -1, 0, gameIntro, answered, damaged, progressText(20, 30, 0, -1)},
    {"rating answered", "<level>20</level><highestLevel>30</highestLevel><askToRate>0</askToRate><lastLevel>19</lastLevel>",
     progressText(20, 30, 0, 19), 20, 30, false, 19, 0, gameIntro, answered, plain, progressText(20, 30, 0, 19)},
    {"askToRate 7", "<level>20</level><highestLevel>30</highestLevel><askToRate>7</askToRate><lastLevel>19</lastLevel>",
     progressText(20, 30, 7, 19), 20, 30, true, 19, 0, gameIntro, asking, plain, progressText(20, 30, 1, 19)},
    {"the level select", "<level>105</level><highestLevel>30</highestLevel><askToRate>1</askToRate><lastLevel>12</lastLevel>",
     progressText(105, 30, 1, 12), 105, 30, true, 12, 0, gameIntro, asking, plain, progressText(105, 30, 1, 12)},
    {"the rating prompt at the top", "<level>104</level><highestLevel>101</highestLevel><askToRate>1</askToRate><lastLevel>70</lastLevel>",
     progressText(104, 101, 1, 70), 104, 101, true, 70, 0, gameIntro, asking, plain, progressText(104, 101, 1, 70)},
    {"hexadecimal and octal", "<level>0x10</level><highestLevel>010</highestLevel><askToRate>1</askToRate><lastLevel>0x1F</lastLevel>",
     "<level>16</level>\n<highestLevel>8</highestLevel>\n<askToRate>1</askToRate>\n<lastLevel>31</lastLevel>\n", 16, 8,
     true, 31, 0, gameIntro, asking, plain, progressText(16, 16, 1, 31)},
    {"hexadecimal and octal, a key missing", "<level>0x10</level><highestLevel>010</highestLevel><lastLevel>0x1F</lastLevel>",
     progressText(16, 16, 1, 31), 16, 16, true, 31, 0, gameIntro, asking, damaged, progressText(16, 16, 1, 31)},
    {"a word for a level", "<level>twelve</level>", progressText(0, 0, 1, -1), 0, 0, true, -1, 0, gameIntro, asking,
     damaged, progressText(0, 0, 1, -1)},
    {"a doubled element", "<level>12</level>\n<level>30</level>\n<highestLevel>40</highestLevel>\n<askToRate>1</askToRate>\n<lastLevel>-1</lastLevel>\n",
     "<level>12</level>\n<level>30</level>\n<highestLevel>40</highestLevel>\n<askToRate>1</askToRate>\n<lastLevel>-1</lastLevel>\n",
     12, 40, true, -1, 0, gameIntro, asking, plain, progressText(12, 40, 1, -1)},
    {"other nodes", "<?xml version=\"1.0\" ?>\n<!-- mine -->\n<level>3</level>\n<highestLevel>-1</highestLevel><askToRate>1</askToRate><lastLevel>-1</lastLevel>",
     "<?xml version=\"1.0\" ?>\n<!-- mine -->\n" + progressText(3, -1, 1, -1), 3, -1, true, -1, 0, gameIntro, asking,
     plain, progressText(3, 3, 1, -1)},
    {"a level and a highest level past the end", "<level>500</level><highestLevel>900</highestLevel><askToRate>1</askToRate><lastLevel>3</lastLevel>",
     progressText(0, 101, 1, 3), 0, 101, true, 3, 0, gameIntro, asking, damagedRange, progressText(0, 101, 1, 3)},
    {"a level and a highest level below -1", "<level>-2</level><highestLevel>-7</highestLevel><askToRate>0</askToRate>",
     progressText(0, 0, 0, -1), 0, 0, false, -1, 0, gameIntro, answered, damagedRange, progressText(0, 0, 0, -1)},
    {"only the level past the end", "<level>106</level><highestLevel>40</highestLevel><askToRate>1</askToRate><lastLevel>39</lastLevel>",
     progressText(0, 40, 1, 39), 0, 40, true, 39, 0, gameIntro, asking, damagedRange, progressText(0, 40, 1, 39)},
    {"a level won last past the end", "<level>20</level><highestLevel>30</highestLevel><askToRate>1</askToRate><lastLevel>500</lastLevel>",
     progressText(20, 30, 1, 500), 20, 30, true, -1, 0, gameIntro, asking, rangeLogged, progressText(20, 30, 1, -1)},
    {"the rating prompt as the level won last", "<level>20</level><highestLevel>30</highestLevel><askToRate>1</askToRate><lastLevel>104</lastLevel>",
     progressText(20, 30, 1, 104), 20, 30, true, -1, 0, gameIntro, asking, rangeLogged, progressText(20, 30, 1, -1)},
    {"the rating prompt with no level to go on with", "<level>104</level><highestLevel>60</highestLevel><askToRate>1</askToRate><lastLevel>-1</lastLevel>",
     progressText(104, 60, 1, -1), 104, 60, true, 60, 0, gameIntro, asking, rangeLogged, progressText(104, 60, 1, 60)},
    {"only the highest level past the end", "<level>7</level><highestLevel>102</highestLevel><askToRate>1</askToRate><lastLevel>6</lastLevel>",
     progressText(7, 101, 1, 6), 7, 101, true, 6, 0, gameIntro, asking, damagedRange, progressText(7, 101, 1, 6)},
};

TEST_F(PlayerFile, LaunchAppliesTheStoredCopy) {
  int run = 0;
  for (const LaunchRow& row : launchRows) {
    SCOPED_TRACE(row.what);
    // Fresh folders per row, named by its index, so one row's file never reaches the next.
    useFolders("launch-" + std::to_string(++run), false);
    // nullptr means no file at all, while "" writes an empty one; the two are separate rows with
    // the same outcome.
    if (row.stored) storePlayerFile(row.stored);

    launch();

    EXPECT_EQ(playerFile(), row.prepared);
    EXPECT_EQ(app.level, row.level);
    EXPECT_EQ(app.highestLevel, row.highestLevel);
    EXPECT_EQ(app.askToRate, row.askToRate);
    EXPECT_EQ(app.lastLevel, row.lastLevel);
    EXPECT_EQ(app.firstRun, row.firstRun);
    EXPECT_EQ(app.gameState, row.gameState);
    EXPECT_EQ(app.rateLevels, row.rateLevels);
    EXPECT_TRUE(app.dataReady);
    ASSERT_EQ(app.goals.size(), 1u);
    // The single goal sits 480 times the level along x: level 12 gives 5760.
    EXPECT_EQ(app.goals[0].homePos.x, 480.0f * static_cast<float>(row.level));
    // At the level select the selection is half the highest level, by integer division: 30 gives
    // 15.
    EXPECT_EQ(app.selectedLevel, row.level == levelSelectLevel ? row.highestLevel / 2 : -7);
    const bool isDamaged = row.logged == damaged || row.logged == damagedRange;
    // Order matters: the load line, the two iCloud lines, then the range line, then the
    // kept-damaged line.
    std::vector<testing::Matcher<std::string>> lines = {
        isDamaged ? "Damaged player.xml, using the values it still holds" : "Loaded XML", "iCloud supported",
        "No iCloud access"};
    if (row.logged == rangeLogged || row.logged == damagedRange) lines.push_back(HasSubstr(rangeLine));
    if (isDamaged) lines.push_back("Kept the damaged player.xml as player.xml.damaged");
    EXPECT_THAT(log, ElementsAreArray(lines));
    // The .damaged file holds the stored bytes exactly when the copy is damaged, and does not
    // exist otherwise.
    EXPECT_EQ(fileBytes(localPath() + ".damaged"), isDamaged ? std::optional<std::string>(row.stored) : std::nullopt);

    // The first save normalises what the launch kept: askToRate 7 becomes 1, and an out-of-range
    // lastLevel becomes -1.
    savePlayerData(app);
    EXPECT_EQ(playerFile(), row.saved);
  }
}

TEST_F(PlayerFile, TheRangeLineSaysWhatWasStoredAndWhatIsUsed) {
  storePlayerFile("<level>500</level><highestLevel>900</highestLevel>");
  launch();
  // Index 3 because lastLevel is missing, which makes the copy damaged. The damaged line and the
  // two iCloud lines come first. The absent lastLevel is reported as -1.
  EXPECT_EQ(log.at(3), "Stored progress out of range (level 500, highestLevel 900, lastLevel -1), using level 0, "
                      "highestLevel 101, lastLevel -1");
}

TEST_F(PlayerFile, SavingRaisesTheHighestLevelOnlyUpToTheCompletionScreen) {
  // A save raises highestLevel to the level only up to 101: 101 over 100 writes 101, while 104
  // over 50 keeps 50. A level below the highest, as 50 under 80, keeps it too.
  const struct {
    int level, highestLevel;
    bool askToRate;
    int written;
  } rows[] = {
      {101, 100, true, 101}, {104, 50, true, 50}, {105, 30, false, 30},
      {102, 101, true, 101}, {50, 80, true, 80},  {-1, -1, true, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    app.level = row.level;
    app.highestLevel = row.highestLevel;
    app.askToRate = row.askToRate;
    // lastLevel and jumpToLevel are fixed so only level and highestLevel decide what is written.
    app.lastLevel = 29;
    app.jumpToLevel = false;
    savePlayerData(app);
    EXPECT_EQ(playerFile(), progressText(row.level, row.written, row.askToRate ? 1 : 0, 29));
    // The raise is applied to app as well as to the file.
    EXPECT_EQ(app.highestLevel, row.written);
  }
  EXPECT_TRUE(log.empty());
}

// After the thank-you answer the game holds level -1 until the level change takes it to the title;
// a save in between (focus lost, window closed) must not turn the next launch into a first run.
TEST_F(PlayerFile, ASaveOnTheWayToTheTitleStoresTheTitle) {
  // jumpToLevel with targetLevel 0 makes the save write the target in place of level -1, while app
  // keeps -1.
  app.level = -1;
  app.jumpToLevel = true;
  app.targetLevel = 0;
  app.highestLevel = 101;
  app.askToRate = false;
  app.lastLevel = 103;
  savePlayerData(app);
  EXPECT_EQ(playerFile(), progressText(0, 101, 0, 103));
  EXPECT_EQ(app.level, -1);
}

// Each save that cannot land says so, with the reason: the start-up file, the fallback save and the
// launch's save of the applied copy.
TEST_F(PlayerFile, ADocumentsFolderThatCannotBeWrittenGivesAFirstRun) {
  // A plain file where a folder is expected makes every path under it fail with "Not a directory".
  writeBytes(folder + "/blocker", "a file where the folder should be");
  useDocuments(folder + "/blocker/documents");
  app.level = 7;  // written by the fallback save, which cannot land either
  launch();
  const std::string failed = "Couldn't save player.xml: Not a directory (create the temporary file)";
  EXPECT_THAT(log, ElementsAre(failed, "No Level XML found, writing it now", failed, "iCloud supported",
                               "No iCloud access", failed));
  // Nothing could be stored, so the launch ends with first-run values; the level 7 from before is
  // gone.
  EXPECT_EQ(app.level, 0);
  EXPECT_EQ(app.firstRun, 1);
  EXPECT_EQ(app.gameState, gameFirstIntro);
  EXPECT_TRUE(app.dataReady);
}

}  // namespace
