#pragma once
// A fixture for launches of the real progress code: a scratch folder with a documents folder, a
// cloud container and a level file, the log captured, and setup's start values on the 1x phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/WorkQueue.h"
#include "progress/CloudPlayerData.h"
#include "progress/PlayerData.h"
#include "toolkit/DataPath.h"
#include "ProgressTexts.h"

class ProgressLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::settings();
    std::string pattern = (std::filesystem::temp_directory_path() / "progress-launch-XXXXXX").string();
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    folder = pattern;
    writeBytes(folder + "/data/xml/levels.xml", numberedLevels());
    tk::setDataPathRoot(folder + "/data");
    platform::setLogSink([this](const std::string& message) { log.push_back(message); });
    useFolders("run", true);
  }

  void TearDown() override {
    platform::settleBackgroundWork();
    platform::setLogSink(nullptr);
    platform::setSettings(saved_);
    tk::setDataPathRoot("");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }

  // Fresh documents and cloud folders named after one case, and setup's start values.
  void useFolders(const std::string& name, bool withContainer, bool cloudSupport = true) {
    platform::Settings s = saved_;
    s.headless = true;
    documents = folder + "/" + name + "/documents";
    cloud = folder + "/" + name + "/cloud";
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(cloud);
    s.documentsDir = documents;
    s.cloudDir = withContainer ? cloud : std::string();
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
    app.selectedLevel = -7;
    app.firstRun = -7;
    app.gameState = gameIntro;
    app.dataReady = false;
    app.localCopyLeftAlone = false;
    app.cloudCopyLeftAlone = false;
    app.cloudSavesUnderWay = 0;
    log.clear();
  }

  // A documents folder somewhere else.
  void useDocuments(const std::string& dir) {
    platform::Settings s = platform::settings();
    s.documentsDir = documents = dir;
    platform::setSettings(s);
  }

  // The progress steps of setup; with a container the copy is applied later.
  void startLaunch() {
    preparePlayerFile();
    loadPlayerData(app);
  }

  // The progress steps of a launch, up to the applied copy and the writes the merge made.
  void launch() {
    testing::internal::CaptureStdout();
    startLaunch();
    platform::settleBackgroundWork();
    testing::internal::GetCapturedStdout();
  }

  std::string localPath() const { return documents + "/player.xml"; }
  std::string cloudPath() const { return cloud + "/playerdata.xml"; }

  std::vector<std::string> entries(const std::string& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string folder;
  std::string documents;
  std::string cloud;
  std::vector<std::string> log;
  halvoria app;

 private:
  // Every level one still dot at x = its number, so the loaded dot tells which level was loaded.
  static std::string numberedLevels() {
    std::string text;
    for (int n = 0; n < levelCount; ++n) {
      text += "<level>\n    <button type=\"0\" x=\"" + std::to_string(n) + "\" y=\"0.5\" />\n</level>\n";
    }
    return text;
  }

  platform::Settings saved_;
};
