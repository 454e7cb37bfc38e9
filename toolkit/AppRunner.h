#pragma once
// One run of an application on the device screen: launch, frames, touches, lifecycle and the
// normal end. runApp drives it for the process; tests drive it directly, frame by frame.
//
// Frames are numbered from 0. In each tick the script's events for that frame are delivered, the
// main queue is drained, and, while the application is active, one frame runs: update, then under
// the rendering lock the screen is cleared to the background colour with a pixel projection
// (origin at the top left of the current orientation), draw, and present. Screenshots are taken
// just before present.
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "toolkit/BaseApp.h"
#include "toolkit/Script.h"
#include "toolkit/Surface.h"

namespace tk {

struct RunOptions {
  int screenWidth = 640;   // the device's portrait width
  bool headless = true;
  long frames = -1;        // end after this many frames; -1: run until the end is asked for
  std::vector<ScriptEvent> script;
  std::vector<platform::Screenshot> screenshots;
  // Headless: a frame that no screenshot takes makes all its drawing calls, but it is not cleared
  // and its draws are given no vertices (DrawCalls.h), so that the renderer does next to nothing.
  // The pictures read are the same.
  bool fillShotsOnly = false;
  std::string dataDir;     // the bundle; empty: the built-in one
  std::string title;       // the window's title
  std::function<void()> prefetch;  // started once the surface's driver is loaded (see prefetchAtLaunch)
  // The process ends right after this run: an offscreen surface is then not closed at the end but
  // left for the process's end to free, which is quicker than closing the driver's context.
  bool endsProcess = false;

  // The options of this process (the script is not read here: see loadScript).
  static RunOptions fromSettings(const platform::Settings& settings);
};

class AppRunner : private SurfaceEvents {
 public:
  explicit AppRunner(const RunOptions& options);
  ~AppRunner() override;  // ends the run as finish() does, if it has not ended

  // Makes the surface (a window or an offscreen one). False with the reason in `error`.
  bool open(std::string& error);

  // Keeps `app` in the run's shared owner until finish() deletes it.
  void adopt(BaseApp* app);
  // Launches the adopted object: data path, portrait orientation, the surface (the prefetch
  // starting once its driver is loaded), the toolkit's own touch binding, setup (after which
  // unused prefetched assets are dropped), and becoming active. False (the object still owned)
  // when no surface can be made.
  bool launch(std::string& error);
  bool launch(BaseApp* app, std::string& error) {
    adopt(app);
    return launch(error);
  }

  // One tick as described above. False once the run should end.
  bool tick();
  // Ticks until the run should end; a window's frames follow the frame timer.
  void runToEnd();

  // The normal end: the application's exit(), the exit event, then the object is deleted; then the
  // sound device and the surface are closed (an offscreen one is kept when the run ends the
  // process). Runs once.
  void finish();

  // Lifecycle: become-active starts the frames, then gotFocus; resign-active stops them, then lostFocus.
  void becomeActive();
  void resignActive();
  void memoryWarning();
  // A touch at (x, y) in pixels of the current orientation. A cancel is followed by the touch's up.
  void deliverTouch(TouchEventArgs::Type type, float x, float y, int id);
  // Asks the run to end after the current tick (window closed, a signal, a script's quit).
  void requestEnd() { endRequested_ = true; }

  // Says on standard error which screenshots were not written (their frame was never reached, or the
  // file could not be written, as writePng said then). True when there was one.
  bool reportMissedScreenshots(const std::string& title) const;

  bool isActive() const { return active_; }
  bool isLaunched() const { return launched_; }
  long frameNumber() const { return tick_; }
  BaseApp* app() const { return app_.get(); }
  Surface* surface() const { return surface_.get(); }
  void readPixels(std::vector<unsigned char>& rgbaTopDown) const;

 private:
  bool open(std::string& error, const DriverLoaded& driverLoaded);
  void touch(TouchEventArgs::Type type, float x, float y, int id) override;
  void focus(bool gained) override;
  void quit() override { requestEnd(); }
  BaseApp* hooks() override { return app_.get(); }

  void deliverScript();
  void frame();
  void takeScreenshots();
  bool shotAt(long tick) const;
  bool lostFocusAt(long tick) const;
  void drawFrame(bool filled);
  void waitForNextFrame();
  bool shouldEnd() const;

  RunOptions options_;
  std::unique_ptr<Surface> surface_;
  std::shared_ptr<BaseApp> app_;
  std::mutex renderingLock_;
  std::set<int> touchesDown_;
  std::size_t nextScript_ = 0;
  bool screenshotFailed_ = false;  // a screenshot's file could not be written
  long tick_ = 0;
  double nextFrameAt_ = 0.0;  // seconds on the steady clock
  bool verticalSync_ = false;
  bool launched_ = false;
  bool active_ = false;
  bool endRequested_ = false;
  bool finished_ = false;
};

// The start of every frame on a surface of these device pixels: cleared to the background colour,
// then a pixel projection with the origin at the top left of the current orientation.
void clearAndProject(int pixelWidth, int pixelHeight);
// The projection alone.
void projectPixels(int pixelWidth, int pixelHeight);

// True once SIGINT or SIGTERM has arrived (after installEndSignals).
bool endSignalled();
// Turns SIGINT and SIGTERM into a normal end of the run.
void installEndSignals();

}  // namespace tk
