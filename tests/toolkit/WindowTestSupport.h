#pragma once
// What the window tests share: a log of the touches a window reports, the window SDL made last, a
// frame with one red square drawn into it, and clicks pushed as a desktop would send them.
#include <SDL.h>
#include <GLES/gl.h>

#include <vector>

#include "toolkit/Surface.h"

namespace windowtest {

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

// The newest window SDL knows of: the one the surface has just made.
inline SDL_Window* newestWindow() {
  SDL_Window* newest = nullptr;
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) newest = w;
  return newest;
}

// The red square of markedFrame, in device pixels from the top left.
constexpr int kSquareX = 600, kSquareY = 100, kSquareSize = 20;

// A frame of deviceHeight rows that is black but for one red square at (kSquareX, kSquareY).
inline void drawMarkedFrame(int deviceHeight) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(kSquareX, deviceHeight - kSquareY - kSquareSize, kSquareSize, kSquareSize);
  glClearColor(1, 0, 0, 0.25f);  // the alpha of the frame buffer never reaches the window
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// The left button pressed at window position (x, y), and released there unless `hold`.
inline void clickAt(SDL_Window* window, int x, int y, bool hold = false) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    if (type == SDL_MOUSEBUTTONUP && hold) break;
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

// The touches of a kind in a log.
inline std::vector<Touch> touchesOf(const TouchLog& log, tk::TouchEventArgs::Type type) {
  std::vector<Touch> found;
  for (const Touch& t : log.touches)
    if (t.type == type) found.push_back(t);
  return found;
}

}  // namespace windowtest
