// The desktop window on SDL's offscreen video driver: what it shows and where its clicks land,
// at the device's size and after the window manager has given it another size.
#include <SDL.h>
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "toolkit/Surface.h"

namespace {

struct Touch {
  tk::TouchEventArgs::Type type;
  float x, y;
};

struct TouchLog : tk::SurfaceEvents {
  std::vector<Touch> touches;
  void touch(tk::TouchEventArgs::Type type, float x, float y, int) override { touches.push_back({type, x, y}); }
  void focus(bool) override {}
  void quit() override {}
  tk::BaseApp* hooks() override { return nullptr; }
};

constexpr int kWidth = 960, kHeight = 640;

// The newest window SDL knows of: the one the surface has just made.
SDL_Window* newestWindow() {
  SDL_Window* newest = nullptr;
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) newest = w;
  return newest;
}

// A frame that is black but for one red square at device pixels (600..619, 100..119) from the top left.
void drawMarkedFrame() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(600, kHeight - 120, 20, 20);
  glClearColor(1, 0, 0, 0.25f);  // the alpha of the frame buffer never reaches the window
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

SDL_Color shownAt(SDL_Window* window, int x, int y) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  SDL_Color c{0, 0, 0, 0};
  if (!shown || x < 0 || y < 0 || x >= shown->w || y >= shown->h) return c;
  Uint32 pixel = 0;
  const auto* row = static_cast<const unsigned char*>(shown->pixels) + static_cast<std::size_t>(y) * shown->pitch;
  SDL_memcpy(&pixel, row + static_cast<std::size_t>(x) * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
  SDL_GetRGBA(pixel, shown->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

void clickAt(SDL_Window* window, int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.windowID = SDL_GetWindowID(window);
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = SDL_PRESSED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

class DesktopWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    surface = tk::openDesktopWindow(kWidth, kHeight, "test", error);
    ASSERT_TRUE(surface) << error;
    window = newestWindow();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    surface.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  std::unique_ptr<tk::Surface> surface;
  SDL_Window* window = nullptr;
};

TEST_F(DesktopWindow, DrawsAtTheDeviceSizeAndShowsTheFrameOpaqueTopRowFirst) {
  EXPECT_EQ(surface->pixelWidth(), kWidth);
  EXPECT_EQ(surface->pixelHeight(), kHeight);
  drawMarkedFrame();
  surface->present();
  const SDL_Color red = shownAt(window, 610, 110), black = shownAt(window, 610, 530);
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(black.r, 0);

  std::vector<unsigned char> rgba;
  surface->readPixels(rgba);
  ASSERT_EQ(rgba.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
  EXPECT_EQ(rgba[(110u * kWidth + 610u) * 4], 255);
}

// Resized to 1400 x 900, the picture fills the window and a click on the red square still lands on
// it in device pixels.
TEST_F(DesktopWindow, AResizedWindowStretchesPictureAndClicksAlike) {
  SDL_SetWindowSize(window, 1400, 900);
  TouchLog log;
  surface->pollEvents(log, 0);
  drawMarkedFrame();
  surface->present();
  EXPECT_EQ(surface->pixelWidth(), kWidth);  // the frames keep the device's size

  const int x = 610 * 1400 / kWidth, y = 110 * 900 / kHeight;
  const SDL_Color shown = shownAt(window, x, y);
  EXPECT_EQ(shown.r, 255) << "window pixel " << x << ", " << y;
  EXPECT_EQ(shownAt(window, 1399, 899).r, 0);

  clickAt(window, x, y);
  surface->pollEvents(log, 0);
  ASSERT_EQ(log.touches.size(), 1u);
  EXPECT_EQ(log.touches[0].type, tk::TouchEventArgs::down);
  EXPECT_NEAR(log.touches[0].x, 610.0f, 1.0f);
  EXPECT_NEAR(log.touches[0].y, 110.0f, 1.0f);
}

}  // namespace
