// The cloud copy: which copy a launch applies, what it writes to "player.xml" and "playerdata.xml",
// the log lines of the container test and the merge, and the saves made before a copy is applied.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/URL.h"
#include "platform/WorkQueue.h"
#include "progress/CloudPlayerData.h"
#include "progress/PlayerData.h"
#include "toolkit/DataPath.h"

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

std::string progressText(int level, int highestLevel, int askToRate, int lastLevel) {
  return "<level>" + std::to_string(level) + "</level>\n<highestLevel>" + std::to_string(highestLevel) +
         "</highestLevel>\n<askToRate>" + std::to_string(askToRate) + "</askToRate>\n<lastLevel>" +
         std::to_string(lastLevel) + "</lastLevel>\n";
}

const std::string defaults = progressText(-1, -1, 1, -1);

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every level one still dot at x = its number, so the loaded dot tells which level was loaded.
std::string numberedLevels() {
  std::string text;
  for (int n = 0; n < levelCount; ++n) {
    text += "<level>\n    <button type=\"0\" x=\"" + std::to_string(n) + "\" y=\"0.5\" />\n</level>\n";
  }
  return text;
}

// Runs the background reads and writes and the completions they hand back until nothing is left.
void settle() {
  do {
    platform::waitForBackgroundWork();
  } while (platform::drainMainQueue() > 0);
}

class CloudCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::settings();
    std::string pattern = (std::filesystem::temp_directory_path() / "cloud-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    folder = pattern;
    writeFile(folder + "/data/xml/levels.xml", numberedLevels());
    tk::setDataPathRoot(folder + "/data");
    platform::setLogSink([this](const std::string& message) { log.push_back(message); });
    useFolders("run", true, true);
  }

  void TearDown() override {
    settle();
    platform::setLogSink(nullptr);
    platform::setSettings(saved_);
    tk::setDataPathRoot("");
    std::filesystem::remove_all(folder);
  }

  // Fresh documents and cloud folders for one case, and setup's start values on the 1x phone.
  void useFolders(const std::string& name, bool withContainer, bool cloudSupport) {
    platform::Settings s = saved_;
    s.headless = true;
    s.documentsDir = folder + "/" + name + "/documents";
    cloudDir = folder + "/" + name + "/cloud";
    s.cloudDir = withContainer ? cloudDir : std::string();
    s.cloudSupport = cloudSupport;
    platform::setSettings(s);
    app.goals.clear();
    app.tones.clear();
    app.sounds.clear();
    app.deviceScale = 0;
    app.isIpad = false;
    app.isIpadRetina = false;
    app.baseWidth = 480;
    app.baseHeight = 320;
    app.level = -1;
    app.highestLevel = -1;
    app.lastLevel = -1;
    app.askToRate = true;
    app.jumpToLevel = false;
    app.firstRun = -7;
    app.gameState = gameIntro;
    app.dataReady = false;
    log.clear();
  }

  void launch() {
    preparePlayerFile();
    loadPlayerData(app);
  }

  std::string localPath() { return tk::documentsDirectory() + "player.xml"; }
  std::string cloudPath() { return cloudDir + "/playerdata.xml"; }
  std::string containerLine() {
    return "iCloud access at " + platform::NSURL::fileURLWithPath(cloudDir, true).absoluteString();
  }

  std::string folder;
  std::string cloudDir;
  std::vector<std::string> log;
  halvoria app;

 private:
  platform::Settings saved_;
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
    if (row.local) writeFile(localPath(), row.local);
    if (row.cloud) writeFile(cloudPath(), row.cloud);

    launch();
    EXPECT_EQ(app.dataReady, !row.container || !row.cloudSupport);  // with a container: not before the open
    settle();

    EXPECT_TRUE(app.dataReady);
    EXPECT_EQ(app.level, row.level);
    EXPECT_EQ(app.highestLevel, row.highestLevel);
    ASSERT_EQ(app.goals.size(), 1u);
    EXPECT_EQ(app.goals[0].homePos.x, 480.0f * static_cast<float>(row.level));
    EXPECT_EQ(readFile(localPath()), row.localAfter);
    EXPECT_EQ(readFile(cloudPath()), row.cloudAfter);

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
  writeFile(localPath(), progressText(7, 10, 1, 6));
  writeFile(cloudPath(), "<level>-1</level><highestLevel>10</highestLevel><askToRate>0</askToRate>");
  launch();
  settle();
  EXPECT_EQ(app.level, 0);  // the cloud copy holds no level: a first run
  EXPECT_EQ(app.firstRun, 1);
  EXPECT_EQ(app.gameState, gameFirstIntro);
  EXPECT_TRUE(app.askToRate);
  EXPECT_EQ(app.lastLevel, -1);
  EXPECT_EQ(app.rateLevels, (std::vector<int>{30, 50, 70}));
  EXPECT_EQ(readFile(localPath()), progressText(0, 10, 1, -1));
}

// Leaving or ending the game while the cloud copy is still opening must not replace either stored
// copy with the start values; once a copy is applied both saves write it.
TEST_F(CloudCopy, FocusLossAndExitSaveBothCopiesOnlyOnceACopyIsApplied) {
  const std::string stored = progressText(20, 30, 0, 19);
  writeFile(localPath(), stored);
  writeFile(cloudPath(), stored);
  launch();
  ASSERT_FALSE(app.dataReady);
  app.lostFocus();
  app.exit();
  platform::waitForBackgroundWork();
  EXPECT_EQ(readFile(localPath()), stored);
  EXPECT_EQ(readFile(cloudPath()), stored);

  settle();
  ASSERT_TRUE(app.dataReady);
  app.level = 31;
  testing::internal::CaptureStdout();
  app.lostFocus();
  const std::string printed = testing::internal::GetCapturedStdout();
  settle();
  const std::string after = progressText(31, 31, 0, 19);
  EXPECT_EQ(printed, "Saving XML: " + after + "\n");
  EXPECT_EQ(readFile(localPath()), after);
  EXPECT_EQ(readFile(cloudPath()), after);
  EXPECT_EQ(log.back(), "Created");

  app.level = 32;
  app.exit();
  settle();
  EXPECT_EQ(readFile(localPath()), progressText(32, 32, 0, 19));
  EXPECT_EQ(readFile(cloudPath()), progressText(32, 32, 0, 19));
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
    EXPECT_EQ(readFile(cloudPath()), row.written ? std::optional<std::string>(progressText(9, 9, 1, -1))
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
