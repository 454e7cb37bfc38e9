// The desktop window on SDL's offscreen video driver: what it shows and where its clicks land,
// at the device's size and after the window manager has given it another size.
#include <SDL.h>
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "WindowTestSupport.h"
#include "toolkit/Surface.h"

namespace {

using namespace windowtest;

constexpr int kWidth = 960, kHeight = 640;

void drawMarkedFrame() { windowtest::drawMarkedFrame(kHeight); }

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

// Resized by the window manager, the picture keeps the device's shape: as large as the window
// allows, centred, with black bars on the sides left over. A click on the red square still lands
// on it in device pixels; a press on a bar is no touch; a drag onto a bar stays at the edge.
TEST_F(DesktopWindow, AResizedWindowKeepsThePictureShapeWithBarsAndClicksLandWhereShown) {
  const struct {
    const char* name;
    int width, height;      // the window
    int x, y, w, h;         // where the picture lies in it
  } rows[] = {
      {"wider: bars left and right", 1400, 640, 220, 0, 960, 640},
      {"taller: bars above and below", 480, 900, 0, 290, 480, 320},
      {"both larger, wider", 1800, 900, 225, 0, 1350, 900},
      {"smaller, same shape", 480, 320, 0, 0, 480, 320},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SDL_SetWindowSize(window, row.width, row.height);
    TouchLog log;
    surface->pollEvents(log, 0);
    drawMarkedFrame();
    surface->present();
    EXPECT_EQ(surface->pixelWidth(), kWidth);  // the frames keep the device's size

    auto shownX = [&](float deviceX) { return row.x + static_cast<int>(deviceX * row.w / kWidth); };
    auto shownY = [&](float deviceY) { return row.y + static_cast<int>(deviceY * row.h / kHeight); };
    const int x = shownX(610), y = shownY(110);
    EXPECT_EQ(shownAt(window, x, y).r, 255) << "window pixel " << x << ", " << y;
    // The square stays square: as many window pixels across as down.
    int across = 0, down = 0;
    for (int at = 0; at < row.width; ++at) across += shownAt(window, at, y).r == 255;
    for (int at = 0; at < row.height; ++at) down += shownAt(window, x, at).r == 255;
    EXPECT_NEAR(across, down, 1);
    EXPECT_NEAR(across, kSquareSize * row.w / kWidth, 1);

    clickAt(window, x, y);
    if (row.x > 0) clickAt(window, row.x / 2, y);  // on a bar
    if (row.y > 0) clickAt(window, x, row.y / 2);
    surface->pollEvents(log, 0);
    const std::vector<Touch> downs = touchesOf(log, tk::TouchEventArgs::down);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].x, 610.0f, 2.0f);
    EXPECT_NEAR(downs[0].y, 110.0f, 2.0f);
  }
}

// Bars are black whatever the window showed before.
TEST_F(DesktopWindow, TheBarsBesideThePictureAreBlack) {
  SDL_SetWindowSize(window, 1400, 640);
  TouchLog log;
  surface->pollEvents(log, 0);
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  ASSERT_NE(shown, nullptr);
  SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 255, 255, 255));
  drawMarkedFrame();
  surface->present();
  for (int x : {0, 219, 1180, 1399}) EXPECT_EQ(shownAt(window, x, 320).g, 0) << x;
  EXPECT_EQ(shownAt(window, 220 + 610, 110).r, 255);
}

// A touch that began on the picture and is dragged onto a bar stays at the picture's edge, as a
// finger on a phone stays on its screen.
TEST_F(DesktopWindow, ATouchDraggedOntoABarStaysAtThePictureEdge) {
  SDL_SetWindowSize(window, 1400, 640);  // the picture at 220..1179
  TouchLog log;
  surface->pollEvents(log, 0);
  clickAt(window, 1000, 300, true);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(window);
  motion.motion.x = 1300;
  motion.motion.y = 700;
  SDL_PushEvent(&motion);
  SDL_Event up{};
  up.type = SDL_MOUSEBUTTONUP;
  up.button.windowID = SDL_GetWindowID(window);
  up.button.button = SDL_BUTTON_LEFT;
  up.button.x = 1300;
  up.button.y = 700;
  SDL_PushEvent(&up);
  surface->pollEvents(log, 0);
  ASSERT_EQ(log.touches.size(), 3u);
  EXPECT_EQ(log.touches[1].type, tk::TouchEventArgs::move);
  EXPECT_EQ(log.touches[1].x, kWidth - 1.0f);
  EXPECT_EQ(log.touches[1].y, kHeight - 1.0f);
  EXPECT_EQ(log.touches[2].type, tk::TouchEventArgs::up);
  EXPECT_EQ(log.touches[2].x, kWidth - 1.0f);
}

}  // namespace
