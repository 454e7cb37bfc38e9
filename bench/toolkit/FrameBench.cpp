// The toolkit's own cost per frame: an application with an empty update and draw, headless, at each
// device size, next to a bare EGL loop that only clears the same surface and reads one pixel back.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include "toolkit/AppRunner.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DeviceScreen.h"
#include "toolkit/HeadlessContext.h"
#include "toolkit/TouchApp.h"

namespace {

// Waits for the frame to be finished the same way in both loops.
void readOnePixel() {
  unsigned char pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  benchmark::DoNotOptimize(pixel[0]);
}

void BM_BareEglClearAndRead(benchmark::State& state) {
  const tk::DeviceScreen screen = tk::deviceScreenFor(static_cast<int>(state.range(0)));
  tk::HeadlessContext context;
  if (!context.create(screen.landscapeWidth, screen.landscapeHeight)) {
    state.SkipWithError("no headless surface");
    return;
  }
  glClearColor(0, 0, 0, 1);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    readOnePixel();
  }
}

struct EmptyApp : tk::TouchApp {
  void setup() override { tk::appWindow().setOrientation(tk::OrientationLandscapeLeft); }
};

void BM_ToolkitFrame(benchmark::State& state) {
  static tk::AppWindow window;
  window.enableRetina();
  tk::setupOpenGLWindow(&window, 480, 320, 1);
  tk::RunOptions options;
  options.screenWidth = static_cast<int>(state.range(0));
  tk::AppRunner run(options);
  std::string error;
  if (!run.launch(new EmptyApp, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    run.tick();
    readOnePixel();
  }
}

}  // namespace

BENCHMARK(BM_BareEglClearAndRead)->Arg(320)->Arg(640)->Arg(768)->Arg(1536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToolkitFrame)->Arg(320)->Arg(640)->Arg(768)->Arg(1536)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
