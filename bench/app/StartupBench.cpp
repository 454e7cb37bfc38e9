// Whole start-up of the real binary, headless: process start to the end of its first frame
// (the run ends after one frame, so each figure also holds the process's normal end).
#include <benchmark/benchmark.h>

#include <string>

#include "RunGame.h"
#include "TestFolder.h"

namespace {

void BM_Startup(benchmark::State& state) {
  const std::string width = std::to_string(state.range(0));
  const TestFolder documents("halvoria-bench-");  // removed when the benchmark is done
  for (auto _ : state) {
    GameRun run = runGame({"--headless", "--screen-width", width, "--lang", "en", "--frames", "1", "--data",
                           sourceDataDir(), "--documents", documents.path(), "--no-gamekit"});
    if (run.exitStatus != 0) state.SkipWithError("the game did not start");
  }
}
BENCHMARK(BM_Startup)->Arg(320)->Arg(640)->Arg(768)->Arg(1536)->Unit(benchmark::kMillisecond)
    ->Iterations(5)->UseRealTime();

}  // namespace
