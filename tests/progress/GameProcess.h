#pragma once
// Starts the real game binary (no shell in between) with its standard output discarded and its
// standard error, the system log, written to a file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

// The game's command line with these options, as execve takes it.
struct GameCommand {
  explicit GameCommand(const std::vector<std::string>& options) : args{HALVORIA_BINARY} {
    args.insert(args.end(), options.begin(), options.end());
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
  }
  std::vector<std::string> args;
  std::vector<char*> argv;
};

// The process id, or -1 when the game could not be started.
inline pid_t startGame(const std::vector<std::string>& options, const std::string& errPath) {
  GameCommand command(options);
  std::vector<char*>& argv = command.argv;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status of a normal end; -1 for a process that a signal ended.
inline int waitForGame(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit status of a normal end within `seconds`; -1 for a process that a signal ended, -2 for one
// still running then (it is killed, so that a test fails in seconds rather than hangs).
inline int waitForGameWithin(pid_t pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (true) {
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Waits up to `seconds` until the file holds the text; false when it does not by then.
inline bool waitForText(const std::string& path, const std::string& text, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(path, std::ios::binary);
    const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (held.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

struct GameEnd {
  int status = -1;  // as waitForGameWithin gives it
  std::string err;  // standard error: the system log
};

// Runs the game to its end (60 seconds at most) as on a full disk: it may make files but not write a
// byte into any (a file-size limit of 0, its signal ignored, so each write fails with EFBIG). Its
// standard error, which is no file, still reaches the test.
inline GameEnd runGameWithoutFileSpace(const std::vector<std::string>& options) {
  GameCommand command(options);
  std::vector<char*>& argv = command.argv;
  GameEnd end;
  int err[2];
  if (pipe2(err, O_CLOEXEC) != 0) return end;
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    signal(SIGXFSZ, SIG_IGN);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(err[1], 2);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  close(err[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  char chunk[4096];
  pollfd reading{err[0], POLLIN, 0};
  while (pid > 0 && std::chrono::steady_clock::now() < deadline && poll(&reading, 1, 100) >= 0) {
    if (reading.revents == 0) continue;
    const ssize_t got = read(err[0], chunk, sizeof chunk);
    if (got <= 0) break;
    end.err.append(chunk, static_cast<std::size_t>(got));
  }
  close(err[0]);
  if (pid > 0) end.status = waitForGameWithin(pid, 1);
  return end;
}

// A copy of the game's bundle in folder + "/data" (links to the source's assets) with a level file
// of the test's own; none leaves the bundle without one.
inline std::string makeBundle(const std::string& folder, const std::optional<std::string>& levels) {
  namespace fs = std::filesystem;
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  const fs::path data = fs::path(source ? source : ".") / "data";
  const std::string bundle = folder + "/data";
  fs::create_directories(bundle + "/xml");
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename() != "xml") fs::create_symlink(fs::absolute(entry.path()), bundle / entry.path().filename());
  }
  fs::copy_file(data / "xml" / "buttons.xml", bundle + "/xml/buttons.xml");
  if (levels) std::ofstream(bundle + "/xml/levels.xml", std::ios::binary) << *levels;
  return bundle;
}
