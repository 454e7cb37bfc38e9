#pragma once
// The real game after the real setup on a screen-sized offscreen surface, for the drawing tests: one
// device class, one language, a stored progress on a chosen level; frames drawn as the toolkit
// draws them and read back as pixels.
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "platform/Settings.h"
#include "tests/support/TestFolder.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/AppRunner.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DataPath.h"
#include "toolkit/DeviceScreen.h"
#include "toolkit/Events.h"
#include "toolkit/HeadlessContext.h"

namespace drawtest {

inline std::string sourceDir() {
  const char* dir = std::getenv("HALVORIA_SOURCE_DIR");
  return dir ? dir : ".";
}

struct Pixel {
  int r, g, b;
  bool black() const { return r == 0 && g == 0 && b == 0; }
};

// A box of pixels: left, top, right and bottom, inclusive.
struct Box {
  int left, top, right, bottom;
  bool empty() const { return right < left || bottom < top; }
  float centreX() const { return (left + right + 1) * 0.5f; }
  float centreY() const { return (top + bottom + 1) * 0.5f; }
};

// The game after setup on one device, in one language, on a screen-sized offscreen surface; the
// stored progress puts it on `storedLevel`.
struct Game {
  TestFolder scratch{"halvoria-draw-"};
  std::string documents = scratch.path();
  tk::HeadlessContext context;
  halvoria app;
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;

  // The bundle is the source tree's data folder unless `dataDir` names another.
  Game(int portraitWidth, const std::string& language, int storedLevel = 12,
       const std::string& dataDir = sourceDir() + "/data/") {
    platform::Settings s;
    s.screenWidth = portraitWidth;
    s.headless = true;
    s.language = language;
    s.documentsDir = documents;
    s.gameKit = false;
    platform::setSettings(s);
    std::ofstream(documents + "/player.xml")
        << "<level>" << storedLevel << "</level>\n<highestLevel>60</highestLevel>\n"
        << "<askToRate>1</askToRate>\n<lastLevel>11</lastLevel>\n";
    const tk::DeviceScreen screen = tk::deviceScreenFor(portraitWidth);
    tk::setDeviceScreen(screen);
    tk::appWindow().enableRetina(true);
    tk::appWindow().setOrientation(tk::OrientationPortrait);
    tk::setDataPathRoot(dataDir);
    width = screen.landscapeWidth;
    height = screen.landscapeHeight;
    EXPECT_TRUE(context.create(width, height));
    testing::internal::CaptureStdout();
    app.setup();
    testing::internal::GetCapturedStdout();
    // Past the start overlay, playing.
    app.introAlpha = 0.0f;
    app.gameState = gamePlaying;
  }

  ~Game() {
    tk::alertsHandler().removeListener(&app);
    tk::unregisterTouchEvents(&app);
  }

  void show(int level) {
    app.level = level;
    app.loadLevel();
  }

  // One frame as the toolkit draws it: cleared to the background colour, a pixel projection with
  // the origin at the top left, draw; then read back.
  void frame() { frame([this] { app.draw(); }); }
  template <class Draw>
  void frame(Draw draw) {
    tk::clearAndProject(width, height);
    draw();
    context.readPixels(pixels);
  }

  // The pixels of rows first..last (inclusive; -1: to the bottom) that differ from `other` by
  // more than a rounding step in some channel.
  int differingPixels(const std::vector<unsigned char>& other, int first, int last = -1) const {
    if (last < 0) last = height - 1;
    int count = 0;
    for (int y = first; y <= last; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        for (int c = 0; c < 3; ++c) {
          if (std::abs(pixels[i + c] - other[i + c]) > 2) {
            ++count;
            break;
          }
        }
      }
    }
    return count;
  }

  Pixel at(float x, float y) const {
    const size_t i = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  // The smallest box holding every pixel of the area that is not black.
  Box ink(Box area) const {
    Box found{area.right + 1, area.bottom + 1, area.left - 1, area.top - 1};
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, height - 1); ++y) {
      for (int x = std::max(area.left, 0); x <= std::min(area.right, width - 1); ++x) {
        if (at(x, y).black()) continue;
        found.left = std::min(found.left, x);
        found.right = std::max(found.right, x);
        found.top = std::min(found.top, y);
        found.bottom = std::max(found.bottom, y);
      }
    }
    return found;
  }
  Box ink() const { return ink({0, 0, width - 1, height - 1}); }
};

}  // namespace drawtest
