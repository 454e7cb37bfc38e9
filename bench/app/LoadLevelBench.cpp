// Loading one level: both files read and parsed, every element scaled, each tone filled.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/halvoria.h"
#include "toolkit/DataPath.h"

namespace {

void setUpRetinaTablet(halvoria& app) {
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  tk::setDataPathRoot(std::string(source ? source : HALVORIA_SOURCE_DEFAULT) + "/data/");
  app.deviceScale = 2;
  app.isIpad = false;
  app.isIpadRetina = true;
  app.baseWidth = 480;
  app.baseHeight = 320;
  app.highestLevel = 100;
  app.buttonTexture.width = 150;
}

void BM_LoadLevel(benchmark::State& state) {
  halvoria app;
  setUpRetinaTablet(app);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    app.goals.clear();
    app.tones.clear();
    app.level = level;
    app.loadLevel();
    benchmark::DoNotOptimize(app.tones.data());
  }
}
// The title, a tutorial level, the first and the last play levels, the rating prompt, level select.
BENCHMARK(BM_LoadLevel)->Arg(0)->Arg(3)->Arg(6)->Arg(100)->Arg(104)->Arg(105)->Unit(benchmark::kMicrosecond);

}  // namespace
