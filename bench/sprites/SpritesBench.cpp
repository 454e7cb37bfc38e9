// The ring batcher's cost: queueing one ring at each device class's segment count, and the
// heaviest frame the game can make (its layer full of rings) queued and drawn, headless, next to a
// bare glDrawArrays of the very same arrays. Drawing runs on the GL threads, so the draw benchmarks
// are timed by the wall clock.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "sprites/SpriteBatchRenderer.h"
#include "toolkit/HeadlessContext.h"

namespace {

// One device class as the game sets up its renderer.
struct DeviceSetup {
  int segments, slots, tileSize, sheetSize, width, height;
};

DeviceSetup deviceFor(int segments) {
  if (segments == 100) return {100, 2000, 64, 64, 480, 320};
  if (segments == 200) return {200, 3000, 128, 512, 960, 640};
  return {400, 6000, 256, 256, 2048, 1536};
}

std::unique_ptr<SpriteBatchRenderer> makeRenderer(const DeviceSetup& d) {
  auto r = std::make_unique<SpriteBatchRenderer>(1, d.slots, 0, d.tileSize);
  r->allocateSheet(d.sheetSize, GL_LINEAR);
  // An opaque white brush tile, as the ring sheets hold.
  std::unique_ptr<unsigned char[]> tile(new unsigned char[d.tileSize * d.tileSize * 4]);
  for (int i = 0; i < d.tileSize * d.tileSize * 4; ++i) tile[i] = 255;
  const_cast<CollageTexture*>(r->getSheet())->pastePixels(0, 0, d.tileSize, d.tileSize, tile.get(), GL_RGBA);
  const_cast<CollageTexture*>(r->getSheet())->uploadCanvas();
  r->setBrushIndex(0);
  r->setCircleSegments(d.segments);
  return r;
}

bool makeSurface(tk::HeadlessContext& context, const DeviceSetup& d, benchmark::State& state) {
  if (!context.create(d.width, d.height)) {
    state.SkipWithError("no headless surface");
    return false;
  }
  glViewport(0, 0, d.width, d.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrthof(0, static_cast<float>(d.width), static_cast<float>(d.height), 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

// Fills the layer with rings growing from the centre of the screen, as a won level shows them.
void queueFullLayer(SpriteBatchRenderer& r, const DeviceSetup& d) {
  r.clearLayer(-1);
  int rings = d.slots / d.segments;
  for (int i = 0; i < rings; ++i) {
    r.setColor(40 + 10 * i, 200, 255 - 10 * i, 255);
    r.addCircle(d.width * 0.5f, d.height * 0.5f, 0.0f, (i + 1) * (d.height / static_cast<float>(rings)),
                13 * (d.width / 480), false);
  }
}

void setVertexCounters(benchmark::State& state, long long verticesPerIteration) {
  state.counters["vertices/s"] = benchmark::Counter(static_cast<double>(verticesPerIteration),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_AddCircle(benchmark::State& state) {
  const DeviceSetup d = deviceFor(static_cast<int>(state.range(0)));
  tk::HeadlessContext context;
  if (!makeSurface(context, d, state)) return;
  auto r = makeRenderer(d);
  float diameter = 10.0f;
  for (auto _ : state) {
    if (r->getLayerCount(0) + d.segments > d.slots) r->clearLayer(-1);
    r->addCircle(240.0f, 160.0f, 0.0f, diameter, 13, false);
    diameter += 0.5f;
    benchmark::ClobberMemory();
  }
  setVertexCounters(state, 6LL * d.segments);
}
BENCHMARK(BM_AddCircle)->Arg(100)->Arg(200)->Arg(400);

// update's queueing and draw's drawLayers of a full layer, finished on the GPU.
void BM_QueueAndDrawFullLayer(benchmark::State& state) {
  const DeviceSetup d = deviceFor(static_cast<int>(state.range(0)));
  tk::HeadlessContext context;
  if (!makeSurface(context, d, state)) return;
  auto r = makeRenderer(d);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    queueFullLayer(*r, d);
    r->drawLayers(0, -1);
    glFinish();
  }
  setVertexCounters(state, 6LL * r->getLayerCount(0));
}
BENCHMARK(BM_QueueAndDrawFullLayer)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

// drawLayers alone of a full layer queued once.
void BM_DrawLayersFullLayer(benchmark::State& state) {
  const DeviceSetup d = deviceFor(static_cast<int>(state.range(0)));
  tk::HeadlessContext context;
  if (!makeSurface(context, d, state)) return;
  auto r = makeRenderer(d);
  queueFullLayer(*r, d);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    r->drawLayers(0, -1);
    glFinish();
  }
  setVertexCounters(state, 6LL * r->getLayerCount(0));
}
BENCHMARK(BM_DrawLayersFullLayer)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same prepared arrays drawn with the bare GL calls, state set up once.
void BM_BareDrawArraysFullLayer(benchmark::State& state) {
  const DeviceSetup d = deviceFor(static_cast<int>(state.range(0)));
  tk::HeadlessContext context;
  if (!makeSurface(context, d, state)) return;
  auto r = makeRenderer(d);
  queueFullLayer(*r, d);
  const GLsizei count = 6 * r->getLayerCount(0);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, r->getVertices());
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, r->getVertexColors());
  glTexCoordPointer(2, GL_FLOAT, 0, r->getTexCoords());
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, r->getSheet()->getTextureData().textureId);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glFinish();
  }
  setVertexCounters(state, count);
}
BENCHMARK(BM_BareDrawArraysFullLayer)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
