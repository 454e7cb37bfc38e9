#include <SDL.h>
#include <GLES/gl.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "toolkit/BaseApp.h"
#include "toolkit/Surface.h"

namespace tk {
namespace {

// A window showing the device screen. When the desktop is smaller than the device, the window is
// shown scaled down and every pointer position is mapped back to device pixels.
class DesktopWindow : public Surface {
 public:
  ~DesktopWindow() override {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool open(int width, int height, const std::string& title, std::string& error);

  int pixelWidth() const override {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
  }
  int pixelHeight() const override {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
  }
  void present() override { SDL_GL_SwapWindow(window_); }
  void readPixels(std::vector<unsigned char>& rgbaTopDown) const override;
  void setVerticalSync(bool on) override { SDL_GL_SetSwapInterval(on ? 1 : 0); }
  void pollEvents(SurfaceEvents& sink, int timeoutMs) override;
  bool paced() const override { return true; }

 private:
  void handle(const SDL_Event& event, SurfaceEvents& sink);
  void handleWindow(const SDL_WindowEvent& event, SurfaceEvents& sink);
  void handleMouse(const SDL_Event& event, SurfaceEvents& sink);
  void handleFinger(const SDL_TouchFingerEvent& event, SurfaceEvents& sink);
  int freeTouchId() const;

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  float toDevice_ = 1.0f;  // device pixels per window coordinate
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to touch ids
};

bool DesktopWindow::open(int width, int height, const std::string& title, std::string& error) {
  deviceWidth_ = width;
  deviceHeight_ = height;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  videoStarted_ = true;
  // SDL falls back to drivers that draw where nobody sees it; a window needs a real display,
  // unless SDL_VIDEODRIVER asks for such a driver by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool unseen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                                 std::strcmp(driver, "evdev") == 0);
  if (unseen && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display to open a window on";
    return false;
  }
  // The ES profile and its version must be chosen before the window is made.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  SDL_Rect desk{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &desk) != 0) desk = SDL_Rect{0, 0, width, height};
  const float fit = std::min({1.0f, static_cast<float>(desk.w) / width, static_cast<float>(desk.h) / height});
  const int shownWidth = std::max(1, static_cast<int>(width * fit));
  const int shownHeight = std::max(1, static_cast<int>(height * fit));
  toDevice_ = static_cast<float>(width) / shownWidth;

  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shownWidth, shownHeight,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window_) {
    error = std::string("the window could not be made (") + SDL_GetError() + ")";
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  const char* version = context_ ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
  if (!version || std::strstr(version, "OpenGL ES") == nullptr) {
    error = std::string("no OpenGL ES 1.1 context for the window (") + SDL_GetError() + ")";
    return false;
  }
  return true;
}

void DesktopWindow::readPixels(std::vector<unsigned char>& rgbaTopDown) const {
  const int w = pixelWidth(), h = pixelHeight();
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<unsigned char> bottomUp(row * static_cast<std::size_t>(h));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  rgbaTopDown.resize(bottomUp.size());
  for (int y = 0; y < h; ++y)
    std::memcpy(&rgbaTopDown[static_cast<std::size_t>(y) * row], &bottomUp[static_cast<std::size_t>(h - 1 - y) * row], row);
}

void DesktopWindow::pollEvents(SurfaceEvents& sink, int timeoutMs) {
  SDL_Event event;
  if (timeoutMs > 0) {
    if (!SDL_WaitEventTimeout(&event, timeoutMs)) return;
    handle(event, sink);
  }
  while (SDL_PollEvent(&event)) handle(event, sink);
}

void DesktopWindow::handle(const SDL_Event& event, SurfaceEvents& sink) {
  BaseApp* app = sink.hooks();
  switch (event.type) {
    case SDL_QUIT: sink.quit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window, sink); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event, sink); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event.tfinger, sink); break;
    case SDL_KEYDOWN: if (app) app->keyPressed(event.key.keysym.sym); break;
    case SDL_KEYUP: if (app) app->keyReleased(event.key.keysym.sym); break;
    case SDL_MOUSEWHEEL:
      if (app && event.wheel.which != SDL_TOUCH_MOUSEID) app->mouseScrolled(event.wheel.preciseX, event.wheel.preciseY);
      break;
    case SDL_DROPFILE:
      if (app && event.drop.file) app->fileDropped(event.drop.file);
      SDL_free(event.drop.file);
      break;
    default: break;
  }
}

void DesktopWindow::handleWindow(const SDL_WindowEvent& event, SurfaceEvents& sink) {
  BaseApp* app = sink.hooks();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: sink.focus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: sink.focus(true); break;
    case SDL_WINDOWEVENT_CLOSE: sink.quit(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: if (app) app->windowResized(event.data1, event.data2); break;
    case SDL_WINDOWEVENT_MOVED: if (app) app->windowMoved(event.data1, event.data2); break;
    case SDL_WINDOWEVENT_SHOWN: if (app) app->windowShown(); break;
    case SDL_WINDOWEVENT_HIDDEN: if (app) app->windowHidden(); break;
    case SDL_WINDOWEVENT_ENTER: if (app) app->windowEntered(); break;
    case SDL_WINDOWEVENT_LEAVE: if (app) app->windowLeft(); break;
    default: break;
  }
}

// The mouse is touch 0. SDL also reports every finger as a mouse: those copies are skipped, since
// the finger events carry each contact once.
void DesktopWindow::handleMouse(const SDL_Event& event, SurfaceEvents& sink) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    const float x = event.motion.x * toDevice_, y = event.motion.y * toDevice_;
    if (mouseDown_) {
      sink.touch(TouchEventArgs::move, x, y, 0);
    } else if (BaseApp* app = sink.hooks()) {
      app->mouseMoved(static_cast<int>(x), static_cast<int>(y));
    }
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID) return;
  const float x = button.x * toDevice_, y = button.y * toDevice_;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (mouseDown_) return;  // a second button while one is held is the same touch
    mouseDown_ = true;
    if (button.clicks == 2) sink.touch(TouchEventArgs::doubleTap, x, y, 0);
    sink.touch(TouchEventArgs::down, x, y, 0);
  } else if (mouseDown_ && (SDL_GetMouseState(nullptr, nullptr) == 0)) {
    mouseDown_ = false;
    sink.touch(TouchEventArgs::up, x, y, 0);
  }
}

int DesktopWindow::freeTouchId() const {
  for (int id = 0;; ++id) {
    if (id == 0 && mouseDown_) continue;
    bool used = false;
    for (const auto& finger : fingers_) used = used || finger.second == id;
    if (!used) return id;
  }
}

void DesktopWindow::handleFinger(const SDL_TouchFingerEvent& event, SurfaceEvents& sink) {
  const float x = event.x * deviceWidth_, y = event.y * deviceHeight_;
  auto known = fingers_.find(event.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    if (known != fingers_.end()) return;
    const int id = freeTouchId();
    fingers_[event.fingerId] = id;
    sink.touch(TouchEventArgs::down, x, y, id);
    return;
  }
  if (known == fingers_.end()) return;
  const int id = known->second;
  if (event.type == SDL_FINGERUP) {
    fingers_.erase(known);
    sink.touch(TouchEventArgs::up, x, y, id);
  } else {
    sink.touch(TouchEventArgs::move, x, y, id);
  }
}

}  // namespace

std::unique_ptr<Surface> openDesktopWindow(int width, int height, const std::string& title, std::string& error) {
  auto window = std::make_unique<DesktopWindow>();
  if (!window->open(width, height, title, error)) return nullptr;
  return window;
}

}  // namespace tk
