#pragma once
// A fixture for the services: a fresh folder for each test, settings pointing the documents folder
// into it, the log captured, and the queues settled afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/WorkQueue.h"

class ServiceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::settings();
    std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    folder = pattern;
    platform::Settings s = saved_;
    s.documentsDir = folder + "/documents";
    s.headless = true;
    platform::setSettings(s);
    platform::setLogSink([this](const std::string& message) { log.push_back(message); });
  }

  void TearDown() override {
    settle();
    platform::setLogSink(nullptr);
    platform::setSettings(saved_);
    std::filesystem::remove_all(folder);
  }

  // Lets background work finish and runs what it handed back to the main thread (and what that
  // handed on in turn).
  static void settle() {
    for (int round = 0; round < 4; ++round) {
      platform::waitForBackgroundWork();
      platform::drainMainQueue();
    }
  }

  static void changeSettings(void (*change)(platform::Settings&)) {
    platform::Settings s = platform::settings();
    change(s);
    platform::setSettings(s);
  }

  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  std::string folder;
  std::vector<std::string> log;  // messages logged during the test

 private:
  platform::Settings saved_;
};
