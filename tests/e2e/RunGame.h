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

// A run longer than its limit is taken for a hang: the program is killed and the run fails (exit
// status -1), its output so far kept. The default stays under the test command's own limit (600 s),
// so that the test still says which run hung; a whole game, which under the sanitizers takes minutes,
// has a longer one of its own.
constexpr int runTimeLimitSeconds = 540;

// Runs the binary with args; extraEnv holds NAME=VALUE entries added to this process's environment.
GameRun runGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {},
                int timeLimitSeconds = runTimeLimitSeconds);
// The same for another program of this build.
GameRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& extraEnv = {}, int timeLimitSeconds = runTimeLimitSeconds);
