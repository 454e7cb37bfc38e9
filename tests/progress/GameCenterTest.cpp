// Signing in to Game Center at launch and reporting achievements, over the local Game Center.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/GameKit.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/WorkQueue.h"
#include "progress/GameCenter.h"

namespace {

using platform::GKLocalPlayer;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test gets its own temporary documents folder, headless settings, a captured log and a
// signed-out player. TearDown undoes these in reverse, ending with the settings saved here, so no
// test sees another's state.
class GameCenter : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::settings();
    std::string pattern = (std::filesystem::temp_directory_path() / "gamecenter-test-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place and returns null on failure. The ASSERT stops
    // SetUp there, so no test runs with an unset folder.
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    folder_ = pattern;
    change([this](platform::Settings& s) {
      s.documentsDir = folder_;
      s.headless = true;
    });
    platform::setLogSink([this](const std::string& message) { log.push_back(message); });
    // Clears any sign-in an earlier test left, so each test begins signed out.
    GKLocalPlayer::resetLocalPlayer();
  }

  void TearDown() override {
    // Runs work still queued from the test body first. Otherwise a late handler could log after
    // the sink is removed or write into the deleted folder.
    settle();
    GKLocalPlayer::resetLocalPlayer();
    platform::setLogSink(nullptr);
    platform::setSettings(saved_);
    std::filesystem::remove_all(folder_);
  }

  // Settings are read, edited and written back whole, so a test changes one field and keeps the
  // others.
  template <typename Change>
  void change(Change how) {
    platform::Settings s = platform::settings();
    how(s);
    platform::setSettings(s);
  }

  // Runs what the service handed back to the main thread, as the frame loop does between frames.
  static void settle() {
    // Each round lets one more hop between background and main queue complete; work chained deeper
    // than four hops stays queued.
    for (int round = 0; round < 4; ++round) {
      platform::waitForBackgroundWork();
      platform::drainMainQueue();
    }
  }

  // What authenticateLocalPlayer printed on standard output.
  static std::string authenticate() {
    std::ostringstream out;
    // Points cout at `out` so the printed line can be compared; the old buffer is restored before
    // returning.
    std::streambuf* old = std::cout.rdbuf(out.rdbuf());
    authenticateLocalPlayer();
    std::cout.rdbuf(old);
    return out.str();
  }

  static void signIn() {
    // With no completion handler the sign-in is only started; settle lets it finish.
    GKLocalPlayer::localPlayer().authenticateWithCompletionHandler(nullptr);
    settle();
  }

  // The identifiers of the reports the service recorded.
  std::vector<std::string> reported() {
    // A missing file reads as no lines, so this returns an empty vector when nothing was reported.
    std::ifstream in(folder_ + "/achievements.log");
    std::vector<std::string> identifiers;
    for (std::string line; std::getline(in, line);) {
      const std::string key = "\"identifier\":\"";
      const auto at = line.find(key);
      const auto end = line.find('"', at + key.size());
      // For `{"identifier":"win5","percent":100}` the text between the key and the next quote
      // gives "win5". A line without the key is kept whole, so it shows in the failure rather than
      // vanishing.
      identifiers.push_back(at == std::string::npos ? line : line.substr(at + key.size(), end - at - key.size()));
      // Every recorded report must be a full completion.
      EXPECT_THAT(line, HasSubstr("\"percent\":100}"));
    }
    return identifiers;
  }

  // Messages handed to the log sink, in arrival order.
  std::vector<std::string> log;

 private:
  std::string folder_;
  platform::Settings saved_;
};

TEST_F(GameCenter, SignInStartsOnlyWhenThePlayerIsNotSignedIn) {
  EXPECT_EQ(authenticate(), "GC AUTHENTICATE\n");
  EXPECT_FALSE(GKLocalPlayer::localPlayer().isAuthenticated());  // the sign-in completes later
  settle();
  EXPECT_TRUE(GKLocalPlayer::localPlayer().isAuthenticated());
  EXPECT_EQ(authenticate(), "");  // already signed in: no second sign-in, no line
}

TEST_F(GameCenter, AReportNeedsASignedInPlayer) {
  reportAchievement(100.0f, "win5");
  settle();
  EXPECT_TRUE(reported().empty());  // dropped, not kept for later
  signIn();
  reportAchievement(100.0f, "win5");
  settle();
  EXPECT_THAT(reported(), ElementsAre("win5"));
  EXPECT_THAT(log, ElementsAre("Game Center: achievement completed: win5"));
}

TEST_F(GameCenter, ARefusedSignInIsIgnoredAndReportsNothing) {
  // The sign-in is still attempted and printed; only its result is a refusal.
  change([](platform::Settings& s) { s.gameCenterRefuses = true; });
  EXPECT_EQ(authenticate(), "GC AUTHENTICATE\n");
  settle();
  EXPECT_FALSE(GKLocalPlayer::localPlayer().isAuthenticated());
  reportAchievement(100.0f, "win10");
  settle();
  EXPECT_TRUE(reported().empty());
}

TEST_F(GameCenter, WithoutGameKitNothingHappens) {
  // Without GameKit, authenticate prints nothing, and a report leaves neither a file line nor a
  // log line.
  change([](platform::Settings& s) { s.gameKit = false; });
  EXPECT_EQ(authenticate(), "");
  reportAchievement(100.0f, "win5");
  settle();
  EXPECT_TRUE(reported().empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(GameCenter, WithoutTheBannerSelectorTheReportIsMadeWithoutBanner) {
  // The report still reaches the file; only the completion line is missing from the log.
  change([](platform::Settings& s) { s.gameCenterBanner = false; });
  signIn();
  reportAchievement(100.0f, "win103");
  settle();
  EXPECT_THAT(reported(), ElementsAre("win103"));
  EXPECT_TRUE(log.empty());
}

}  // namespace
