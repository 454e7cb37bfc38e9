#pragma once
// Runs a piece of a test in a child process, so that a hang fails the test in seconds instead of
// holding it until ctest's limit, and what the piece wrote on standard error and the memory it
// held can be checked.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

// What the piece did: whether it ended in time, what it returned, what it said on standard error,
// and the most memory it held, in KiB beyond the most the test program itself has held.
struct ChildOutcome {
  bool ended = false;
  bool result = false;
  std::string said;
  long extraKiB = 0;
};

// Runs piece in a child whose standard error is collected; a child still running after `limit`
// (what it does takes milliseconds) is stopped.
inline ChildOutcome runInChild(const std::function<bool()>& piece,
                               std::chrono::seconds limit = std::chrono::seconds(10)) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    _exit(piece() ? 1 : 0);
  }
  close(pipeEnds[1]);
  ChildOutcome outcome;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  pollfd readable{pipeEnds[0], POLLIN, 0};
  char chunk[4096];
  bool closed = false;  // the child has let go of its standard error: it is exiting
  while (!closed && std::chrono::steady_clock::now() < deadline) {
    if (poll(&readable, 1, 100) <= 0) continue;
    const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
    closed = got <= 0;
    if (!closed) outcome.said.append(chunk, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  if (!closed) kill(child, SIGKILL);
  int status = 0;
  rusage used{}, own{};
  wait4(child, &status, 0, &used);
  getrusage(RUSAGE_SELF, &own);
  outcome.extraKiB = used.ru_maxrss - own.ru_maxrss;
  outcome.ended = closed && WIFEXITED(status);
  outcome.result = outcome.ended && WEXITSTATUS(status) == 1;
  return outcome;
}
