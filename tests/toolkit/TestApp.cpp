// A small application on the toolkit, run as its own process by the process tests. It prints one
// line for each call the toolkit makes on it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/App.h"
#include "toolkit/AppWindow.h"
#include "toolkit/Graphics.h"
#include "toolkit/TouchApp.h"

namespace {

// Flushes after every line so that a process reading this one's output through a pipe gets each
// line as it is printed, not when the buffer fills or the program ends.
void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Queues mouse presses at window position (x, y), as a desktop would send them.
void pushClick(int x, int y, int clicks) {
  // A press and then a release at the same point; SDL_PushEvent puts each on the queue in that
  // order.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    // SDL's count of presses in a row: 2 makes the second pair read as a double click.
    event.button.clicks = static_cast<Uint8>(clicks);
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

struct LineApp : tk::TouchApp {
  // Counts update calls; exit() prints the total.
  long frames = 0;
  ~LineApp() override { say("destroyed"); }
  void setup() override {
    say("setup " + std::to_string(tk::screenWidth()));
    tk::registerTouchEvents(this);
    tk::alertsHandler().addListener(this);
    tk::appWindow().setOrientation(tk::OrientationLandscapeLeft);
    tk::setBackgroundColor(0, 0, 0);
    tk::setFrameRate(60);
    // Only when TESTAPP_PUSH_CLICKS is set: a single click and then a double click at (100, 50),
    // so touch lines appear without a real pointer.
    if (std::getenv("TESTAPP_PUSH_CLICKS")) {
      pushClick(100, 50, 1);
      pushClick(100, 50, 2);
    }
  }
  void update() override {
    // Post-increment: the test sees 0 only on the first call, so the line is printed once.
    if (frames++ == 0) say("first frame");
  }
  void exit() override { say("exit after " + std::to_string(frames) + " frames"); }
  void gotFocus() override { say("gotFocus"); }
  void lostFocus() override { say("lostFocus"); }
  void touchDown(tk::TouchEventArgs& t) override { touch("down", t); }
  void touchMoved(tk::TouchEventArgs& t) override { touch("move", t); }
  void touchUp(tk::TouchEventArgs& t) override { touch("up", t); }
  void touchDoubleTap(tk::TouchEventArgs& t) override { touch("doubletap", t); }
  void touchCancelled(tk::TouchEventArgs& t) override { touch("cancel", t); }
  void touch(const char* what, const tk::TouchEventArgs& t) {
    // Coordinates are truncated toward zero, so a touch at 99.7 prints as 99.
    say(std::string(what) + " " + std::to_string(static_cast<int>(t.x)) + " " + std::to_string(static_cast<int>(t.y)));
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Settings come from the arguments and from the environment through getenv; a bad one prints its
  // error and exits with 2, which a caller can tell apart from a normal 0.
  platform::SettingsResult parsed = platform::parseSettings(std::vector<std::string>(argv + 1, argv + argc),
                                                            [](const char* name) { return std::getenv(name); });
  if (!parsed.ok) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  // Set after parsing, so this name replaces any name given on the command line.
  parsed.settings.applicationName = "toolkit-testapp";
  platform::setSettings(parsed.settings);
  tk::AppWindow window;
  window.enableRetina();
  tk::setupOpenGLWindow(&window, 480, 320, 1);
  // Handed over as a raw new; the "destroyed" line shows whether and when the toolkit deletes it.
  tk::runApp(new LineApp);
  return 0;
}
