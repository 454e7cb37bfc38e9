#pragma once
// The one application window: the device screen the game draws on, its orientation and the
// retina flag. The device is a setting (--device, --screen-width); the window reports it.

namespace tk {

enum Orientation {
  OrientationPortrait = 1,
  OrientationPortraitUpsideDown = 2,
  OrientationLandscapeRight = 3,
  OrientationLandscapeLeft = 4,
};

class AppWindow {
 public:
  // With retina support on, sizes, drawing and touches count device pixels; off, points
  // (half the pixels on a retina screen).
  void enableRetina(bool on = true) { retina_ = on; }
  bool isRetinaEnabled() const { return retina_; }

  // Keeps the screen mode (1 = full screen); the size of the window follows the device.
  void setupOpenGL(int width, int height, int screenMode);
  int getScreenMode() const { return screenMode_; }

  // 1 or 2: portrait; 3 or 4: landscape. Other values leave the orientation as it is.
  void setOrientation(int orientation);
  int getOrientation() const { return orientation_; }
  bool isLandscape() const { return orientation_ == OrientationLandscapeRight || orientation_ == OrientationLandscapeLeft; }

  // The screen in the current orientation, in pixels (points with retina support off).
  int getWidth() const;
  int getHeight() const;

 private:
  bool retina_ = false;
  int screenMode_ = 0;
  int orientation_ = OrientationPortrait;
};

// Keeps `window` as the application window and sets up its OpenGL mode. The window must outlive
// the run (main holds it).
void setupOpenGLWindow(AppWindow* window, int width, int height, int screenMode);

// The application window: the one given to setupOpenGLWindow, or the toolkit's own before that.
AppWindow& appWindow();

// The screen width in the current orientation: the device's portrait width until the window is
// turned to landscape, its long side after.
int screenWidth();

}  // namespace tk
