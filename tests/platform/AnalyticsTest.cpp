/*
 * Checks the analytics log: one JSON line per session start and per event, written in the
 * documents folder. A session starts only with a well-formed key. Writing is asynchronous, so each
 * check calls settle() before it reads the file or the fixture's captured log lines. A FIFO placed
 * where the log file goes must not block, and the key must never show up in any file, console
 * output, captured log line, settings error or help text.
 */
#include "platform/Analytics.h"

#include <sys/stat.h>

#include "ServiceFixture.h"
#include "platform/Folders.h"

namespace {

// A well-formed key here is 20 uppercase letters and digits; the rejected keys below vary the
// case, the length and the characters.
const char* const kKey = "ABCDEFGHIJ0123456789";

class AnalyticsLog : public ServiceFixture {
 protected:
  // Ending the session stops a started session from carrying over into the next test.
  void TearDown() override {
    platform::Analytics::endSession();
    ServiceFixture::TearDown();
  }
  std::vector<std::string> recorded() {
    // Writes run in the background; settle lets them reach the file before it is read.
    settle();
    return lines(readFile(platform::documentsDirectory() + "analytics.log"));
  }
  // Every file under the test folder, as one text.
  std::string everyFile() {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) all += readFile(entry.path().string());
    return all;
  }
};

TEST_F(AnalyticsLog, SessionAndEventsAreOneLineEach) {
  platform::Analytics::startSession(kKey);
  EXPECT_TRUE(platform::Analytics::sessionStarted());
  platform::Analytics::logEvent("BeatLevel", {{"Level", "5"}});
  platform::Analytics::logEvent("Odd \"name\"", {{"b", "line\nbreak"}, {"a", "1"}});
  std::vector<std::string> got = recorded();
  ASSERT_EQ(got.size(), 3u);
  // The start line carries a UTC timestamp and a 16 hex-digit session id.
  EXPECT_THAT(got[0], testing::MatchesRegex("\\{\"time\":\"[-0-9T:.]+Z\",\"session\":\"[0-9a-f]{16}\",\"start\":true\\}"));
  EXPECT_THAT(got[1], testing::EndsWith(",\"event\":\"BeatLevel\",\"parameters\":{\"Level\":\"5\"}}"));
  EXPECT_THAT(got[2], testing::EndsWith(",\"event\":\"Odd \\\"name\\\"\",\"parameters\":{\"a\":\"1\",\"b\":\"line\\u000abreak\"}}"));
  // 29 characters cover "session":" (11), the 16 hex digits, the closing quote and the comma, so
  // this compares the two lines' session ids.
  EXPECT_EQ(got[0].substr(got[0].find("\"session\""), 29), got[1].substr(got[1].find("\"session\""), 29));
}

// A pipe in the log's place (nothing reads it) must not hold up the saves behind the event.
TEST_F(AnalyticsLog, APipeInTheLogsPlaceIsNotWrittenAndBlocksNothing) {
  // A FIFO with no reader stands where the log file goes; opening it for writing must not hang.
  ASSERT_EQ(mkfifo((platform::documentsDirectory() + "analytics.log").c_str(), 0600), 0);
  platform::Analytics::startSession(kKey);
  platform::Analytics::logEvent("BeatLevel", {{"Level", "5"}});
  settle();
  EXPECT_EQ(log.back(), "Analytics: could not write " + platform::documentsDirectory() + "analytics.log");
}

TEST_F(AnalyticsLog, NoSessionWithoutAWellFormedKey) {
  const char* keys[] = {"", "abcdefghij0123456789", "ABCDEFGHIJ012345678", "ABCDEFGHIJ0123456789X", "ABCDEFGHIJ-123456789"};
  for (const char* key : keys) {
    platform::Analytics::startSession(key);
    EXPECT_FALSE(platform::Analytics::sessionStarted()) << key;
    platform::Analytics::logEvent("BeatLevel", {{"Level", "1"}});
  }
  EXPECT_TRUE(recorded().empty());
  // Each rejected key logs one line.
  ASSERT_EQ(log.size(), 5u);
  // Index 0 is skipped because the empty key would be "found" at position 0 of any line.
  for (std::size_t i = 1; i < log.size(); ++i) EXPECT_EQ(log[i].find(keys[i]), std::string::npos) << log[i];
}

TEST_F(AnalyticsLog, TheKeyIsNeverWrittenOrLogged) {
  // Everything that may write or log: a session, events, a second session, settings errors.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  platform::Analytics::startSession(kKey);
  platform::Analytics::logEvent("BeatLevel", {{"Level", "100"}});
  platform::Analytics::startSession(kKey);
  // The settings parser also gets the key from the environment while rejecting an unknown option.
  platform::SettingsResult bad = platform::parseSettings({"--bogus"}, [](const char* name) -> const char* {
    return std::string(name) == "HALVORIA_ANALYTICS_KEY" ? kKey : nullptr;
  });
  settle();
  std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  // Two session starts and one event give three lines.
  EXPECT_EQ(recorded().size(), 3u);
  EXPECT_EQ(everyFile().find(kKey), std::string::npos);
  EXPECT_EQ(out.find(kKey), std::string::npos);
  EXPECT_EQ(bad.error.find(kKey), std::string::npos);
  EXPECT_EQ(platform::settingsHelp().find(kKey), std::string::npos);
  for (const std::string& line : log) EXPECT_EQ(line.find(kKey), std::string::npos);
}

}  // namespace
