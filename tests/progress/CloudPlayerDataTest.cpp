// The cloud copy: which copy a launch applies, what it writes to "player.xml" and "playerdata.xml",
// the log lines of the container test and the merge, and the saves made before a copy is applied.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  const char* local;  // nullptr: no local file
  const char* cloud;  // nullptr: no cloud file
  int level;          // the applied level
  int highestLevel;
  std::string localAfter;
  std::optional<std::string> cloudAfter;  // none: no cloud file
  std::vector<std::string> log;           // lines after "Loaded XML"
};

const std::string local12 = progressText(12, 12, 1, 11);
const std::string cloud10 = progressText(10, 10, 0, 9);
const std::string local7of10 = progressText(7, 10, 1, 6);
const std::string cloud3of10 = progressText(3, 10, 0, 2);
const std::string cloud30 = progressText(25, 30, 1, 24);
const std::string local5of8 = progressText(5, 8, 1, 4);
const std::string local4 = progressText(4, 4, 0, 3);

const MergeRow mergeRows[] = {
    {"local higher", true, true, local12.c_str(), cloud10.c_str(), 12, 12, local12, local12,
     {"iCloud supported", accessLine, contentsLine, opened, localWins, "Created"}},
    {"a tie goes to the cloud", true, true, local7of10.c_str(), cloud3of10.c_str(), 3, 10, cloud3of10, cloud3of10,
     {"iCloud supported", accessLine, contentsLine, opened, cloudWins}},
    {"a new device, cloud higher", true, true, nullptr, cloud30.c_str(), 25, 30, cloud30, cloud30,
     {"iCloud supported", accessLine, contentsLine, opened, cloudWins}},
    {"no cloud file yet", true, true, local5of8.c_str(), nullptr, 5, 8, local5of8, local5of8,
     {"iCloud supported", accessLine, notFound, "Created"}},
    {"first launch ever", true, true, nullptr, nullptr, 0, 0, defaults, progressText(0, 0, 1, -1),
     {"iCloud supported", accessLine, notFound, "Created"}},
    {"an empty cloud file, both without a highest level", true, true, nullptr, "", 0, 0, progressText(0, 0, 1, -1),
     "", {"iCloud supported", accessLine, contentsLine, "Empty Content!", opened, cloudWins}},
    {"an empty cloud file, local with one", true, true, local4.c_str(), "", 4, 4, local4, local4,
     {"iCloud supported", accessLine, contentsLine, "Empty Content!", opened, localWins, "Created"}},
    {"a cloud file that is not UTF-8", true, true, local4.c_str(), "<level>\xff</level>", 4, 4, local4, local4,
     {"iCloud supported", accessLine, contentsLine, opened, localWins, "Created"}},
    {"no container", false, true, local12.c_str(), nullptr, 12, 12, local12, std::nullopt,
     {"iCloud supported", "No iCloud access"}},
    {"no cloud support", true, false, local12.c_str(), nullptr, 12, 12, local12, std::nullopt, {"No iCloud support"}},
};

TEST_F(CloudCopy, LaunchAppliesTheBetterCopyAndWritesItToTheOtherPlace) {
  int run = 0;
  for (const MergeRow& row : mergeRows) {
    SCOPED_TRACE(row.what);
    useFolders("merge-" + std::to_string(++run), row.container, row.cloudSupport);
    if (row.local) writeBytes(localPath(), row.local);
    if (row.cloud) writeBytes(cloudPath(), row.cloud);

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

    ASSERT_EQ(log.size(), row.log.size() + 1);
    EXPECT_EQ(log[0], "Loaded XML");
    for (size_t i = 0; i < row.log.size(); ++i) {
      if (row.log[i] == accessLine) {
        EXPECT_EQ(log[i + 1], containerLine());
      } else if (row.log[i] == contentsLine) {
        EXPECT_THAT(log[i + 1], StartsWith(contentsLine));
      } else {
        EXPECT_EQ(log[i + 1], row.log[i]);
      }
    }
  }
}

// The copy that wins comes as a whole: its level, askToRate and lastLevel with its highest level.
TEST_F(CloudCopy, TheWinningCopyIsAppliedAsAWhole) {
  writeBytes(localPath(), progressText(7, 10, 1, 6));
  writeBytes(cloudPath(), "<level>-1</level><highestLevel>10</highestLevel><askToRate>0</askToRate>");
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
