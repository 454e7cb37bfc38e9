// The README's commands on a machine of the test's own making: scripts/setup, scripts/build and
// scripts/play run with a PATH that holds stand-ins for sudo, dpkg-query, apt-get and cmake, which
// note each call they get. What a user with or without root or sudo is told, what is installed for
// playing and what for testing, that each progress line shows while the work still runs, and that
// `play --help` answers before anything is installed or built.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "RunGame.h"
#include "tests/support/TestFolder.h"

namespace {

std::string sourceRoot() {
  const std::string data = sourceDataDir();
  return data.substr(0, data.size() - std::string("/data").size());
}

void writeProgram(const std::string& path, const std::string& text) {
  std::ofstream(path) << "#!/bin/bash\n" << text;
  chmod(path.c_str(), 0755);
}

// A folder of programs for PATH: links to the few real tools the scripts use, and stand-ins.
class Machine {
 public:
  explicit Machine(bool withSudo) {
    mkdir(bin().c_str(), 0700);
    for (const char* tool : {"bash", "env", "dirname", "mktemp", "rm", "tail", "mkdir", "sleep", "grep", "find",
                             "nproc", "sed", "cat", "awk"}) {
      for (const char* dir : {"/usr/bin/", "/bin/"}) {
        if (access((std::string(dir) + tool).c_str(), X_OK) == 0) {
          symlink((std::string(dir) + tool).c_str(), (bin() + "/" + tool).c_str());
          break;
        }
      }
    }
    const std::string calls = folder / "calls";
    // Waits for the test to let it go on (at most ten seconds).
    const std::string waitForRelease = "for i in $(seq 1 1000); do [ -e " + folder / "release" +
                                       " ] && break; sleep 0.01; done\n";
    writeProgram(bin() + "/seq", "i=$1; while [ $i -le $2 ]; do echo $i; i=$((i + 1)); done\n");
    writeProgram(bin() + "/id", "case $1 in -u) echo \"$FAKE_UID\";; -un) echo player;; esac\n");
    writeProgram(bin() + "/dpkg-query", "echo \"dpkg-query\" >>" + calls + "\n" +
                                            "for p in \"${@:3}\"; do [ -n \"$FAKE_INSTALLED\" ] && echo \"ii $p\"; done\n"
                                            "exit 0\n");
    writeProgram(bin() + "/apt-get", "echo \"apt-get $*\" >>" + calls + "\n" +
                                         "[ \"$1\" = update ] && exit 0\n"
                                         "echo 'pmstatus:dpkg-exec:10.5:Unpacking things'\n" + waitForRelease +
                                         "echo 'pmstatus:dpkg-exec:100:Installed things'\n");
    if (withSudo)
      writeProgram(bin() + "/sudo", "echo \"sudo $*\" >>" + calls + "\n" +
                                        "[ \"$FAKE_SUDO\" = nopasswd ] || { echo 'sudo: a password is required' >&2; exit 1; }\n"
                                        "[ \"$1\" = -n ] && shift\n"
                                        "[ \"$1\" = true ] && exit 0\n"
                                        "exec \"$@\"\n");
    // cmake: configuring writes the cache with the options it was given; building prints make's
    // first progress line, waits, then its last.
    writeProgram(bin() + "/cmake", "echo \"cmake $*\" >>" + calls + "\n" +
                                       "if [ \"$1\" = -S ]; then\n"
                                       "  tests=ON; for a in \"$@\"; do [ \"$a\" = -DHALVORIA_BUILD_TESTS=OFF ] && tests=OFF; done\n"
                                       "  mkdir -p \"$4\"; echo \"HALVORIA_BUILD_TESTS:BOOL=$tests\" >\"$4/CMakeCache.txt\"; exit 0\n"
                                       "fi\n"
                                       "echo 'Scanning dependencies of target x'\n"
                                       "echo '[ 10%] Building CXX object x.cpp.o'\n" + waitForRelease +
                                       "echo '[100%] Linking CXX executable x'\n");
  }

  std::string bin() const { return folder / "bin"; }
  std::string calls() const {
    std::ifstream in(folder / "calls");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  struct Outcome {
    int status = -1;
    std::string err;
    bool sawLineBeforeRelease = false;
  };

  // Runs a script of the source tree with only this machine's PATH; when `early` is given, waits
  // for that line on standard error before the stand-ins may finish their work.
  Outcome run(const std::string& script, const std::vector<std::string>& args, const std::vector<std::string>& env,
              const std::string& early = "") {
    std::vector<std::string> argStrings = {sourceRoot() + "/scripts/" + script};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = {"PATH=" + bin(), "HOME=" + folder.path(), "TMPDIR=" + folder.path(),
                                           "HALVORIA_BUILD_DIR=" + folder / "build"};
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    const std::string errPath = folder / "err";
    const pid_t pid = spawn(argStrings, envStrings, errPath);
    Outcome outcome;
    if (early.empty()) std::ofstream(folder / "release").put('\n');
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!early.empty() && !outcome.sawLineBeforeRelease && std::chrono::steady_clock::now() < until) {
      outcome.sawLineBeforeRelease = readAll(errPath).find(early) != std::string::npos;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ofstream(folder / "release").put('\n');
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    outcome.err = readAll(errPath);
    unlink((folder / "release").c_str());
    return outcome;
  }

  TestFolder folder{"halvoria-scripts-"};

 private:
  static std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static pid_t spawn(std::vector<std::string> args, std::vector<std::string> env, const std::string& errPath) {
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
  }
};

const char* const kPlayPackages =
    "build-essential cmake pkg-config libtinyxml-dev libsdl2-dev libegl-dev libgles-dev libegl1-mesa-dev "
    "libegl-mesa0 libgl1-mesa-dri libfreeimage-dev libfreetype-dev zlib1g-dev libopenal-dev libopenal1 "
    "libsndfile1-dev libpoco-dev";
const char* const kTestPackages =
    "git libgtest-dev libgmock-dev libbenchmark-dev python3-colorspacious clang libclang-rt-14-dev xvfb xauth openbox";

TEST(Setup, WhoMayInstallInstallsAndWhoMayNotGetsTheLineForAnAdministrator) {
  const std::string play = kPlayPackages, both = play + " " + kTestPackages;
  const struct {
    const char* name;
    bool sudo;
    std::vector<std::string> env;
    std::vector<std::string> args;
    int status;
    std::string said;       // a line of what it says
    std::string installed;  // the install call, or "" for none
  } rows[] = {
      {"root", false, {"FAKE_UID=0"}, {}, 0, "setup: installing 17 packages and what they need: " + play,
       "apt-get install -y -q -o APT::Status-Fd=1 " + play},
      {"root, for the tests", false, {"FAKE_UID=0"}, {"--test"}, 0, "setup: installing 27 packages and what they need: " + both,
       "apt-get install -y -q -o APT::Status-Fd=1 " + both},
      {"a user whom sudo lets in without a password", true, {"FAKE_UID=1000", "FAKE_SUDO=nopasswd"}, {}, 0,
       "setup: done", "sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o APT::Status-Fd=1 " + play},
      {"a user for whom sudo needs a password, without a terminal", true, {"FAKE_UID=1000", "FAKE_SUDO=password"}, {},
       1, "  apt-get update && apt-get install -y " + play, ""},
      {"the same, told why", true, {"FAKE_UID=1000", "FAKE_SUDO=password"}, {}, 1,
       "setup: sudo may not be used without a password here, and there is no terminal to ask for one", ""},
      {"a user without sudo", false, {"FAKE_UID=1000"}, {"--test"}, 1, "  apt-get update && apt-get install -y " + both,
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Machine machine(row.sudo);
    const Machine::Outcome o = machine.run("setup", row.args, row.env);
    EXPECT_EQ(o.status, row.status) << o.err;
    EXPECT_NE(o.err.find(row.said + "\n"), std::string::npos) << o.err;
    const std::string calls = machine.calls();
    if (row.installed.empty()) {
      EXPECT_EQ(calls.find("apt-get"), std::string::npos) << calls;
      EXPECT_EQ(o.err.find("packages and what they need"), std::string::npos) << o.err;
      EXPECT_NE(o.err.find("installing them needs root"), std::string::npos) << o.err;
    } else {
      EXPECT_NE(calls.find(row.installed + "\n"), std::string::npos) << calls;
    }
  }
}

TEST(Setup, AfterItPassedTheCheckCostsNoPackageQuery) {
  Machine machine(false);
  ASSERT_EQ(machine.run("setup", {}, {"FAKE_UID=0", "FAKE_INSTALLED=1"}).status, 0);
  ASSERT_NE(machine.calls().find("dpkg-query"), std::string::npos);
  std::remove((machine.folder / "calls").c_str());
  const Machine::Outcome again = machine.run("setup", {}, {"FAKE_UID=0", "FAKE_INSTALLED=1"});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(machine.calls(), "");
  // The test set is checked on its own.
  EXPECT_EQ(machine.run("setup", {"--test"}, {"FAKE_UID=0", "FAKE_INSTALLED=1"}).status, 0);
  EXPECT_NE(machine.calls().find("dpkg-query"), std::string::npos);
}

// Each progress line shows while the work still runs, not when a buffer fills or the work ends.
TEST(Progress, ShowsEachLineWhileTheWorkStillRuns) {
  {
    Machine machine(false);
    const Machine::Outcome o = machine.run("setup", {}, {"FAKE_UID=0"}, "setup: installing  10% Unpacking things\n");
    EXPECT_TRUE(o.sawLineBeforeRelease) << o.err;
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("setup: installing 100% Installed things\nsetup: done\n"), std::string::npos) << o.err;
  }
  {
    Machine machine(false);
    const Machine::Outcome o = machine.run("build", {}, {}, "build:  10%\n");
    EXPECT_TRUE(o.sawLineBeforeRelease) << o.err;
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("build: 100%\n"), std::string::npos) << o.err;
  }
}

// The game alone is configured without the tests and benchmarks (their packages come only with
// scripts/test); a later build of everything turns them on.
TEST(Build, TheGameAloneLeavesTheTestsOutUntilEverythingIsBuilt) {
  Machine machine(false);
  ASSERT_EQ(machine.run("build", {"--game"}, {}).status, 0);
  EXPECT_NE(machine.calls().find("-DHALVORIA_BUILD_TESTS=OFF -DHALVORIA_BUILD_BENCH=OFF\n"), std::string::npos)
      << machine.calls();
  EXPECT_NE(machine.calls().find("cmake --build " + machine.folder / "build" + " -j"), std::string::npos);
  std::remove((machine.folder / "calls").c_str());
  ASSERT_EQ(machine.run("build", {}, {}).status, 0);
  EXPECT_NE(machine.calls().find("-DHALVORIA_BUILD_TESTS=ON -DHALVORIA_BUILD_BENCH=ON\n"), std::string::npos)
      << machine.calls();
}

// `play --help` prints the game's own help before anything is installed or built.
TEST(Play, HelpAnswersBeforeAnythingIsInstalledOrBuilt) {
  Machine machine(false);
  const GameRun game = runGame({"--help"});
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const GameRun play = runProgram("/usr/bin/env", {"-i", "PATH=" + machine.bin(), "FAKE_UID=1000",
                                                     "HALVORIA_BUILD_DIR=" + machine.folder / "build",
                                                     sourceRoot() + "/scripts/play", "--device", "tablet", help});
    EXPECT_EQ(play.exitStatus, 0) << play.err;
    EXPECT_EQ(play.out, game.out);
    EXPECT_EQ(play.err, "");
    EXPECT_EQ(machine.calls(), "");
  }
}

// --help names English and every language that has texts in the data.
TEST(Play, HelpNamesTheLanguagesThatHaveTexts) {
  const GameRun help = runGame({"--help"});
  const std::string::size_type at = help.out.find("texts in ");
  ASSERT_NE(at, std::string::npos) << help.out;
  const std::string line = help.out.substr(at, help.out.find('\n', at) - at);
  EXPECT_NE(line.find(" en "), std::string::npos) << line;
  int languages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sourceDataDir() + "/img/lang")) {
    const std::string code = entry.path().filename().string();
    EXPECT_NE(line.find(" " + code), std::string::npos) << code << " is not in: " << line;
    ++languages;
  }
  EXPECT_EQ(languages, 7);
}

}  // namespace
