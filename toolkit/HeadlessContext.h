#pragma once
// An offscreen OpenGL ES 1.1 surface: the game's frames drawn with no window and no display.
#include <functional>
#include <vector>

namespace tk {

class HeadlessContext {
 public:
  HeadlessContext() = default;
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;
  ~HeadlessContext();

  // Makes a width x height pbuffer with an OpenGL ES 1.1 context and makes it current.
  // False (with one line on standard error) when no such surface can be made. driverLoaded, if
  // given, is called as soon as the display's driver is loaded, before the context is made.
  bool create(int width, int height, const std::function<void()>& driverLoaded = nullptr);
  void destroy();

  int width() const { return width_; }
  int height() const { return height_; }

  // The surface's pixels as RGBA bytes, top row first.
  void readPixels(std::vector<unsigned char>& rgbaTopDown) const;

 private:
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tk
