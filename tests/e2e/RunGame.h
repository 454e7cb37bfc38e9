#pragma once
// Starts the real game binary with chosen options (no shell in between) and collects what it wrote.
#include <string>
#include <vector>

struct GameRun {
  int exitStatus = -1;  // the process's exit status; -1 when it did not exit normally
  std::string out;      // standard output
  std::string err;      // standard error
};

// The game binary of this build.
std::string gameBinary();
// The source tree, and its data folder.
std::string sourceDir();
std::string sourceDataDir();
// A new empty folder under the system's temporary folder.
std::string makeTempDir(const std::string& prefix);
std::string readFile(const std::string& path);

// A run longer than this is taken for a hang: the program is killed and the run fails (exit status
// -1), its output so far kept. The longest healthy run, a whole game under the sanitizers, takes well
// under a minute on two quiet cores and a few minutes on a machine loaded many times over; the limit
// stays under the test command's own (600 s), so that the test still says which run hung.
constexpr int runTimeLimitSeconds = 540;

// Runs the binary with args; extraEnv holds NAME=VALUE entries added to this process's environment.
GameRun runGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});
// The same for another program of this build.
GameRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& extraEnv = {});
