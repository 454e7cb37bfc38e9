/*
 * Implements Surface over a HeadlessContext: sizes come from the context, present only flushes GL,
 * and vertical sync and event polling do nothing. openHeadlessSurface returns null and writes a
 * message into error when the context cannot be made.
 */
#include "toolkit/HeadlessContext.h"
#include "toolkit/Surface.h"

#include <GLES/gl.h>

namespace tk {
namespace {

class HeadlessSurface : public Surface {
 public:
  HeadlessContext context;

  int pixelWidth() const override { return context.width(); }
  int pixelHeight() const override { return context.height(); }
  void present() override { glFlush(); }
  void readPixels(std::vector<unsigned char>& rgbaTopDown) const override { context.readPixels(rgbaTopDown); }
  void setVerticalSync(bool) override {}
  void pollEvents(SurfaceEvents&, int) override {}
  // Reports itself unpaced, since nothing here waits on a display.
  bool paced() const override { return false; }
};

}  // namespace

std::unique_ptr<Surface> openHeadlessSurface(int width, int height, std::string& error,
                                             const DriverLoaded& driverLoaded) {
  auto surface = std::make_unique<HeadlessSurface>();
  if (!surface->context.create(width, height, driverLoaded)) {
    error = "no offscreen OpenGL ES 1.1 surface of " + std::to_string(width) + " x " + std::to_string(height);
    return nullptr;
  }
  return surface;
}

}  // namespace tk
