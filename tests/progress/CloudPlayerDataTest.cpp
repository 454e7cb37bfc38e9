// The cloud copy: which copy a launch applies, what it writes to "player.xml" and "playerdata.xml",
// the log lines of the container test and the merge, and the saves made before a copy is applied.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "platform/URL.h"

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

const std::string defaults = progressText(-1, -1, 1, -1);

void settle() { platform::settleBackgroundWork(); }

class CloudCopy : public ProgressLaunch {
 protected:
  std::string containerLine() {
    return "iCloud access at " + platform::NSURL::fileURLWithPath(cloud, true).absoluteString();
  }
};

const char* const opened = "Opened iCloud file";
const char* const cloudWins = "iCloud file better than local xml, using it";
const char* const localWins = "local xml better than iCloud file, using it";
const char* const notFound = "Couldn't find iCloud file, using local xml";
const char* const contentsLine = "loadFromContents: ";  // followed by the bytes read
const char* const accessLine = "iCloud access at ";      // followed by the container's URL

struct MergeRow {
  const char* what;
  bool container;
  bool cloudSupport;
  std::optional<std::string> local;  // none: no local file
  std::optional<std::string> cloud;  // none: no cloud file
  int level;          // the applied level
  int highestLevel;
  std::string localAfter;
  std::optional<std::string> cloudAfter;  // none: no cloud file
  std::vector<std::string> log;           // every line of the launch
};

const char* const loaded = "Loaded XML";
const char* const supported = "iCloud supported";
const char* const damagedLocal = "Damaged player.xml, using the values it still holds";
const char* const damagedCloud = "Damaged iCloud file, using the values it still holds";
const char* const keptLocal = "Kept the damaged player.xml as player.xml.damaged";
const char* const keptCloud = "Kept the damaged iCloud file as playerdata.xml.damaged";
const char* const rangeLine = "Stored progress out of range";  // followed by the values
const char* const tooLongLine = "Document ";                   // "... not opened: larger than ..."

const std::string local12 = progressText(12, 12, 1, 11);
const std::string cloud10 = progressText(10, 10, 0, 9);
const std::string local7of10 = progressText(7, 10, 1, 6);
const std::string cloud3of10 = progressText(3, 10, 0, 2);
const std::string cloud30 = progressText(25, 30, 1, 24);
const std::string local5of8 = progressText(5, 8, 1, 4);
const std::string local4 = progressText(4, 4, 0, 3);
const std::string at30 = progressText(30, 30, 0, 29);

// A file far longer than any save, with a whole save at its start.
std::string pastTheLimit(const std::string& save) { return save + std::string(17 * 1024 * 1024, '\0'); }

const MergeRow mergeRows[] = {
    {"local higher", true, true, local12, cloud10, 12, 12, local12, local12,
     {loaded, supported, accessLine, contentsLine, opened, localWins, "Created"}},
    {"a tie goes to the cloud", true, true, local7of10, cloud3of10, 3, 10, cloud3of10, cloud3of10,
     {loaded, supported, accessLine, contentsLine, opened, cloudWins}},
    {"a new device, cloud higher", true, true, std::nullopt, cloud30, 25, 30, cloud30, cloud30,
     {loaded, supported, accessLine, contentsLine, opened, cloudWins}},
    {"no cloud file yet", true, true, local5of8, std::nullopt, 5, 8, local5of8, local5of8,
     {loaded, supported, accessLine, notFound, "Created"}},
    {"first launch ever", true, true, std::nullopt, std::nullopt, 0, 0, defaults, progressText(0, 0, 1, -1),
     {loaded, supported, accessLine, notFound, "Created"}},
    {"an empty cloud file, both without a highest level", true, true, std::nullopt, "", 0, 0,
     progressText(0, 0, 1, -1), "", {loaded, supported, accessLine, contentsLine, "Empty Content!", opened, cloudWins}},
    {"an empty cloud file, local with one", true, true, local4, "", 4, 4, local4, local4,
     {loaded, supported, accessLine, contentsLine, "Empty Content!", opened, localWins, "Created"}},
    {"a cloud file that is not UTF-8", true, true, local4, "<level>\xff</level>", 4, 4, local4, local4,
     {loaded, supported, accessLine, contentsLine, opened, damagedCloud, localWins, keptCloud, "Created"}},
    {"no container", false, true, local12, std::nullopt, 12, 12, local12, std::nullopt,
     {loaded, supported, "No iCloud access"}},
    {"no cloud support", true, false, local12, std::nullopt, 12, 12, local12, std::nullopt,
     {loaded, "No iCloud support"}},
    // A copy ranks by its highest level whenever that is in range; a level out of range beside it is
    // mended (to the title) when the copy is applied, not a reason to lose to a far lower copy.
    {"only the local level out of range", true, true,
     std::string("<level>500</level><highestLevel>60</highestLevel><askToRate>0</askToRate><lastLevel>59</lastLevel>"),
     progressText(5, 5, 1, 4), 0, 60, progressText(0, 60, 0, 59), progressText(0, 60, 0, 59),
     {damagedLocal, supported, accessLine, contentsLine, opened, localWins, rangeLine, keptLocal, "Created"}},
    // A file too long for any save is salvaged from its start.
    {"a local file over 16 MiB", true, true, pastTheLimit(progressText(37, 40, 0, 36)), at30, 37, 40,
     progressText(37, 40, 0, 36), progressText(37, 40, 0, 36),
     {damagedLocal, supported, accessLine, contentsLine, opened, localWins, keptLocal, "Created"}},
    {"a cloud file over 16 MiB", true, true, at30, pastTheLimit(progressText(60, 60, 1, 59)), 60, 60,
     progressText(60, 60, 1, 59), progressText(60, 60, 1, 59),
     {loaded, supported, accessLine, tooLongLine, damagedCloud, cloudWins, keptCloud, "Created"}},
    // Every save writes all four keys: a copy cut after a whole line is damaged, and what it lost
    // comes from the other copy.
    {"a local copy without its last two keys", true, true, std::string("<level>35</level>\n<highestLevel>35</highestLevel>\n"),
     at30, 35, 35, progressText(35, 35, 0, 29), progressText(35, 35, 0, 29),
     {damagedLocal, supported, accessLine, contentsLine, opened, localWins, keptLocal, "Created"}},
};

TEST_F(CloudCopy, LaunchAppliesTheBetterCopyAndWritesItToTheOtherPlace) {
  int run = 0;
  for (const MergeRow& row : mergeRows) {
    SCOPED_TRACE(row.what);
    useFolders("merge-" + std::to_string(++run), row.container, row.cloudSupport);
    if (row.local) writeBytes(localPath(), *row.local);
    if (row.cloud) writeBytes(cloudPath(), *row.cloud);

    startLaunch();
    EXPECT_EQ(app.dataReady, !row.container || !row.cloudSupport);  // with a container: not before the open
    settle();

    EXPECT_TRUE(app.dataReady);
    EXPECT_EQ(app.level, row.level);
    EXPECT_EQ(app.highestLevel, row.highestLevel);
    ASSERT_EQ(app.goals.size(), 1u);
    EXPECT_EQ(app.goals[0].homePos.x, 480.0f * static_cast<float>(row.level));
    EXPECT_EQ(fileBytes(localPath()), row.localAfter);
    EXPECT_EQ(fileBytes(cloudPath()), row.cloudAfter);

    ASSERT_EQ(log.size(), row.log.size());
    for (size_t i = 0; i < row.log.size(); ++i) {
      const std::string& line = row.log[i];
      if (line == accessLine) {
        EXPECT_EQ(log[i], containerLine());
      } else if (line == contentsLine || line == rangeLine || line == tooLongLine) {
        EXPECT_THAT(log[i], StartsWith(line));
      } else {
        EXPECT_EQ(log[i], line);
      }
    }
    // What was kept is the damaged file as it was stored.
    const auto kept = [&](const char* line) { return std::find(row.log.begin(), row.log.end(), line) != row.log.end(); };
    EXPECT_EQ(fileBytes(localPath() + ".damaged"), kept(keptLocal) ? row.local : std::nullopt);
    EXPECT_EQ(fileBytes(cloudPath() + ".damaged"), kept(keptCloud) ? row.cloud : std::nullopt);
  }
}

// The copy that wins comes as a whole: its level, askToRate and lastLevel with its highest level.
TEST_F(CloudCopy, TheWinningCopyIsAppliedAsAWhole) {
  writeBytes(localPath(), progressText(7, 10, 1, 6));
  writeBytes(cloudPath(), "<level>-1</level><highestLevel>10</highestLevel><askToRate>0</askToRate><lastLevel>-1</lastLevel>");
  startLaunch();
  settle();
  EXPECT_EQ(app.level, 0);  // the cloud copy holds no level: a first run
  EXPECT_EQ(app.firstRun, 1);
  EXPECT_EQ(app.gameState, gameFirstIntro);
  EXPECT_TRUE(app.askToRate);
  EXPECT_EQ(app.lastLevel, -1);
  EXPECT_EQ(app.rateLevels, (std::vector<int>{30, 50, 70}));
  EXPECT_EQ(fileBytes(localPath()), progressText(0, 10, 1, -1));
}

// Leaving or ending the game while the cloud copy is still opening must not replace either stored
// copy with the start values; once a copy is applied both saves write it.
TEST_F(CloudCopy, FocusLossAndExitSaveBothCopiesOnlyOnceACopyIsApplied) {
  const std::string stored = progressText(20, 30, 0, 19);
  writeBytes(localPath(), stored);
  writeBytes(cloudPath(), stored);
  startLaunch();
  ASSERT_FALSE(app.dataReady);
  app.lostFocus();
  app.exit();
  platform::waitForBackgroundWork();
  EXPECT_EQ(fileBytes(localPath()), stored);
  EXPECT_EQ(fileBytes(cloudPath()), stored);

  settle();
  ASSERT_TRUE(app.dataReady);
  app.level = 31;
  testing::internal::CaptureStdout();
  app.lostFocus();
  const std::string printed = testing::internal::GetCapturedStdout();
  settle();
  const std::string after = progressText(31, 31, 0, 19);
  EXPECT_EQ(printed, "Saving XML: " + after + "\n");
  EXPECT_EQ(fileBytes(localPath()), after);
  EXPECT_EQ(fileBytes(cloudPath()), after);
  EXPECT_EQ(log.back(), "Created");

  app.level = 32;
  app.exit();
  settle();
  EXPECT_EQ(fileBytes(localPath()), progressText(32, 32, 0, 19));
  EXPECT_EQ(fileBytes(cloudPath()), progressText(32, 32, 0, 19));
}

TEST_F(CloudCopy, CloudSavesNeedAnAppliedCopyAndAContainer) {
  const struct {
    const char* what;
    bool container;
    bool cloudSupport;
    bool dataReady;
    bool written;
  } rows[] = {
      {"applied, with a container", true, true, true, true},
      {"not applied yet", true, true, false, false},
      {"no container", false, true, true, false},
      {"no cloud support", true, false, true, false},
  };
  int run = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    useFolders("save-" + std::to_string(++run), row.container, row.cloudSupport);
    app.level = 9;
    app.dataReady = row.dataReady;
    testing::internal::CaptureStdout();
    savePlayerDataToCloud(app);
    testing::internal::GetCapturedStdout();
    settle();
    EXPECT_EQ(fileBytes(cloudPath()), row.written ? std::optional<std::string>(progressText(9, 9, 1, -1))
                                                 : std::nullopt);
    EXPECT_EQ(log, row.written ? std::vector<std::string>{"Created"} : std::vector<std::string>{});
  }
}

// A save that cannot land says so; it is not retried.
TEST_F(CloudCopy, AFailedCloudSaveSaysSo) {
  std::filesystem::create_directories(cloudPath() + "/inside");  // a folder where the file should be
  app.level = 9;
  app.dataReady = true;
  testing::internal::CaptureStdout();
  savePlayerDataToCloud(app);
  testing::internal::GetCapturedStdout();
  settle();
  EXPECT_TRUE(std::filesystem::is_directory(cloudPath()));
  EXPECT_EQ(log, std::vector<std::string>{"Couldn't save iCloud file"});
}

}  // namespace

namespace {

// The unsynced mark: it stands from the local save on while the cloud save is outstanding and after
// one that failed, and the next launch then lets a tie go to the local copy, the later one.
TEST_F(CloudCopy, TheUnsyncedMarkStandsUntilACloudSaveHasLanded) {
  const std::string marker = documents + "/player.xml.unsynced";
  writeBytes(localPath(), progressText(35, 60, 0, 34));
  writeBytes(cloudPath(), progressText(35, 60, 0, 34));
  launch();
  ASSERT_EQ(app.level, 35);
  EXPECT_FALSE(std::filesystem::exists(marker));

  app.level = 40;
  testing::internal::CaptureStdout();
  savePlayerData(app);
  EXPECT_TRUE(std::filesystem::exists(marker));
  // A folder stands where the cloud file should be while this save runs: it cannot land.
  std::filesystem::rename(cloudPath(), cloud + "/aside");
  std::filesystem::create_directories(cloudPath() + "/inside");
  savePlayerDataToCloud(app);
  EXPECT_TRUE(std::filesystem::exists(marker));  // outstanding
  settle();
  testing::internal::GetCapturedStdout();
  std::filesystem::remove_all(cloudPath());
  std::filesystem::rename(cloud + "/aside", cloudPath());
  EXPECT_EQ(log.back(), "Couldn't save iCloud file");
  EXPECT_TRUE(std::filesystem::exists(marker));  // failed
  EXPECT_EQ(fileBytes(cloudPath()), progressText(35, 60, 0, 34));

  useFolders("run", true);  // the same folders, a new launch
  launch();
  EXPECT_EQ(app.level, 40);
  EXPECT_EQ(fileBytes(cloudPath()), progressText(40, 60, 0, 34));
  EXPECT_FALSE(std::filesystem::exists(marker));  // the cloud copy has caught up
}

// Both copies are written by one writer: they keep the same permissions, and an exit that changes
// nothing touches neither folder (no temporary file, no rename, no mark made and taken back).
TEST_F(CloudCopy, AnExitThatChangesNothingTouchesNeitherFolder) {
  launch();  // a first launch: both files made by the game, then saved once
  testing::internal::CaptureStdout();
  app.exit();
  settle();
  testing::internal::GetCapturedStdout();
  struct stat localInfo {}, cloudInfo {};
  ASSERT_EQ(stat(localPath().c_str(), &localInfo), 0);
  ASSERT_EQ(stat(cloudPath().c_str(), &cloudInfo), 0);
  EXPECT_EQ(localInfo.st_mode & 07777, cloudInfo.st_mode & 07777);

  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  const uint32_t changes = IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_CLOSE_WRITE;
  ASSERT_GE(inotify_add_watch(watch, documents.c_str(), changes), 0);
  ASSERT_GE(inotify_add_watch(watch, cloud.c_str(), changes), 0);
  testing::internal::CaptureStdout();
  app.exit();
  settle();
  testing::internal::GetCapturedStdout();
  char events[4096];
  const ssize_t got = read(watch, events, sizeof events);
  close(watch);
  std::string changed;
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(events + at);
    changed += std::string(event->len ? event->name : "?") + " (" + std::to_string(event->mask) + ") ";
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  EXPECT_EQ(got, -1) << "the folders changed: " << changed;
  EXPECT_EQ(log.back(), "Created");
}

}  // namespace
