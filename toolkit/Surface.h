#pragma once
// What a run draws on: a desktop window or an offscreen surface (the toolkit's own use).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Events.h"

namespace tk {

class BaseApp;

// What a surface reports from the desktop. Touch positions are device pixels of the landscape screen.
class SurfaceEvents {
 public:
  virtual ~SurfaceEvents() = default;
  virtual void touch(TouchEventArgs::Type type, float x, float y, int id) = 0;
  virtual void focus(bool gained) = 0;
  virtual void quit() = 0;
  virtual BaseApp* hooks() = 0;  // the application for key, pointer and window hooks; may be null
};

class Surface {
 public:
  virtual ~Surface() = default;
  // The drawable in pixels (smaller than the device when a window is shown scaled down).
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  virtual void present() = 0;
  virtual void readPixels(std::vector<unsigned char>& rgbaTopDown) const = 0;
  virtual void setVerticalSync(bool on) = 0;
  // Hands every waiting desktop event to `sink`, waiting up to timeoutMs for the first one.
  virtual void pollEvents(SurfaceEvents& sink, int timeoutMs) = 0;
  // True when frames follow the frame timer; false when they run as fast as they can.
  virtual bool paced() const = 0;
};

// Called by the openers below once the graphics driver is loaded, before its context is made.
using DriverLoaded = std::function<void()>;

// An offscreen surface of the device's landscape size. Null, with a message in `error`, on failure.
std::unique_ptr<Surface> openHeadlessSurface(int width, int height, std::string& error,
                                             const DriverLoaded& driverLoaded = nullptr);

// A desktop window showing the device's landscape screen, scaled down when the desktop is smaller.
// Null, with a message in `error`, when there is no display or no OpenGL ES 1.1.
std::unique_ptr<Surface> openDesktopWindow(int width, int height, const std::string& title, std::string& error,
                                           const DriverLoaded& driverLoaded = nullptr);

}  // namespace tk
