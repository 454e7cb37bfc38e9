// The toolkit's normal process end and its start without a display, seen from outside the process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TestFolder.h"

namespace {

// exitCode stays -1 when the command cannot be started or does not exit normally.
struct Outcome {
  int exitCode = -1;
  std::string output;
};

// Runs a shell command line, stdout and stderr together.
Outcome run(const std::string& command) {
  Outcome outcome;
  // Appending 2>&1 merges stderr into the pipe, so output holds both streams in the order they
  // were written.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
  // pclose returns a wait status, which still has to be decoded into an exit code.
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// env -u removes both display variables, so the app finds no display even on a desktop.
const std::string kApp = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + TESTAPP_PATH;

TEST(Process, HeadlessFramesEndNormally) {
  Outcome o = run(kApp + " --headless --device phone --frames 3");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  // Exact match: the lifecycle lines and their order are both part of the contract.
  EXPECT_EQ(o.output, "setup 320\ngotFocus\nfirst frame\nexit after 3 frames\ndestroyed\n");
}

TEST(Process, NoDisplayWithoutHeadlessSaysHowToRunHeadless) {
  Outcome o = run(kApp + " --frames 3");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_NE(o.output.find("no display"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("--headless"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("setup"), std::string::npos) << o.output;
}

TEST(Process, ABadScriptIsReportedWithItsLine) {
  const TestFolder scratch("toolkit-script-");
  const std::string script = scratch / "bad-script.txt";
  FILE* f = std::fopen(script.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("0 down 1 1\n1 wave 1 1\n", f);
  std::fclose(f);
  Outcome o = run(kApp + " --headless --script " + script);
  EXPECT_EQ(o.exitCode, 2);  // a usage error, as every bad option is
  EXPECT_NE(o.output.find("line 2: unknown event 'wave'"), std::string::npos) << o.output;
}

TEST(Process, TerminationSignalsEndTheRunNormally) {
  // Each signal gets its own fork/exec with no shell in between, so kill reaches the app itself.
  // Only stdout is captured.
  for (int signal : {SIGTERM, SIGINT}) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      dup2(out[1], 1);
      close(out[0]);
      execl(TESTAPP_PATH, TESTAPP_PATH, "--headless", static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit skips the copied test process's exit handlers.
      _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    std::string output;
    char buffer[256];
    // Reads until "first frame", so the signal lands in a run that is already going, then drains
    // the pipe to end of file.
    while (output.find("first frame") == std::string::npos && std::fgets(buffer, sizeof buffer, lines))
      output += buffer;
    kill(child, signal);
    while (std::fgets(buffer, sizeof buffer, lines)) output += buffer;
    std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(output.find("exit after"), std::string::npos) << output;
    // "destroyed\n" is 10 characters, so destruction must be the very last output.
    EXPECT_EQ(output.substr(output.size() - 10), "destroyed\n") << output;
  }
}

// The windowed path, on a virtual display when the machine has one.
TEST(Process, WindowOnAVirtualDisplayScalesTouchesBackToDevicePixels) {
  // Skipped when xvfb-run is not installed.
  if (run("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "no xvfb-run";
  // A 1024 x 768 desktop shows the 2048 x 1536 tablet at half size.
  Outcome o = run("TESTAPP_PUSH_CLICKS=1 xvfb-run -a -s '-nolisten unix -screen 0 1024x768x24' " + std::string(TESTAPP_PATH) +
                  " --device tablet-retina --frames 10");
  ASSERT_EQ(o.exitCode, 0) << o.output;
  // Touches arrive in device pixels of the 2048 x 1536 tablet, not in desktop pixels.
  EXPECT_EQ(o.output,
            "setup 1536\ngotFocus\n"
            "down 200 100\nup 200 100\n"
            "doubletap 200 100\ndown 200 100\nup 200 100\n"
            "first frame\nexit after 10 frames\ndestroyed\n");
}

}  // namespace
