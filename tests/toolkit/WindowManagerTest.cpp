// The desktop window on a real X server with a window manager (Xvfb and openbox, started for each
// test): what the manager is told of the window's size, what a maximized or resized window shows
// and where its clicks land, and where a window larger than the desktop is put.
// gtest and the project's headers before X11's, whose macros (None, Bool) would clash with them.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "tests/support/TestFolder.h"
#include "toolkit/Surface.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace windowtest;
using Clock = std::chrono::steady_clock;

constexpr int kDeskWidth = 1600, kDeskHeight = 1000;

// Starts a program found on PATH with its output in `log` and `keepFd` as its descriptor 3; 0 when
// it cannot be started. It ends with this process, however this process ends.
pid_t spawnLogged(const std::vector<std::string>& args, const std::string& log, const std::vector<std::string>& env,
                  int keepFd = -1) {
  std::vector<std::string> strings = args;
  std::vector<char*> argv;
  for (std::string& a : strings) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = env;
  for (char** e = environ; *e; ++e) envStrings.push_back(*e);  // the first of a name counts
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(&e[0]);
  envp.push_back(nullptr);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    if (keepFd >= 0) dup2(keepFd, 3);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out);
  close(in);
  return pid > 0 ? pid : 0;
}

void stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = 0;
}

// Waits up to `seconds` for `done`, handling X and SDL events meanwhile.
bool waitFor(const std::function<bool()>& done, double seconds = 5.0) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// An X server of kDeskWidth x kDeskHeight with openbox managing it, for one test; DISPLAY names it.
class ManagedDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    alarm(60);  // a window manager that never shows the window would leave SDL waiting for ever
    ASSERT_TRUE(startServer()) << "no X server: Xvfb (from scripts/setup --test) did not start";
    ASSERT_TRUE(startManager()) << "no window manager: openbox (from scripts/setup --test) did not start";
  }

  void TearDown() override {
    surface.reset();
    if (display) XCloseDisplay(display);
    stop(manager_);
    stop(server_);
    unsetenv("DISPLAY");
    alarm(0);
  }

  // Xvfb says its display number on a pipe once it takes connections.
  bool startServer() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    server_ = spawnLogged({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
                           std::to_string(kDeskWidth) + "x" + std::to_string(kDeskHeight) + "x24"},
                          folder / "xvfb.log", {}, ready[1]);
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (server_ > 0 && poll(&wait, 1, 10000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    display = XOpenDisplay(nullptr);
    return display != nullptr;
  }

  // openbox, with its settings and cache in the test's folder. It takes new windows once it has run
  // its start-up command (before that it may drop their requests to be shown).
  bool startManager() {
    const std::string home = folder.path(), ready = folder / "openbox-ready";
    manager_ = spawnLogged({"openbox", "--sm-disable", "--startup", "touch " + ready}, folder / "openbox.log",
                           {"HOME=" + home, "XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home,
                            "XDG_DATA_HOME=" + home});
    return manager_ > 0 && waitFor([&] { return access(ready.c_str(), F_OK) == 0; }, 10.0);
  }

  // The 32-bit values of a window's property; empty when it is not set.
  std::vector<long> property(Window window, Atom name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, name, 0, 16, False, AnyPropertyType, &type, &format, &count, &left,
                           &data) == Success && data && format == 32) {
      const long* longs = reinterpret_cast<const long*>(data);
      values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
  }

  void open(int width, int height) {
    std::string error;
    surface = tk::openDesktopWindow(width, height, "halvoria", error);
    ASSERT_TRUE(surface) << error;
    window = newestWindow();
    ASSERT_NE(window, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    xwindow = info.info.x11.window;
    deviceWidth = width;
    deviceHeight = height;
  }

  // The window's client area on the X server: its size and where it lies on the root.
  XWindowAttributes attributes() {
    XWindowAttributes a{};
    XGetWindowAttributes(display, xwindow, &a);
    Window child = 0;
    XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &a.x, &a.y, &child);
    return a;
  }

  // Polls the window until its client area has changed from `before` and SDL knows the new size,
  // then draws a marked frame.
  bool resizedFrom(int beforeWidth, int beforeHeight) {
    const bool changed = waitFor([&] {
      surface->pollEvents(log, 0);
      const XWindowAttributes a = attributes();
      int w = 0, h = 0;
      SDL_GetWindowSize(window, &w, &h);
      return (a.width != beforeWidth || a.height != beforeHeight) && w == a.width && h == a.height;
    });
    drawMarkedFrame(deviceHeight);
    surface->present();
    return changed;
  }

  // The colour the X server shows at (x, y) of the client area.
  unsigned long shownAt(int x, int y) {
    XImage* image = XGetImage(display, xwindow, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
  }

  // The red square's extent on the screen along a row and along a column through (x, y).
  void squareExtent(int x, int y, int& across, int& down) {
    const XWindowAttributes a = attributes();
    XImage* row = XGetImage(display, xwindow, 0, y, a.width, 1, AllPlanes, ZPixmap);
    XImage* column = XGetImage(display, xwindow, x, 0, 1, a.height, AllPlanes, ZPixmap);
    across = down = 0;
    for (int i = 0; row && i < a.width; ++i) across += (XGetPixel(row, i, 0) & 0xffffff) == 0xff0000;
    for (int i = 0; column && i < a.height; ++i) down += (XGetPixel(column, 0, i) & 0xffffff) == 0xff0000;
    if (row) XDestroyImage(row);
    if (column) XDestroyImage(column);
  }

  // After the window took another shape: the square is square, black bars lie beside the picture,
  // and a click on the square lands on it in device pixels while one on a bar is no touch.
  void expectPictureKeptItsShape() {
    const XWindowAttributes a = attributes();
    const double scale = std::min(static_cast<double>(a.width) / deviceWidth, static_cast<double>(a.height) / deviceHeight);
    const int pictureX = (a.width - static_cast<int>(std::lround(deviceWidth * scale))) / 2;
    const int pictureY = (a.height - static_cast<int>(std::lround(deviceHeight * scale))) / 2;
    const int x = pictureX + static_cast<int>((kSquareX + 10) * scale);
    const int y = pictureY + static_cast<int>((kSquareY + 10) * scale);
    EXPECT_EQ(shownAt(x, y), 0xff0000u) << "window pixel " << x << ", " << y << " of " << a.width << "x" << a.height;
    int across = 0, down = 0;
    squareExtent(x, y, across, down);
    EXPECT_NEAR(across, down, 1) << "the square became a rectangle";
    EXPECT_NEAR(across, kSquareSize * scale, 1);
    EXPECT_TRUE(pictureX > 0 || pictureY > 0) << "this window has the picture's shape: no bars to see";
    if (pictureX > 0) {
      EXPECT_EQ(shownAt(pictureX / 2, y), 0u);
    }
    if (pictureY > 0) {
      EXPECT_EQ(shownAt(x, pictureY / 2), 0u);
    }

    log.touches.clear();
    clickAt(window, x, y);
    clickAt(window, pictureX > 0 ? pictureX / 2 : x, pictureY > 0 ? pictureY / 2 : y);
    surface->pollEvents(log, 0);
    const std::vector<Touch> downs = touchesOf(log, tk::TouchEventArgs::down);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].x, kSquareX + 10, 2.0);
    EXPECT_NEAR(downs[0].y, kSquareY + 10, 2.0);
  }

  TestFolder folder{"halvoria-wm-"};
  Display* display = nullptr;
  std::unique_ptr<tk::Surface> surface;
  SDL_Window* window = nullptr;
  Window xwindow = 0;
  int deviceWidth = 0, deviceHeight = 0;
  TouchLog log;

 private:
  pid_t server_ = 0, manager_ = 0;
};

// The window manager is told a minimum size below the device's and no maximum equal to it, so
// its maximize button, Alt+drag and a resize from outside all work.
TEST_F(ManagedDesktop, TheWindowMayBeResized) {
  open(960, 640);
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(display, xwindow, &hints, &supplied));
  ASSERT_TRUE(hints.flags & PMinSize);
  EXPECT_LT(hints.min_width, 960);
  EXPECT_LT(hints.min_height, 640);
  if (hints.flags & PMaxSize) {  // no maximum, or one above the device's size
    EXPECT_GT(hints.max_width, 960);
    EXPECT_GT(hints.max_height, 640);
  }
}

// Maximized as its title bar's button does it, the window fills the desktop and the picture keeps
// its shape, with bars beside it. The manager offers to maximize it once it manages the window.
TEST_F(ManagedDesktop, AMaximizedWindowKeepsThePictureShape) {
  open(960, 640);
  const XWindowAttributes before = attributes();
  const Atom allowed = XInternAtom(display, "_NET_WM_ALLOWED_ACTIONS", False);
  const Atom maximizeWide = XInternAtom(display, "_NET_WM_ACTION_MAXIMIZE_HORZ", False);
  std::vector<long> actions;
  ASSERT_TRUE(waitFor([&] { return !(actions = property(xwindow, allowed)).empty(); }))
      << "the window manager does not manage the window";
  EXPECT_NE(std::find(actions.begin(), actions.end(), static_cast<long>(maximizeWide)), actions.end())
      << "the window manager may not maximize the window";
  XEvent maximize{};
  maximize.xclient.type = ClientMessage;
  maximize.xclient.window = xwindow;
  maximize.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  maximize.xclient.format = 32;
  maximize.xclient.data.l[0] = 1;  // add
  maximize.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  maximize.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  maximize.xclient.data.l[3] = 1;  // from an application
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &maximize);
  XFlush(display);
  const bool resized = resizedFrom(before.width, before.height);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  ASSERT_TRUE(resized) << "the window manager did not maximize the window: " << attributes().width << "x"
                       << attributes().height << " on the server, " << w << "x" << h << " for SDL";
  EXPECT_GT(attributes().width, 1500);
  expectPictureKeptItsShape();
}

// Resized from outside to another shape (as xdotool windowsize does), the picture keeps its shape.
TEST_F(ManagedDesktop, AWindowResizedFromOutsideKeepsThePictureShape) {
  open(960, 640);
  for (const auto& size : {std::pair<int, int>{700, 700}, std::pair<int, int>{1400, 500}}) {
    SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
    const XWindowAttributes before = attributes();
    XResizeWindow(display, xwindow, size.first, size.second);
    XFlush(display);
    ASSERT_TRUE(resizedFrom(before.width, before.height)) << "the window manager did not resize the window";
    EXPECT_EQ(attributes().width, size.first);
    EXPECT_EQ(attributes().height, size.second);
    expectPictureKeptItsShape();
  }
}

// The 2048 x 1536 tablet on a 1600 x 1000 desktop: the window, its title bar and its borders all
// lie on the desktop, and the window keeps the tablet's shape as large as fits.
TEST_F(ManagedDesktop, AWindowLargerThanTheDesktopFitsWithItsFrame) {
  open(2048, 1536);
  const Atom extentsName = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  std::vector<long> extents;
  auto fits = [&] {
    surface->pollEvents(log, 0);
    extents = property(xwindow, extentsName);
    const XWindowAttributes a = attributes();
    return extents.size() == 4 && a.x - extents[0] >= 0 && a.x + a.width + extents[1] <= kDeskWidth &&
           a.y - extents[2] >= 0 && a.y + a.height + extents[3] <= kDeskHeight;
  };
  const bool fitted = waitFor(fits);
  const XWindowAttributes a = attributes();
  ASSERT_EQ(extents.size(), 4u) << "the window manager gave no frame";
  EXPECT_TRUE(fitted) << "window " << a.width << "x" << a.height << " at " << a.x << "," << a.y << ", frame left "
                      << extents[0] << " right " << extents[1] << " top " << extents[2] << " bottom " << extents[3];
  EXPECT_GT(extents[2], 0) << "no title bar";
  EXPECT_NEAR(a.width * 1536.0 / 2048.0, a.height, 1.0);
  EXPECT_EQ(a.height, kDeskHeight - extents[2] - extents[3]);
}

}  // namespace
