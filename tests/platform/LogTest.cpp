/*
 * Checks NSLog: the line format on standard error, and escaping through a replaceable sink.
 */
#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, OneLineOnStandardErrorWithTheProcessName) {
  testing::internal::CaptureStderr();
  platform::NSLog("iCloud access at %s", "file:///tmp/c/");
  std::string text = testing::internal::GetCapturedStderr();
  // A date, a time with milliseconds, the process name and its pid in brackets, then the message
  // and one newline.
  EXPECT_THAT(text, testing::MatchesRegex(
                        "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} platform_tests\\[[0-9]+\\] "
                        "iCloud access at file:///tmp/c/\n"));
}

TEST(Log, ControlCharactersCannotBreakTheLine) {
  std::vector<std::string> messages;
  platform::setLogSink([&messages](const std::string& m) { messages.push_back(m); });
  // Newline, carriage return, escape and backslash are escaped, so the text cannot start a forged
  // second line.
  platform::NSLog("loadFromContents: %s", "<a>\n2024-01-01 fake[1] line\r\x1b[2J\\");
  // Clearing the sink keeps later logging from writing into this test's vector.
  platform::setLogSink(nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "loadFromContents: <a>\\n2024-01-01 fake[1] line\\r\\x1b[2J\\\\");
}

}  // namespace
