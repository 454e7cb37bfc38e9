#pragma once
// Starts the real game binary (no shell in between) with its standard output discarded and its
// standard error, the system log, written to a file.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

// The process id, or -1 when the game could not be started.
inline pid_t startGame(const std::vector<std::string>& options, const std::string& errPath) {
  std::vector<std::string> args = {HALVORIA_BINARY};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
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
