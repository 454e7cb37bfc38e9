/*
 * Each callback appends one line to a log vector owned by the test, so a test can compare the
 * whole call sequence with one expected list. The vector is held by reference and must outlive the
 * app, since even the destructor writes to it. setup() subscribes the app to alerts and, unless
 * told not to, to touch events. Touch lines therefore appear only after setup has run.
 */
#pragma once
// A small touch application that writes down every call the toolkit makes on it.
#include <string>
#include <vector>

#include "toolkit/AlertsHandler.h"
#include "toolkit/TouchApp.h"
#include "toolkit/Utils.h"

struct RecordingApp : tk::TouchApp {
  std::vector<std::string>& log;
  // When false, setup leaves touch binding to whoever created the app.
  bool bindOwnTouches;

  explicit RecordingApp(std::vector<std::string>& log_, bool bindOwnTouches_ = true)
      : log(log_), bindOwnTouches(bindOwnTouches_) {}
  ~RecordingApp() override { log.push_back("destroyed"); }

  void setup() override {
    log.push_back("setup");
    if (bindOwnTouches) tk::registerTouchEvents(this);
    tk::alertsHandler().addListener(this);
  }
  void update() override { log.push_back("update"); }
  void draw() override { log.push_back("draw"); }
  void exit() override { log.push_back("exit"); }
  void lostFocus() override { log.push_back("lostFocus"); }
  void gotFocus() override { log.push_back("gotFocus"); }
  void gotMemoryWarning() override { log.push_back("gotMemoryWarning"); }

  void touchDown(tk::TouchEventArgs& t) override { record("down", t); }
  void touchMoved(tk::TouchEventArgs& t) override { record("move", t); }
  void touchUp(tk::TouchEventArgs& t) override { record("up", t); }
  void touchDoubleTap(tk::TouchEventArgs& t) override { record("doubletap", t); }
  void touchCancelled(tk::TouchEventArgs& t) override { record("cancel", t); }

  // The mouse hooks log coordinates only, without the button.
  void mousePressed(int x, int y, int) override { log.push_back("mousePressed " + tk::toString(x) + " " + tk::toString(y)); }
  void mouseDragged(int x, int y, int) override { log.push_back("mouseDragged " + tk::toString(x) + " " + tk::toString(y)); }
  void mouseReleased(int x, int y, int) override { log.push_back("mouseReleased " + tk::toString(x) + " " + tk::toString(y)); }

  // Produces lines of the form "down x y id".
  void record(const char* what, const tk::TouchEventArgs& t) {
    log.push_back(std::string(what) + " " + tk::toString(t.x) + " " + tk::toString(t.y) + " " + tk::toString(t.id));
  }
};
