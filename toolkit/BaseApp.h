#pragma once
// The application base: the hooks the toolkit calls on the one application object.
// Every hook has an empty default; an application overrides the ones it needs.
#include <string>

namespace tk {

// Hooks for recorded sound. The desktop build records nothing, so these are never called.
class BaseSoundInput {
 public:
  virtual ~BaseSoundInput() = default;
  virtual void audioIn(float* /*samples*/, int /*frames*/, int /*channels*/) {}
  virtual void audioInStarted() {}
  virtual void audioInStopped() {}
};

// Hooks for generated sound. The desktop build mixes only loaded sounds, so these are never called.
class BaseSoundOutput {
 public:
  virtual ~BaseSoundOutput() = default;
  virtual void audioOut(float* /*samples*/, int /*frames*/, int /*channels*/) {}
  virtual void audioOutStarted() {}
  virtual void audioOutStopped() {}
};

class BaseApp : public BaseSoundInput, public BaseSoundOutput {
 public:
  ~BaseApp() override = default;

  // The application's life: setup once at launch, update then draw once per frame, exit at the end.
  virtual void setup() {}
  virtual void update() {}
  virtual void draw() {}
  virtual void exit() {}

  // Keys and the pointer with no button held (windowed runs only).
  virtual void keyPressed(int /*key*/) {}
  virtual void keyReleased(int /*key*/) {}
  virtual void mouseMoved(int /*x*/, int /*y*/) {}
  virtual void mouseScrolled(float /*dx*/, float /*dy*/) {}

  // Touch 0 as a mouse: the toolkit calls these for the first touch.
  virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
  virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
  virtual void mouseReleased() {}
  virtual void mouseReleased(int /*x*/, int /*y*/, int /*button*/) {}

  // The desktop window (windowed runs only).
  virtual void windowResized(int /*width*/, int /*height*/) {}
  virtual void windowMoved(int /*x*/, int /*y*/) {}
  virtual void windowShown() {}
  virtual void windowHidden() {}
  virtual void windowEntered() {}
  virtual void windowLeft() {}
  virtual void fileDropped(const std::string& /*path*/) {}

  // The last position of touch 0, written by the toolkit before each mouse hook.
  int mouseX = 0;
  int mouseY = 0;
  int previousMouseX = 0;
  int previousMouseY = 0;
};

}  // namespace tk
