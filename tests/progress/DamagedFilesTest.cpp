// Damaged and hostile progress files, local and in the cloud, run through a real launch: what the
// game applies, what each file holds afterwards, and the damaged bytes kept beside the file.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgressFixture.h"

namespace {

namespace fs = std::filesystem;

// The text with extra bytes put right after the first digit that follows the tag.
std::string insertedInValue(const std::string& text, const std::string& tag, const std::string& extra) {
  std::string out = text;
  // Skips '<', the tag, '>' and one more byte, the first character of the value. For "<level>37"
  // that is 5 + 3 = 8 bytes past the tag's start, so the extra bytes land between the 3 and the 7.
  out.insert(out.find("<" + tag + ">") + tag.size() + 3, extra);
  return out;
}

// Damage after which every value of the text can still be read.
struct Damage {
  // Labels the row in the trace.
  const char* name;
  // Turns a whole save text into its damaged form.
  std::string (*damage)(const std::string& text);
};

// After every row all four values can still be read. The tests expect the launch to apply the
// undamaged values and rewrite the file as the plain save text.
const Damage readableDamage[] = {
    {"a UTF-16 byte-order mark", [](const std::string& t) { return utf16WithByteOrderMark(t); }},
    {"a NUL byte at the start", [](const std::string& t) { return std::string(1, '\0') + t; }},
    {"a NUL byte inside a value", [](const std::string& t) { return insertedInValue(t, "lastLevel", {'\0'}); }},
    {"a byte that is not UTF-8 inside a value", [](const std::string& t) { return insertedInValue(t, "level", "\xFF"); }},
    {"garbage after the values", [](const std::string& t) { return t + "<garbage at=\"\x01"; }},
    {"100,000 nested elements after the values", [](const std::string& t) { return t + deeplyNested(100000); }},
    {"padding past 1 MiB", [](const std::string& t) { return t + std::string(1536 * 1024, ' '); }},
    {"a comment of over 1 MiB first",
     [](const std::string& t) { return "<!--" + std::string(1536 * 1024, '-') + "-->\n" + t; }},
    {"50,000 attributes", [](const std::string& t) { return manyAttributes(50000) + t; }},
    {"values inside a root element", [](const std::string& t) { return "<progress>\n" + t + "</progress>\n"; }},
    {"a comment inside a value",
     [](const std::string& t) { return insertedInValue(t, "highestLevel", "<!-- note -->"); }},
    {"a DOCTYPE with an internal subset",
     [](const std::string& t) { return "<!DOCTYPE p [\n<!ENTITY e \"x\">\n]>\n" + t; }},
};

// Something stored that is not a readable file. (A file too long for any save is salvaged from its
// start: the launch merge table has it.)
enum class Unreadable { folder, pipe, linkToAnEndlessDevice, noReadPermission };

struct UnreadableRow {
  const char* name;
  Unreadable kind;
};

// One row for each kind of Unreadable. Each is made by makeUnreadable and checked by expectKept.
const UnreadableRow unreadableRows[] = {
    {"a folder", Unreadable::folder},
    {"a pipe", Unreadable::pipe},
    {"a link to /dev/zero", Unreadable::linkToAnEndlessDevice},
    {"a file without read permission", Unreadable::noReadPermission},
};

// Makes it at path; false when this run cannot (root reads any file).
bool makeUnreadable(Unreadable kind, const std::string& path, const std::string& text) {
  switch (kind) {
    case Unreadable::folder:
      fs::create_directories(path + "/inside");
      return true;
    case Unreadable::pipe:
      // If mkfifo fails, the row is skipped rather than failed.
      return mkfifo(path.c_str(), 0600) == 0;
    case Unreadable::linkToAnEndlessDevice:
      // Reading through this link never reaches an end of file.
      fs::create_symlink("/dev/zero", path);
      return true;
    case Unreadable::noReadPermission:
      writeBytes(path, text);
      // Mode 0 removes every permission, but root ignores file permissions, so under root the row
      // is skipped.
      chmod(path.c_str(), 0);
      return geteuid() != 0;
  }
  // Only reached for a value outside the enum's four kinds.
  return false;
}

// What was stored is still there, beside the file, as it was.
void expectKept(Unreadable kind, const std::string& kept, const std::string& text) {
  struct stat info {};
  // lstat, not stat, so a kept link is checked itself and not the device it points to.
  ASSERT_EQ(lstat(kept.c_str(), &info), 0) << kept;
  switch (kind) {
    case Unreadable::folder:
      EXPECT_TRUE(fs::is_directory(kept + "/inside"));
      break;
    case Unreadable::pipe:
      EXPECT_TRUE(S_ISFIFO(info.st_mode));
      break;
    case Unreadable::linkToAnEndlessDevice:
      // The kept entry must still be the link with its target, not a copy of bytes read through
      // it.
      EXPECT_EQ(fs::read_symlink(kept), "/dev/zero");
      EXPECT_TRUE(fs::is_character_file("/dev/zero"));
      break;
    case Unreadable::noReadPermission:
      // Permission is given back first so the kept bytes can be read and compared.
      chmod(kept.c_str(), 0600);
      EXPECT_EQ(fileBytes(kept), text);
      break;
  }
}

class DamagedFiles : public ProgressLaunch {
 protected:
  // Checks the four values a launch applies, and that it marked the data ready.
  void expectApplied(int level, int highestLevel, bool askToRate, int lastLevel) {
    EXPECT_TRUE(app.dataReady);
    EXPECT_EQ(app.level, level);
    EXPECT_EQ(app.highestLevel, highestLevel);
    EXPECT_EQ(app.askToRate, askToRate);
    EXPECT_EQ(app.lastLevel, lastLevel);
  }

  // Counts the rows of a loop so each row gets a folder set of its own.
  int run = 0;
};

// progressText takes the level, highest level, askToRate and lastLevel in that order. This copy
// applies as 37, 40, false, 36.
const std::string local37 = progressText(37, 40, 0, 36);
const std::string cloud60 = progressText(60, 60, 1, 59);
// What a first run saves: level 0, highest level 0, askToRate set, lastLevel -1.
const std::string firstRunSaved = progressText(0, 0, 1, -1);

TEST_F(DamagedFiles, ALocalCopyKeepsWhatCanBeRead) {
  for (const Damage& row : readableDamage) {
    SCOPED_TRACE(row.name);
    // false means no container, so only the local copy is read.
    useFolders("local-" + std::to_string(++run), false);
    const std::string damaged = row.damage(local37);
    writeBytes(localPath(), damaged);
    launch();
    expectApplied(37, 40, false, 36);
    EXPECT_EQ(fileBytes(localPath()), local37);
    EXPECT_EQ(fileBytes(localPath() + ".damaged"), damaged);
    // Only the rewritten file and the kept damaged bytes may remain, so no temporary file outlives
    // the save.
    EXPECT_EQ(entries(documents), (std::vector<std::string>{"player.xml", "player.xml.damaged"}));
    EXPECT_EQ(log.back(), "Kept the damaged player.xml as player.xml.damaged");
  }
}

TEST_F(DamagedFiles, ACutOffLocalCopyKeepsTheValuesBeforeTheCut) {
  // The text stops in the middle of the highest level's value. The partial "4" is not applied as
  // 4, and the missing askToRate and lastLevel take the first-run values 1 and -1.
  const std::string damaged = "<level>37</level>\n<highestLevel>4";
  writeBytes(localPath(), damaged);
  launch();
  expectApplied(37, 37, true, -1);  // the save raises the highest level to the level
  EXPECT_EQ(fileBytes(localPath()), progressText(37, 37, 1, -1));
  EXPECT_EQ(fileBytes(localPath() + ".damaged"), damaged);
}

TEST_F(DamagedFiles, ALocalCopyWithNothingToReadIsAFirstRunAndIsKept) {
  for (const UnreadableRow& row : unreadableRows) {
    SCOPED_TRACE(row.name);
    useFolders("local-" + std::to_string(++run), false);
    // A kind this run cannot make skips its row.
    if (!makeUnreadable(row.kind, localPath(), local37)) continue;
    launch();
    // Nothing could be read, so the first-run values are applied and saved, and the unreadable
    // entry is moved aside as .damaged.
    expectApplied(0, 0, true, -1);
    EXPECT_EQ(app.firstRun, 1);
    EXPECT_EQ(fileBytes(localPath()), firstRunSaved);
    expectKept(row.kind, localPath() + ".damaged", local37);
    EXPECT_EQ(entries(documents), (std::vector<std::string>{"player.xml", "player.xml.damaged"}));
  }
}

TEST_F(DamagedFiles, ADamagedCloudCopyThatIsFurtherWins) {
  for (const Damage& row : readableDamage) {
    SCOPED_TRACE(row.name);
    // true means a container, so the cloud copy is read next to the local one.
    useFolders("cloud-" + std::to_string(++run), true);
    writeBytes(localPath(), local37);
    const std::string damaged = row.damage(cloud60);
    writeBytes(cloudPath(), damaged);
    launch();
    // Even damaged, the cloud copy is ahead, 60 against 40. It wins and is written to both places.
    expectApplied(60, 60, true, 59);
    EXPECT_EQ(fileBytes(localPath()), cloud60);
    EXPECT_EQ(fileBytes(cloudPath()), cloud60);
    EXPECT_EQ(fileBytes(cloudPath() + ".damaged"), damaged);
    // Only the damaged copy leaves a .damaged file; the sound local copy leaves none.
    EXPECT_EQ(entries(documents), std::vector<std::string>{"player.xml"});
    EXPECT_EQ(entries(cloud), (std::vector<std::string>{"playerdata.xml", "playerdata.xml.damaged"}));
    EXPECT_EQ(log.back(), "Created");
  }
}

// The values that a cut-off copy lacks come from the other copy, not from the defaults.
TEST_F(DamagedFiles, ACutOffCloudCopyTakesTheLocalCopysOtherValues) {
  writeBytes(localPath(), local37);
  // The text stops after the highest level's digits, before its closing tag. The copy still wins
  // with level 60, and askToRate 0 and lastLevel 36 come from local37.
  writeBytes(cloudPath(), "<level>60</level><highestLevel>60");
  launch();
  expectApplied(60, 60, false, 36);
  EXPECT_EQ(fileBytes(localPath()), progressText(60, 60, 0, 36));
  EXPECT_EQ(fileBytes(cloudPath()), progressText(60, 60, 0, 36));
}

TEST_F(DamagedFiles, ACloudCopyOutOfRangeNeverBeatsARealOne) {
  // A highest level of 900 is out of range, so this copy loses to the local one although its
  // numbers are larger. It is kept as .damaged and replaced by the local copy.
  const std::string damaged = progressText(100, 900, 1, 99);
  writeBytes(localPath(), local37);
  writeBytes(cloudPath(), damaged);
  launch();
  expectApplied(37, 40, false, 36);
  EXPECT_EQ(fileBytes(localPath()), local37);
  EXPECT_EQ(fileBytes(cloudPath()), local37);
  EXPECT_EQ(fileBytes(cloudPath() + ".damaged"), damaged);
}

TEST_F(DamagedFiles, AnUnreadableCloudCopyIsKeptAndTheLocalCopyApplied) {
  for (const UnreadableRow& row : unreadableRows) {
    SCOPED_TRACE(row.name);
    useFolders("cloud-" + std::to_string(++run), true);
    writeBytes(localPath(), local37);
    // A kind this run cannot make skips its row.
    if (!makeUnreadable(row.kind, cloudPath(), cloud60)) continue;
    launch();
    expectApplied(37, 40, false, 36);
    EXPECT_EQ(fileBytes(localPath()), local37);
    // The unreadable cloud entry is moved aside, and a new cloud file is written from the local
    // copy.
    EXPECT_EQ(fileBytes(cloudPath()), local37);
    expectKept(row.kind, cloudPath() + ".damaged", cloud60);
    EXPECT_EQ(log.back(), "Created");
  }
}

// Temporary files of saves that a kill cut short go at the next start; a running save's stay.
TEST_F(DamagedFiles, TemporaryFilesOfKilledRunsAreRemovedAtStart) {
  // A child that exits at once and is reaped by waitpid gives an id of a process no longer
  // running. That id stands for a save cut short by a kill.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  // This process's own id stands for a save still running, so its temporary file must stay.
  const std::string alive = std::to_string(getpid());
  writeBytes(localPath(), local37);
  writeBytes(cloudPath(), local37);
  // Both name forms carrying the dead id must go: with a leading dot, and without one.
  for (const std::string& name : {".player.xml.tmp-" + dead + "-0", "player.xml.tmp-" + dead + "-3",
                                   ".player.xml.tmp-" + alive + "-9"}) {
    writeBytes(documents + "/" + name, "<level>3");
  }
  // The cloud temporary name has a letter suffix, and it goes as well because of the dead id.
  writeBytes(cloud + "/.playerdata.xml.tmp-" + dead + "-Ab12Cd", "<level>3");
  launch();
  EXPECT_EQ(entries(documents), (std::vector<std::string>{".player.xml.tmp-" + alive + "-9", "player.xml"}));
  EXPECT_EQ(entries(cloud), std::vector<std::string>{"playerdata.xml"});
}

}  // namespace
