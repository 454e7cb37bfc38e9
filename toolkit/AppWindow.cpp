/*
 * Answers the application window's size from the device screen and the current orientation, and
 * keeps the window given to setupOpenGLWindow so that appWindow returns it in place of a built-in
 * one.
 */
#include "toolkit/AppWindow.h"

#include "toolkit/DeviceScreen.h"

namespace tk {
namespace {

AppWindow*& keptWindow() {
  static AppWindow* window = nullptr;
  return window;
}

// With retina support off, pixels become points by integer division by the retina factor: 1536
// pixels at factor 2 give 768 points.
int pointsFor(const AppWindow& window, int pixels) {
  return window.isRetinaEnabled() ? pixels : pixels / deviceScreen().retinaFactor;
}

}  // namespace

void AppWindow::setupOpenGL(int /*width*/, int /*height*/, int screenMode) {
  screenMode_ = screenMode;
}

void AppWindow::setOrientation(int orientation) {
  if (orientation >= OrientationPortrait && orientation <= OrientationLandscapeLeft) orientation_ = orientation;
}

// In portrait the landscape short side becomes the width.
int AppWindow::getWidth() const {
  const DeviceScreen& screen = deviceScreen();
  return pointsFor(*this, isLandscape() ? screen.landscapeWidth : screen.landscapeHeight);
}

int AppWindow::getHeight() const {
  const DeviceScreen& screen = deviceScreen();
  return pointsFor(*this, isLandscape() ? screen.landscapeHeight : screen.landscapeWidth);
}

void setupOpenGLWindow(AppWindow* window, int width, int height, int screenMode) {
  if (!window) return;
  keptWindow() = window;
  window->setupOpenGL(width, height, screenMode);
}

AppWindow& appWindow() {
  static AppWindow ownWindow;
  return keptWindow() ? *keptWindow() : ownWindow;
}

int screenWidth() { return appWindow().getWidth(); }

}  // namespace tk
