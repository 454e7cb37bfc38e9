/*
 * Checks UIApplication::openURL. In headless mode it only logs the address. It refuses anything
 * but web addresses. On the desktop it starts a handler found through PATH, which gets the address
 * as one untouched argument, so shell syntax in the address is never run.
 */
#include "platform/Application.h"

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

#include "ServiceFixture.h"

namespace {

using platform::NSURL;
using platform::UIApplication;

using OpenURL = ServiceFixture;

TEST_F(OpenURL, HeadlessOnlyLogs) {
  NSURL page = *NSURL::URLWithString("https://example.com/app?action=write-review");
  EXPECT_TRUE(UIApplication::sharedApplication().openURL(page));
  EXPECT_THAT(log, testing::ElementsAre("Headless: would open https://example.com/app?action=write-review"));
}

TEST_F(OpenURL, OnlyWebAddressesAreOpened) {
  // File, mail and script schemes are all refused.
  const char* others[] = {"file:///etc/passwd", "mailto:someone@example.com", "javascript:alert(1)"};
  for (const char* text : others) EXPECT_FALSE(UIApplication::sharedApplication().openURL(*NSURL::URLWithString(text))) << text;
}

// The desktop's handler gets the address as its one argument; no shell interprets it.
TEST_F(OpenURL, TheHandlerGetsTheAddressAsItIs) {
  // Headless is turned off so a real handler is started.
  changeSettings([](platform::Settings& s) { s.headless = false; });
  const std::string bin = folder + "/bin";
  const std::string out = folder + "/arguments";
  std::filesystem::create_directory(bin);
  writeFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out + ".part' && mv '" + out +
                                   ".part' '" + out + "'\n");
  ASSERT_EQ(chmod((bin + "/xdg-open").c_str(), 0700), 0);
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  setenv("PATH", (bin + ":" + savedPath).c_str(), 1);

  const std::string address = "https://example.com/review?a=1;touch&b=$(touch)'x'";
  bool opened = UIApplication::sharedApplication().openURL(*NSURL::URLWithString(address));
  // PATH is restored before asserting, so a failed check cannot leave it changed.
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(opened);
  // The handler runs on its own, so this waits up to 500 × 10 ms = 5 s for its output.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(readFile(out), "1\n" + address + "\n");
  // No "touch" file means neither ";touch" nor "$(touch)" was run by a shell.
  EXPECT_FALSE(std::filesystem::exists(folder + "/touch"));
}

}  // namespace
