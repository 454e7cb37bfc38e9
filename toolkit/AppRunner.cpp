#include "toolkit/AppRunner.h"

#include <GLES/gl.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/Folders.h"
#include "platform/MainQueue.h"
#include "platform/WorkQueue.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DataPath.h"
#include "toolkit/DeviceScreen.h"
#include "toolkit/DrawCalls.h"
#include "toolkit/GraphicsState.h"
#include "toolkit/Image.h"
#include "toolkit/Screenshot.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TouchApp.h"
#include "toolkit/TrueTypeFont.h"

#ifndef TK_DEFAULT_DATA_DIR
#define TK_DEFAULT_DATA_DIR "data"
#endif

namespace tk {
namespace {

volatile std::sig_atomic_t endSignal = 0;

void onEndSignal(int) { endSignal = 1; }

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Device pixels per unit of the coordinates the application sees (1 with retina support on).
int pixelsPerUnit() { return appWindow().isRetinaEnabled() ? 1 : deviceScreen().retinaFactor; }

TouchEvent& eventFor(TouchEventArgs::Type type) {
  CoreEvents& e = events();
  switch (type) {
    case TouchEventArgs::down: return e.touchDown;
    case TouchEventArgs::up: return e.touchUp;
    case TouchEventArgs::move: return e.touchMoved;
    case TouchEventArgs::doubleTap: return e.touchDoubleTap;
    case TouchEventArgs::cancel: break;
  }
  return e.touchCancelled;
}

// The offscreen surface of a run that ends the process: freed with the process, not before.
std::unique_ptr<Surface>& keptUntilProcessEnd() {
  static auto* kept = new std::unique_ptr<Surface>;
  return *kept;
}

// Assets decoded ahead for a setup that did not use them (or never ran).
void dropPrefetchedAssets() {
  Image::dropPrefetched();
  TrueTypeFont::dropPrefetched();
  SoundPlayer::dropPrefetched();
}

}  // namespace

bool endSignalled() { return endSignal != 0; }

void installEndSignals() {
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

RunOptions RunOptions::fromSettings(const platform::Settings& settings) {
  RunOptions options;
  options.screenWidth = settings.screenWidth;
  options.headless = settings.headless;
  options.frames = settings.frames;
  options.screenshots = settings.screenshots;
  options.fillShotsOnly = settings.headless && settings.fillShotsOnly;
  options.dataDir = settings.dataDir;
  options.title = settings.applicationName;
  return options;
}

AppRunner::AppRunner(const RunOptions& options) : options_(options) {}

AppRunner::~AppRunner() { finish(); }

bool AppRunner::open(std::string& error) { return open(error, nullptr); }

bool AppRunner::open(std::string& error, const DriverLoaded& driverLoaded) {
  if (surface_) return true;
  // A headless run needs no sound hardware: it mixes into OpenAL Soft's null device unless the
  // environment already chose a backend (a test capturing the mix picks the wave writer).
  if (options_.headless) setenv("ALSOFT_DRIVERS", "null", 0);
  const DeviceScreen screen = deviceScreenFor(options_.screenWidth);
  setDeviceScreen(screen);
  graphicsState() = GraphicsState();
  surface_ = options_.headless
                 ? openHeadlessSurface(screen.landscapeWidth, screen.landscapeHeight, error, driverLoaded)
                 : openDesktopWindow(screen.landscapeWidth, screen.landscapeHeight, options_.title, error,
                                     driverLoaded);
  if (!surface_) return false;
  glViewport(0, 0, surface_->pixelWidth(), surface_->pixelHeight());
  return true;
}

void AppRunner::adopt(BaseApp* app) {
  if (!app_ && !finished_) app_.reset(app);
}

bool AppRunner::launch(std::string& error) {
  if (launched_ || !app_) return launched_;
  const std::string bundle = options_.dataDir.empty() ? std::string(TK_DEFAULT_DATA_DIR) : options_.dataDir;
  setDataPathRoot(platform::absolutePath(bundle));
  appWindow().setOrientation(OrientationPortrait);
  // The prefetch starts once the driver is loaded: decoding while the driver loads slows its
  // loading more than it gains. It then runs while the context is made and setup begins.
  if (!open(error, options_.prefetch)) {
    dropPrefetchedAssets();
    return false;
  }
  if (auto* touchApp = dynamic_cast<TouchApp*>(app_.get())) registerTouchEvents<TouchApp>(touchApp);
  deferSoundDevice();
  app_->setup();
  dropPrefetchedAssets();
  launched_ = true;
  becomeActive();
  return true;
}

void AppRunner::becomeActive() {
  if (!launched_ || active_ || finished_) return;
  active_ = true;
  nextFrameAt_ = secondsNow();
  alertsHandler().gotFocus();
}

void AppRunner::resignActive() {
  if (!active_) return;
  active_ = false;
  alertsHandler().lostFocus();
}

void AppRunner::memoryWarning() {
  if (launched_ && !finished_) alertsHandler().gotMemoryWarning();
}

void AppRunner::focus(bool gained) {
  if (gained)
    becomeActive();
  else
    resignActive();
}

// Device pixels of the landscape screen to the coordinates of the current orientation.
void AppRunner::touch(TouchEventArgs::Type type, float x, float y, int id) {
  const float unit = static_cast<float>(pixelsPerUnit());
  const float ux = x / unit, uy = y / unit;
  if (appWindow().isLandscape()) {
    deliverTouch(type, ux, uy, id);
  } else {
    const float longSide = static_cast<float>(deviceScreen().landscapeWidth) / unit;
    deliverTouch(type, uy, longSide - ux, id);
  }
}

void AppRunner::deliverTouch(TouchEventArgs::Type type, float x, float y, int id) {
  if (!app_ || !launched_ || finished_) return;
  if (type == TouchEventArgs::down) touchesDown_.insert(id);
  TouchEventArgs args;
  args.type = type;
  args.id = id;
  args.x = x;
  args.y = y;
  args.numTouches = static_cast<int>(touchesDown_.size());
  eventFor(type).notify(this, args);

  if (id == 0 && type != TouchEventArgs::doubleTap && type != TouchEventArgs::cancel) {
    BaseApp& app = *app_;
    app.previousMouseX = app.mouseX;
    app.previousMouseY = app.mouseY;
    app.mouseX = static_cast<int>(x);
    app.mouseY = static_cast<int>(y);
    if (type == TouchEventArgs::down) app.mousePressed(app.mouseX, app.mouseY, 0);
    if (type == TouchEventArgs::move) app.mouseDragged(app.mouseX, app.mouseY, 0);
    if (type == TouchEventArgs::up) {
      app.mouseReleased(app.mouseX, app.mouseY, 0);
      app.mouseReleased();
    }
  }
  if (type == TouchEventArgs::up) touchesDown_.erase(id);
  if (type == TouchEventArgs::cancel) deliverTouch(TouchEventArgs::up, x, y, id);
}

void AppRunner::deliverScript() {
  const std::vector<ScriptEvent>& script = options_.script;
  while (nextScript_ < script.size() && script[nextScript_].frame <= tick_ && !shouldEnd()) {
    const ScriptEvent& e = script[nextScript_++];
    if (e.frame < tick_) continue;  // a frame already gone (events are kept in file order)
    switch (e.kind) {
      case ScriptEvent::down: deliverTouch(TouchEventArgs::down, e.x, e.y, e.id); break;
      case ScriptEvent::move: deliverTouch(TouchEventArgs::move, e.x, e.y, e.id); break;
      case ScriptEvent::up: deliverTouch(TouchEventArgs::up, e.x, e.y, e.id); break;
      case ScriptEvent::doubleTap: deliverTouch(TouchEventArgs::doubleTap, e.x, e.y, e.id); break;
      case ScriptEvent::cancel: deliverTouch(TouchEventArgs::cancel, e.x, e.y, e.id); break;
      case ScriptEvent::lostFocus: resignActive(); break;
      case ScriptEvent::gotFocus: becomeActive(); break;
      case ScriptEvent::memoryWarning: memoryWarning(); break;
      case ScriptEvent::quit: requestEnd(); break;
    }
  }
}

bool AppRunner::shouldEnd() const {
  return !launched_ || finished_ || endRequested_ || endSignalled() ||
         (options_.frames >= 0 && tick_ >= options_.frames);
}

bool AppRunner::tick() {
  if (shouldEnd()) return false;
  if (tick_ > 0) openDeferredSounds();  // the first frame has been shown
  surface_->pollEvents(*this, 0);
  deliverScript();
  if (shouldEnd()) return false;
  platform::drainMainQueue();
  if (active_)
    frame();
  else
    takeScreenshots();
  ++tick_;
  return !shouldEnd();
}

void AppRunner::frame() {
  app_->update();
  std::lock_guard<std::mutex> lock(renderingLock_);
  drawFrame(!options_.fillShotsOnly || shotAt(tick_) || lostFocusAt(tick_ + 1));
  takeScreenshots();
  if (graphicsState().verticalSync != verticalSync_) {
    verticalSync_ = graphicsState().verticalSync;
    surface_->setVerticalSync(verticalSync_);
  }
  surface_->present();
}

void clearAndProject(int pixelWidth, int pixelHeight) {
  const int* bg = graphicsState().background;
  glClearColor(bg[0] / 255.0f, bg[1] / 255.0f, bg[2] / 255.0f, bg[3] / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  projectPixels(pixelWidth, pixelHeight);
}

void projectPixels(int pixelWidth, int pixelHeight) {
  glViewport(0, 0, pixelWidth, pixelHeight);
  const float unit = static_cast<float>(pixelsPerUnit());
  const float longSide = static_cast<float>(deviceScreen().landscapeWidth) / unit;
  const float shortSide = static_cast<float>(deviceScreen().landscapeHeight) / unit;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrthof(0.0f, longSide, shortSide, 0.0f, -1.0f, 1.0f);
  if (!appWindow().isLandscape()) {
    // Portrait on a screen held in landscape: portrait x runs down the screen, y from right to left.
    glTranslatef(longSide, 0.0f, 0.0f);
    glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

bool AppRunner::shotAt(long tick) const {
  for (const platform::Screenshot& shot : options_.screenshots)
    if (shot.frame == tick) return true;
  return false;
}

// The frame before the script makes the run inactive stays on the surface, and the screenshots
// taken while inactive read it.
bool AppRunner::lostFocusAt(long tick) const {
  for (std::size_t i = nextScript_; i < options_.script.size(); ++i) {
    const ScriptEvent& e = options_.script[i];
    if (e.frame > tick) break;
    if (e.frame == tick && e.kind == ScriptEvent::lostFocus) return true;
  }
  return false;
}

// A frame nobody reads runs all its drawing code, but it is not cleared and its draw calls shade
// no vertices.
void AppRunner::drawFrame(bool filled) {
  if (filled)
    clearAndProject(surface_->pixelWidth(), surface_->pixelHeight());
  else
    projectPixels(surface_->pixelWidth(), surface_->pixelHeight());
  dropDrawnVertices(!filled);
  app_->draw();
  dropDrawnVertices(false);
}

void AppRunner::takeScreenshots() {
  std::vector<unsigned char> pixels;
  for (const platform::Screenshot& shot : options_.screenshots) {
    if (shot.frame != tick_) continue;
    if (pixels.empty()) readPixels(pixels);
    if (!writePng(shot.file, pixels, surface_->pixelWidth(), surface_->pixelHeight())) screenshotFailed_ = true;
  }
}

bool AppRunner::reportMissedScreenshots(const std::string& title) const {
  bool missed = screenshotFailed_;  // writePng has said why
  for (const platform::Screenshot& shot : options_.screenshots) {
    if (shot.frame < tick_) continue;  // its frame came: written or said to have failed
    std::fprintf(stderr, "%s: no screenshot %s: the run ended after %ld frames, before frame %ld.\n", title.c_str(),
                 shot.file.c_str(), tick_, shot.frame);
    missed = true;
  }
  return missed;
}

void AppRunner::waitForNextFrame() {
  if (!surface_ || !surface_->paced()) return;
  const double period = 1.0 / graphicsState().frameRate;
  double now = secondsNow();
  while (now < nextFrameAt_ && !shouldEnd()) {
    surface_->pollEvents(*this, static_cast<int>(std::ceil((nextFrameAt_ - now) * 1000.0)));
    now = secondsNow();
  }
  nextFrameAt_ += period;
  if (nextFrameAt_ < now) nextFrameAt_ = now + period;  // a late frame is not made up for
}

void AppRunner::runToEnd() {
  while (!shouldEnd()) {
    waitForNextFrame();
    if (!tick()) break;
  }
}

void AppRunner::readPixels(std::vector<unsigned char>& rgbaTopDown) const {
  if (surface_)
    surface_->readPixels(rgbaTopDown);
  else
    rgbaTopDown.clear();
}

void AppRunner::finish() {
  if (finished_) return;
  finished_ = true;
  active_ = false;
  if (launched_ && app_) {
    app_->exit();
    platform::settleBackgroundWork();  // the completions of the exit's saves still run
  }
  events().exit.notify(this);
  if (app_) unregisterTouchEvents(app_.get());
  alertsHandler().clear();
  app_.reset();  // deletes the object when the run holds its last owner
  closeSoundDevice();
  if (options_.headless && options_.endsProcess)
    keptUntilProcessEnd() = std::move(surface_);
  else
    surface_.reset();
}

}  // namespace tk
