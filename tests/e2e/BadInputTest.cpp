// The game started with options that name what is not there or cannot be written: it says so in one
// line and ends with a usage error (2) before any window opens, or, when a scripted run did not get
// the screenshot it asked for, fails the run (1).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "tests/support/TestFolder.h"

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The game run with these environment variables taken away (and NAME=VALUE ones set).
GameRun runWithout(const std::vector<std::string>& environment, const std::vector<std::string>& args) {
  std::vector<std::string> command, set;
  for (const std::string& e : environment) {
    if (e.find('=') == std::string::npos)
      command.insert(command.end(), {"-u", e});
    else
      set.push_back(e);
  }
  command.insert(command.end(), set.begin(), set.end());
  command.push_back(gameBinary());
  command.insert(command.end(), args.begin(), args.end());
  return runProgram("/usr/bin/env", command);
}

int lineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

struct BadInput {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the test's folder
  int status;
  const char* message;             // a part of the one line that says what is wrong ("@" as above)
  bool onlyThatLine;               // the line is all the run writes on standard error
};

// Runs without a display and without --headless unless a row asks for it: a check that waited for
// the window would say "no display" instead.
const BadInput kBadInputs[] = {
    {"data folder without game data", {"--data", "@/empty"}, 2,
     "halvoria: no game data in @/empty: xml/levels.xml is missing there", true},
    {"data folder that is not there", {"--data", "@/none"}, 2, "halvoria: --data @/none: No such file or directory",
     true},
    {"data folder that is a file", {"--data", "@/file"}, 2, "halvoria: --data @/file: it is not a folder", true},
    {"screenshot into a folder that is not there", {"--screenshot", "3:@/none/x.png"}, 2,
     "halvoria: cannot write the screenshot @/none/x.png: @/none: No such file or directory", true},
    {"screenshot onto a folder", {"--screenshot", "3:@/empty"}, 2,
     "halvoria: cannot write the screenshot @/empty: it is a folder", true},
    {"screenshot of a frame after the last", {"--frames", "3", "--screenshot", "5:@/x.png"}, 2,
     "halvoria: --screenshot 5:@/x.png: frame 5 is never drawn, since --frames 3 ends the run before it", true},
    {"screenshot on a full disk", {"--headless", "--frames", "3", "--screenshot", "1:/dev/full"}, 1,
     "Couldn't write screenshot /dev/full: No space left on device", false},
    {"screenshot of a frame the run never reaches",
     {"--headless", "--script", "@/quit-at-3.txt", "--screenshot", "10:@/x.png"}, 1,
     "halvoria: no screenshot @/x.png: the run ended after 3 frames, before frame 10.", false},
    {"documents folder that is a file", {"--documents", "@/file"}, 2,
     "halvoria: progress cannot be saved in @/file/ (Not a directory): --documents needs a folder this user may write",
     true},
    {"documents folder under a file", {"--documents", "@/file/documents"}, 2,
     "halvoria: progress cannot be saved in @/file/documents/ (Not a directory)", true},
    {"script that is not there", {"--script", "@/none.txt"}, 2,
     "halvoria: cannot read the script @/none.txt: No such file or directory.", true},
    {"script that is a folder", {"--script", "@/empty"}, 2, "halvoria: cannot read the script @/empty: it is a folder.",
     true},
    {"script with a bad line", {"--script", "@/bad.txt"}, 2, "halvoria: @/bad.txt line 1: unknown event 'wave'.", true},
    {"unknown option", {"--no-such-option"}, 2, "halvoria: unknown option '--no-such-option' (see --help)", true},
};

TEST(BadInput, SaysWhatIsWrongInOneLineAndFails) {
  const TestFolder scratch("halvoria-bad-input-");
  const std::string at = scratch.path();
  ASSERT_EQ(mkdir((at + "/empty").c_str(), 0700), 0);
  std::ofstream(at + "/file") << "not a folder\n";
  std::ofstream(at + "/quit-at-3.txt") << "3 quit\n";
  std::ofstream(at + "/bad.txt") << "0 wave 1 1\n";
  for (const BadInput& row : kBadInputs) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args;
    for (const std::string& arg : row.args) args.push_back(replaceAll(arg, "@", at));
    auto names = [&](const char* option) { return std::find(args.begin(), args.end(), option) != args.end(); };
    if (!names("--documents")) args.insert(args.end(), {"--documents", at + "/documents"});
    if (!names("--data")) args.insert(args.end(), {"--data", sourceDataDir()});
    const GameRun run = runWithout({"DISPLAY", "WAYLAND_DISPLAY"}, args);
    EXPECT_EQ(run.exitStatus, row.status) << run.err;
    const std::string message = replaceAll(row.message, "@", at);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    if (row.onlyThatLine) {
      EXPECT_EQ(lineCount(run.err), 1) << run.err;
    }
    EXPECT_EQ(run.err.find("no display"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::ifstream(at + "/x.png").good());
}

// A player who cannot save there is told before playing; one who names such a folder is stopped.
TEST(BadInput, AFolderThatCannotBeWrittenIsNamedAtStart) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write in any folder";
  const TestFolder scratch("halvoria-bad-input-");
  const std::string documents = scratch / "read-only";
  ASSERT_EQ(mkdir(documents.c_str(), 0500), 0);
  const GameRun named = runGame({"--headless", "--frames", "1", "--documents", documents});
  EXPECT_EQ(named.exitStatus, 2);
  EXPECT_NE(named.err.find("progress cannot be saved in " + documents + "/ (Permission denied)"), std::string::npos)
      << named.err;
  ASSERT_EQ(mkdir((scratch / "data").c_str(), 0500), 0);  // $XDG_DATA_HOME, where halvoria/ cannot be made
  const GameRun fallback =
      runGame({"--headless", "--frames", "1", "--data", sourceDataDir()}, {"XDG_DATA_HOME=" + scratch / "data"});
  EXPECT_EQ(fallback.exitStatus, 0) << fallback.err;
  EXPECT_NE(fallback.err.find("it is lost when the game ends"), std::string::npos) << fallback.err;
  chmod(documents.c_str(), 0700);
  chmod((scratch / "data").c_str(), 0700);
}

// A language without texts is shown in English, as on a phone set to it; the game says so and plays.
TEST(BadInput, ALanguageWithoutTextsIsNamedAndTheGamePlaysInEnglish) {
  const TestFolder scratch("halvoria-bad-input-");
  for (const char* language : {"xx", "pt", "fr-CA"}) {
    SCOPED_TRACE(language);
    const GameRun run = runGame({"--headless", "--frames", "2", "--lang", language, "--data", sourceDataDir(),
                                 "--documents", scratch / "documents"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.err.find("halvoria: no texts in '" + std::string(language) +
                           "': the texts are in English (en, es, fr, it, de, ko, ja and zh have texts)"),
              std::string::npos)
        << run.err;
  }
  for (const char* language : {"en", "de"}) {
    const GameRun run = runGame({"--headless", "--frames", "2", "--lang", language, "--data", sourceDataDir(),
                                 "--documents", scratch / "documents"});
    EXPECT_EQ(run.err.find("no texts"), std::string::npos) << run.err;
  }
}

// Without a display the game's own line comes first, not a complaint of the desktop libraries about
// the session (such as Wayland's "XDG_RUNTIME_DIR is invalid or not set").
TEST(BadInput, WithoutADisplayTheGamesOwnLineComesFirst) {
  const TestFolder scratch("halvoria-bad-input-");
  const struct {
    const char* name;
    std::vector<std::string> env;
    const char* firstLine;
  } rows[] = {
      {"no display named", {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
       "halvoria: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."},
      {"an X display that is not there", {"DISPLAY=:64999", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"},
       "halvoria: no display to open a window on (the X display DISPLAY=:64999 cannot be reached)."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const GameRun run =
        runWithout(row.env, {"--frames", "2", "--data", sourceDataDir(), "--documents", scratch / "documents"});
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), row.firstLine) << run.err;
  }
}

}  // namespace
