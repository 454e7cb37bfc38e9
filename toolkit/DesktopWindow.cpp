#include <SDL.h>
#include <dlfcn.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "toolkit/BaseApp.h"
#include "toolkit/HeadlessContext.h"
#include "toolkit/Surface.h"

namespace tk {
namespace {

// SDL is loaded when a window is first asked for: a headless run never loads it, nor the forty
// libraries it brings along (X11, Wayland, the sound servers' clients, D-Bus, ...).
#define TK_SDL_CALLS(X)                                                                                 \
  X(CreateRGBSurfaceWithFormat) X(CreateWindow) X(DestroyWindow) X(FillRects) X(FreeSurface)               \
  X(GetCurrentVideoDriver) X(GetDisplayUsableBounds) X(GetError) X(GetMouseState) X(GetWindowBordersSize)  \
  X(GetWindowSize) X(GetWindowSurface) X(InitSubSystem) X(LockSurface) X(MapRGB) X(PollEvent)              \
  X(QuitSubSystem) X(SetHint) X(SetHintWithPriority) X(SetSurfaceBlendMode) X(SetWindowMinimumSize)       \
  X(SetWindowPosition) X(SetWindowSize) X(UnlockSurface) X(UpdateWindowSurface) X(WaitEventTimeout)       \
  X(free) X(UpperBlit) X(UpperBlitScaled)

struct SdlCalls {
#define TK_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  TK_SDL_CALLS(TK_SDL_MEMBER)
#undef TK_SDL_MEMBER
};

SdlCalls sdl;

bool loadSdl(std::string& error) {
  static bool loaded = false;
  if (loaded) return true;
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    error = std::string("no window without SDL2 (") + (why ? why : "libSDL2-2.0.so.0") + ")";
    return false;
  }
  bool complete = true;
#define TK_SDL_LOAD(name)                                                                 \
  sdl.name = reinterpret_cast<decltype(&::SDL_##name)>(dlsym(library, "SDL_" #name)); \
  complete = complete && sdl.name;
  TK_SDL_CALLS(TK_SDL_LOAD)
#undef TK_SDL_LOAD
  if (!complete) {
    error = "no window: this SDL2 lacks calls the window needs";
    return false;
  }
  loaded = true;
  return true;
}

// A window showing the device screen. The frames are drawn offscreen at the device's own size, as in
// a headless run, and each finished frame is copied into the window's framebuffer, which SDL hands
// to the display through shared memory where it can (a GL window without a GPU driver pushes every
// frame through the display's socket instead). Whatever size the window has (scaled down to fit
// the desktop, or resized by the window manager), the picture fills it and every pointer position
// is mapped back to device pixels the same way.
class DesktopWindow : public Surface {
 public:
  ~DesktopWindow() override {
    if (frame_) sdl.FreeSurface(frame_);
    context_.destroy();
    if (window_) sdl.DestroyWindow(window_);
    if (videoStarted_) sdl.QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool open(int width, int height, const std::string& title, std::string& error, const DriverLoaded& driverLoaded);

  int pixelWidth() const override { return context_.width(); }
  int pixelHeight() const override { return context_.height(); }
  void present() override;
  void readPixels(std::vector<unsigned char>& rgbaTopDown) const override { context_.readPixels(rgbaTopDown); }
  void setVerticalSync(bool) override {}  // the frame timer paces the frames
  void pollEvents(SurfaceEvents& sink, int timeoutMs) override;
  bool paced() const override { return true; }

 private:
  void handle(const SDL_Event& event, SurfaceEvents& sink);
  void handleWindow(const SDL_WindowEvent& event, SurfaceEvents& sink);
  void handleMouse(const SDL_Event& event, SurfaceEvents& sink);
  void handleFinger(const SDL_TouchFingerEvent& event, SurfaceEvents& sink);
  int freeTouchId() const;
  void readFrame(SDL_Surface* target) const;
  bool startVideo(std::string& error);
  bool makeWindow(const std::string& title, std::string& error);
  void fitFrameToDesktop();
  SDL_Rect pictureIn(int w, int h) const;
  bool toDevice(float windowX, float windowY, float& x, float& y) const;

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  HeadlessContext context_;
  SDL_Surface* frame_ = nullptr;  // the last frame, top row first, in the layout glReadPixels gives
  GLenum readFormat_ = GL_RGBA;
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  bool mouseDown_ = false;
  SDL_Rect desk_{};  // the desktop's usable part, where the window was put
  bool fitPending_ = false;  // the window's frame is not known yet (see fitFrameToDesktop)
  SDL_Point madeSize_{};     // the size the window was made with
  std::chrono::steady_clock::time_point fitUntil_{};  // until when it is waited for
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to touch ids
};

bool DesktopWindow::open(int width, int height, const std::string& title, std::string& error,
                         const DriverLoaded& driverLoaded) {
  deviceWidth_ = width;
  deviceHeight_ = height;
  if (!startVideo(error) || !makeWindow(title, error)) return false;
  if (!context_.create(width, height, driverLoaded)) {
    error = "no OpenGL ES 1.1 surface to draw the window's frames on";
    return false;
  }
  // Reading the frame in the display's own byte order saves a conversion per pixel.
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const bool bgra = extensions && std::strstr(extensions, "GL_EXT_read_format_bgra");
  readFormat_ = bgra ? GL_BGRA_EXT : GL_RGBA;
  frame_ = sdl.CreateRGBSurfaceWithFormat(0, width, height, 32, bgra ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888);
  if (!frame_) {
    error = std::string("no memory for the window's frames (") + sdl.GetError() + ")";
    return false;
  }
  sdl.SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);  // the window shows the frame opaque
  return true;
}

// SDL's video on the display the environment names. With an X display and no Wayland one named,
// SDL is kept to X: tried in turn, its Wayland driver would print its own complaint about the
// session first, and that line reads as the real error when the X display cannot be reached.
bool DesktopWindow::startVideo(std::string& error) {
  if (!loadSdl(error)) return false;
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's framebuffer in the display's shared memory, not a GL texture of its own.
  sdl.SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool driverNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!x11 && !wayland && !driverNamed) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (x11 && !wayland && !driverNamed) sdl.SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = x11 && !wayland && !driverNamed
                ? "no display to open a window on (the X display DISPLAY=" + std::string(x11) + " cannot be reached)"
                : std::string("no display to open a window on (") + sdl.GetError() + ")";
    return false;
  }
  videoStarted_ = true;
  // SDL falls back to drivers that draw where nobody sees it; a window needs a real display,
  // unless SDL_VIDEODRIVER asks for such a driver by name.
  const char* driver = sdl.GetCurrentVideoDriver();
  const bool unseen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                                 std::strcmp(driver, "evdev") == 0);
  if (unseen && !driverNamed) {
    error = "no display to open a window on";
    return false;
  }
  return true;
}

// A window the window manager may resize and maximize, of the device's size or, on a smaller
// desktop, scaled down so that it fits there together with its title bar and borders.
bool DesktopWindow::makeWindow(const std::string& title, std::string& error) {
  SDL_Rect desk{0, 0, deviceWidth_, deviceHeight_};
  if (sdl.GetDisplayUsableBounds(0, &desk) != 0) desk = SDL_Rect{0, 0, deviceWidth_, deviceHeight_};
  const float fit = std::min({1.0f, static_cast<float>(desk.w) / deviceWidth_, static_cast<float>(desk.h) / deviceHeight_});
  const int shownWidth = std::max(1, static_cast<int>(deviceWidth_ * fit));
  const int shownHeight = std::max(1, static_cast<int>(deviceHeight_ * fit));
  window_ = sdl.CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shownWidth, shownHeight,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("the window could not be made (") + sdl.GetError() + ")";
    return false;
  }
  sdl.SetWindowMinimumSize(window_, std::max(1, deviceWidth_ / 4), std::max(1, deviceHeight_ / 4));
  desk_ = desk;
  madeSize_ = SDL_Point{shownWidth, shownHeight};
  fitPending_ = true;
  return true;
}

// A window as large as the desktop (or scaled down to it) fills it, but its title bar and borders
// come on top. The window manager tells their sizes a little after the window is shown; when that
// is within two seconds of the first poll and the window and its frame do not fit, the window is
// made smaller, keeping the device's shape, and centred on the desktop. Asked on every poll until
// then, or until the window has another size (maximized, or resized by the player).
void DesktopWindow::fitFrameToDesktop() {
  if (!fitPending_) return;
  const auto now = std::chrono::steady_clock::now();
  if (fitUntil_ == std::chrono::steady_clock::time_point()) fitUntil_ = now + std::chrono::seconds(2);
  int top = 0, left = 0, bottom = 0, right = 0, w = 0, h = 0;
  sdl.GetWindowSize(window_, &w, &h);
  if (w != madeSize_.x || h != madeSize_.y) {
    fitPending_ = false;
    return;
  }
  const bool known = sdl.GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
                     (top != 0 || left != 0 || bottom != 0 || right != 0);
  if (!known) {
    fitPending_ = now < fitUntil_;
    return;
  }
  fitPending_ = false;
  const SDL_Rect& desk = desk_;
  const int roomWidth = desk.w - left - right, roomHeight = desk.h - top - bottom;
  if ((w <= roomWidth && h <= roomHeight) || roomWidth < 1 || roomHeight < 1) return;
  const float fit = std::min(static_cast<float>(roomWidth) / deviceWidth_, static_cast<float>(roomHeight) / deviceHeight_);
  w = std::max(1, static_cast<int>(deviceWidth_ * fit));
  h = std::max(1, static_cast<int>(deviceHeight_ * fit));
  sdl.SetWindowSize(window_, w, h);
  sdl.SetWindowPosition(window_, desk.x + left + (roomWidth - w) / 2, desk.y + top + (roomHeight - h) / 2);
}

// The frame into `target` (of the device's size), top row first. OpenGL gives the rows bottom
// first: they are read in one go and put in order in place.
void DesktopWindow::readFrame(SDL_Surface* target) const {
  auto* rows = static_cast<unsigned char*>(target->pixels);
  const std::size_t row = static_cast<std::size_t>(deviceWidth_) * 4;
  if (static_cast<std::size_t>(target->pitch) != row) {
    for (int y = 0; y < deviceHeight_; ++y)
      glReadPixels(0, deviceHeight_ - 1 - y, deviceWidth_, 1, readFormat_, GL_UNSIGNED_BYTE,
                   rows + static_cast<std::size_t>(y) * target->pitch);
    return;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, deviceWidth_, deviceHeight_, readFormat_, GL_UNSIGNED_BYTE, rows);
  unsigned char swap[4096];
  for (int top = 0, bottom = deviceHeight_ - 1; top < bottom; ++top, --bottom) {
    unsigned char* a = rows + static_cast<std::size_t>(top) * row;
    unsigned char* b = rows + static_cast<std::size_t>(bottom) * row;
    for (std::size_t at = 0; at < row; at += sizeof swap) {
      const std::size_t n = std::min(sizeof swap, row - at);
      std::memcpy(swap, a + at, n);
      std::memcpy(a + at, b + at, n);
      std::memcpy(b + at, swap, n);
    }
  }
}

void DesktopWindow::present() {
  SDL_Surface* shown = sdl.GetWindowSurface(window_);
  if (!shown) return;
  // A window of the device's size in the read layout (X, R, G, B words) takes the frame directly.
  const Uint32 format = shown->format->format;
  const bool deviceSized = shown->w == deviceWidth_ && shown->h == deviceHeight_;
  const bool direct = deviceSized && readFormat_ == GL_BGRA_EXT &&
                      (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
  if (direct) {
    if (SDL_MUSTLOCK(shown)) sdl.LockSurface(shown);
    readFrame(shown);
    if (SDL_MUSTLOCK(shown)) sdl.UnlockSurface(shown);
  } else if (deviceSized) {
    readFrame(frame_);
    sdl.UpperBlit(frame_, nullptr, shown, nullptr);
  } else {
    readFrame(frame_);
    SDL_Rect at = pictureIn(shown->w, shown->h);
    // The bars: the two sides of the window that the picture leaves over.
    std::array<SDL_Rect, 2> bars{};
    if (at.w < shown->w)
      bars = {{{0, 0, at.x, shown->h}, {at.x + at.w, 0, shown->w - at.x - at.w, shown->h}}};
    else
      bars = {{{0, 0, shown->w, at.y}, {0, at.y + at.h, shown->w, shown->h - at.y - at.h}}};
    sdl.FillRects(shown, bars.data(), 2, sdl.MapRGB(shown->format, 0, 0, 0));
    sdl.UpperBlitScaled(frame_, nullptr, shown, &at);
  }
  sdl.UpdateWindowSurface(window_);
}

// Where the picture lies in a window of w x h: the device's shape, as large as fits, centred.
SDL_Rect DesktopWindow::pictureIn(int w, int h) const {
  if (w <= 0 || h <= 0) return SDL_Rect{0, 0, deviceWidth_, deviceHeight_};
  const double scale = std::min(static_cast<double>(w) / deviceWidth_, static_cast<double>(h) / deviceHeight_);
  const int pw = std::clamp(static_cast<int>(std::lround(deviceWidth_ * scale)), 1, w);
  const int ph = std::clamp(static_cast<int>(std::lround(deviceHeight_ * scale)), 1, h);
  return SDL_Rect{(w - pw) / 2, (h - ph) / 2, pw, ph};
}

// A position in window coordinates to device pixels through the picture's rectangle. False when it
// lies on a bar beside the picture; (x, y) is then the nearest point of the picture's edge.
bool DesktopWindow::toDevice(float windowX, float windowY, float& x, float& y) const {
  int w = 0, h = 0;
  sdl.GetWindowSize(window_, &w, &h);
  const SDL_Rect at = pictureIn(w, h);
  const float px = (windowX - at.x) * deviceWidth_ / at.w, py = (windowY - at.y) * deviceHeight_ / at.h;
  x = std::clamp(px, 0.0f, static_cast<float>(deviceWidth_ - 1));
  y = std::clamp(py, 0.0f, static_cast<float>(deviceHeight_ - 1));
  return px >= 0 && py >= 0 && px < deviceWidth_ && py < deviceHeight_;
}

void DesktopWindow::pollEvents(SurfaceEvents& sink, int timeoutMs) {
  SDL_Event event;
  if (timeoutMs > 0) {
    if (!sdl.WaitEventTimeout(&event, timeoutMs)) return;
    handle(event, sink);
  }
  while (sdl.PollEvent(&event)) handle(event, sink);
  fitFrameToDesktop();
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
      sdl.free(event.drop.file);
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
// the finger events carry each contact once. A press on a bar beside the picture is no touch; a
// touch dragged onto a bar stays at the picture's edge.
void DesktopWindow::handleMouse(const SDL_Event& event, SurfaceEvents& sink) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    float x = 0, y = 0;
    toDevice(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), x, y);
    if (mouseDown_) {
      sink.touch(TouchEventArgs::move, x, y, 0);
    } else if (BaseApp* app = sink.hooks()) {
      app->mouseMoved(static_cast<int>(x), static_cast<int>(y));
    }
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID) return;
  float x = 0, y = 0;
  const bool onPicture = toDevice(static_cast<float>(button.x), static_cast<float>(button.y), x, y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (mouseDown_ || !onPicture) return;  // a second button while one is held is the same touch
    mouseDown_ = true;
    if (button.clicks == 2) sink.touch(TouchEventArgs::doubleTap, x, y, 0);
    sink.touch(TouchEventArgs::down, x, y, 0);
  } else if (mouseDown_ && (sdl.GetMouseState(nullptr, nullptr) == 0)) {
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

// A finger's position comes as a fraction of the window's size; a finger put down on a bar is no touch.
void DesktopWindow::handleFinger(const SDL_TouchFingerEvent& event, SurfaceEvents& sink) {
  int w = 0, h = 0;
  sdl.GetWindowSize(window_, &w, &h);
  float x = 0, y = 0;
  const bool onPicture = toDevice(event.x * w, event.y * h, x, y);
  auto known = fingers_.find(event.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    if (known != fingers_.end() || !onPicture) return;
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

std::unique_ptr<Surface> openDesktopWindow(int width, int height, const std::string& title, std::string& error,
                                           const DriverLoaded& driverLoaded) {
  auto window = std::make_unique<DesktopWindow>();
  if (!window->open(width, height, title, error, driverLoaded)) return nullptr;
  return window;
}

}  // namespace tk
