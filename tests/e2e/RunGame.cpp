/*
 * Starts a program as a child process through posix_spawn, with standard input from /dev/null and
 * standard output and error sent to two files in a new temporary folder. It waits for the child
 * with a deadline, then reads both files into a GameRun and removes the folder. runGame only
 * passes this build's game binary to runProgram. The child gets this process's environment with
 * the extra NAME=VALUE entries after it. exitStatus stays -1 unless the child exited normally, and
 * a run stopped at its deadline gets a note added to err.
 */
#include "RunGame.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// The parent's environment, copied entry by entry into the child's in runProgram.
extern char** environ;

namespace {

// Waits for the child; one that has not ended within the time limit is killed and reaped, so that
// a hang fails its test in time instead of holding it to the test command's own limit.
bool waitForExit(pid_t pid, int limitSeconds, int& status, bool& stopped) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  // Polling starts every 1 ms and doubles up to 20 ms (1, 2, 4, 8, 16, 20, 20, ...), so a short
  // run is seen quickly while a long one is not polled in a busy loop.
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    // waitpid failed, so status was not filled and the caller keeps exitStatus at -1.
    if (done < 0) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      stopped = true;
      kill(pid, SIGKILL);
      // The blocking wait reaps the killed child; its status then shows a signal, not an exit, so
      // the run's exitStatus stays -1.
      return waitpid(pid, &status, 0) == pid;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
}

}  // namespace

std::string gameBinary() { return HALVORIA_BINARY; }

std::string sourceDir() {
  const char* dir = std::getenv("HALVORIA_SOURCE_DIR");
  // The environment variable, when set, wins over the default.
  return dir ? dir : HALVORIA_SOURCE_DEFAULT;
}

std::string sourceDataDir() { return sourceDir() + "/data"; }

std::string makeTempDir(const std::string& prefix) {
  const char* tmp = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the six trailing X's in place,
  // so it needs a writable, nul-terminated copy of the pattern.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = mkdtemp(buffer.data());
  return made ? std::string(made) : std::string();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened gives an empty string.
  text << in.rdbuf();
  return text.str();
}

GameRun runGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                int timeLimitSeconds) {
  return runProgram(gameBinary(), args, extraEnv, timeLimitSeconds);
}

GameRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& extraEnv, int timeLimitSeconds) {
  GameRun run;
  const std::string dir = makeTempDir("halvoria-run-");
  const std::string outPath = dir + "/out";
  const std::string errPath = dir + "/err";

  std::vector<std::string> argStrings;
  // argv[0] is also the path posix_spawn runs, with no PATH search.
  argStrings.push_back(program);
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers point into argStrings, which must not change size afterwards.
  for (std::string& a : argStrings) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) envStrings.push_back(*e);
  envStrings.insert(envStrings.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(&e[0]);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With standard input on /dev/null the child cannot wait for input. The two output files are
  // truncated and made with mode 0600.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  bool stopped = false;
  // When the spawn fails there is nothing to wait for, and the empty output files read as empty
  // strings.
  if (spawned == 0) {
    int status = 0;
    if (waitForExit(pid, timeLimitSeconds, status, stopped) && WIFEXITED(status)) {
      run.exitStatus = WEXITSTATUS(status);
    }
  }
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  if (stopped) {
    run.err += "\n[the program had not ended after " + std::to_string(timeLimitSeconds) + " s and was stopped]\n";
  }
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  // The folder is empty after both unlinks, so rmdir can remove it.
  rmdir(dir.c_str());
  return run;
}
