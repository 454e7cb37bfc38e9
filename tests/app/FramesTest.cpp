// Reference frames: whole frames of the game per device class and screen, compared pixel for pixel
// with the pictures in tests/app/frames/, which were checked by eye and against the game's numbers.
// The levels come from tests/app/fixtures/frames, the images, fonts and sounds from data/.
//
// After a change that is meant to change what the player sees, draw them again and look at them:
//   HALVORIA_WRITE_FRAMES=1 ctest --test-dir build -R ReferenceFrames
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameFrame.h"
#include "app/halvoria.h"
#include "sprites/SpriteBatchRenderer.h"
#include "tests/support/TestFolder.h"

namespace {

using drawtest::Game;
using drawtest::sourceDir;

// A bundle of the game's own assets with the fixture's level and tone files.
struct FixtureBundle {
  TestFolder folder{"halvoria-frames-"};

  FixtureBundle() {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir() + "/data")) {
      if (entry.path().filename() == "xml") continue;
      fs::create_symlink(entry.path(), folder / entry.path().filename().string());
    }
    fs::create_directory_symlink(sourceDir() + "/tests/app/fixtures/frames/xml", folder / "xml");
  }
  std::string root() const { return folder.path() + "/"; }
};

void fire(button& tone) {
  tone.fireCount += 1;
  tone.state = toneFired;
}

void frames(halvoria& app, int n) {
  for (int i = 0; i < n; ++i) app.update();
}

// One screen: its name, the language it is drawn in, and how the game gets there from a playing
// level after setup.
struct Scene {
  const char* name;
  const char* language;
  std::function<void(Game&)> prepare;
};

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      // The title with its tone's ring, the tone pressed and the tutorial ring image growing.
      {"title", "en", [](Game& g) { g.show(titleLevel); fire(g.app.tones[0]); frames(g.app, 40); }},
      {"tutorial", "en", [](Game& g) { g.show(1); fire(g.app.tones[0]); frames(g.app, 30); }},
      // A play level: number and menu icon, one tone half way through its press, two idle.
      {"play", "en", [](Game& g) { g.show(12); fire(g.app.tones[1]); frames(g.app, 60); }},
      // Won: the flash on the dot, the tones darkening, the dot over the fading rings.
      {"won", "en",
       [](Game& g) {
         g.show(12);
         for (button& tone : g.app.tones) fire(tone);
         frames(g.app, 45);
         g.app.gameState = gameWon;
         frames(g.app, 8);
       }},
      // The start overlay fading over a returning player's level, the dot at the level's alpha.
      {"intro", "en",
       [](Game& g) {
         g.show(12);
         g.app.gameState = gameIntro;
         g.app.introAlpha = 150.0f;
         g.app.levelAlpha = 180.0f;
       }},
      {"complete", "en", [](Game& g) { g.show(completeLevel); }},
      {"complete", "de", [](Game& g) { g.show(completeLevel); }},
      {"credits", "en", [](Game& g) { g.show(creditsLevel); fire(g.app.tones[0]); frames(g.app, 120); }},
      {"thanks", "en", [](Game& g) { g.show(thankYouLevel); }},
      {"thanks", "de", [](Game& g) { g.show(thankYouLevel); }},
      {"rate", "en", [](Game& g) { g.show(ratePromptLevel); }},
      {"rate", "de", [](Game& g) { g.show(ratePromptLevel); }},
      {"select", "en", [](Game& g) { g.show(levelSelectLevel); }},
      {"select", "de", [](Game& g) { g.show(levelSelectLevel); }},
      // Between the thank-you answer and the level change: no level, only the tutorial rings.
      {"nolevel", "en",
       [](Game& g) {
         g.show(thankYouLevel);
         g.app.level = noLevel;
         g.app.gameState = gameWon;
         g.app.tutorialGrow = 1.5f;
       }},
  };
  return all;
}

// The picture as RGB rows from the top; what the window shows (the frame buffer's alpha is not).
std::vector<unsigned char> rgb(const std::vector<unsigned char>& rgba) {
  std::vector<unsigned char> out;
  out.reserve(rgba.size() / 4 * 3);
  for (size_t i = 0; i < rgba.size(); i += 4) out.insert(out.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
  return out;
}

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& pixels) {
  FIBITMAP* image = FreeImage_Allocate(width, height, 24);
  if (!image) return false;
  for (int y = 0; y < height; ++y) {
    BYTE* row = FreeImage_GetScanLine(image, height - 1 - y);  // FreeImage keeps rows bottom first
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
      row[x * 3 + FI_RGBA_RED] = p[0];
      row[x * 3 + FI_RGBA_GREEN] = p[1];
      row[x * 3 + FI_RGBA_BLUE] = p[2];
    }
  }
  const bool saved = FreeImage_Save(FIF_PNG, image, path.c_str(), PNG_Z_BEST_COMPRESSION);
  FreeImage_Unload(image);
  return saved;
}

// The picture's RGB rows from the top; empty when the file does not hold one of this size.
std::vector<unsigned char> readPng(const std::string& path, int width, int height) {
  FIBITMAP* loaded = FreeImage_Load(FIF_PNG, path.c_str(), PNG_DEFAULT);
  if (!loaded) return {};
  FIBITMAP* image = FreeImage_ConvertTo24Bits(loaded);
  FreeImage_Unload(loaded);
  std::vector<unsigned char> pixels;
  if (image && static_cast<int>(FreeImage_GetWidth(image)) == width &&
      static_cast<int>(FreeImage_GetHeight(image)) == height) {
    for (int y = 0; y < height; ++y) {
      const BYTE* row = FreeImage_GetScanLine(image, height - 1 - y);
      for (int x = 0; x < width; ++x) {
        pixels.insert(pixels.end(), {row[x * 3 + FI_RGBA_RED], row[x * 3 + FI_RGBA_GREEN], row[x * 3 + FI_RGBA_BLUE]});
      }
    }
  }
  if (image) FreeImage_Unload(image);
  return pixels;
}

struct DeviceClass {
  const char* name;
  int portraitWidth;
};

class ReferenceFrames : public testing::TestWithParam<DeviceClass> {};

TEST_P(ReferenceFrames, MatchPixelForPixel) {
  const DeviceClass& device = GetParam();
  const bool writing = std::getenv("HALVORIA_WRITE_FRAMES") != nullptr;
  const std::string folder = sourceDir() + "/tests/app/frames/" + device.name + "/";
  if (writing) std::filesystem::create_directories(folder);
  const FixtureBundle bundle;
  for (const char* language : {"en", "de"}) {
    Game game(device.portraitWidth, language, 12, bundle.root());
    for (const Scene& scene : scenes()) {
      if (std::string(scene.language) != language) continue;
      const std::string name = std::string(scene.name) + (std::string(language) == "en" ? "" : "-" + std::string(language));
      SCOPED_TRACE(name);
      // Every scene starts from the same playing state after setup.
      game.app.tones.clear();
      game.app.goals.clear();
      game.app.fadeOutCircles.clear();
      game.app.previousGoals.clear();
      game.app.renderer->clearLayer(-1);
      game.app.gameState = gamePlaying;
      game.app.introAlpha = 0.0f;
      game.app.levelAlpha = 255.0f;
      game.app.winFade = 0.0f;
      game.app.winScale = 0.0f;
      game.app.tutorialGrow = 0.0f;
      game.app.highestLevel = 60;
      scene.prepare(game);
      game.frame();
      const std::vector<unsigned char> shown = rgb(game.pixels);
      const std::string file = folder + name + ".png";
      if (writing) {
        EXPECT_TRUE(writePng(file, game.width, game.height, shown)) << file;
        continue;
      }
      const std::vector<unsigned char> expected = readPng(file, game.width, game.height);
      ASSERT_FALSE(expected.empty()) << "no reference frame " << file;
      size_t differing = 0, first = 0;
      for (size_t i = 0; i < shown.size(); i += 3) {
        if (shown[i] == expected[i] && shown[i + 1] == expected[i + 1] && shown[i + 2] == expected[i + 2]) continue;
        if (differing++ == 0) first = i / 3;
      }
      EXPECT_EQ(differing, 0u) << file << ": first at (" << first % game.width << ", " << first / game.width << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DeviceClasses, ReferenceFrames,
                         testing::Values(DeviceClass{"Phone1x", 320}, DeviceClass{"Phone2x", 640},
                                         DeviceClass{"Tablet", 768}, DeviceClass{"TabletRetina", 1536}),
                         [](const testing::TestParamInfo<DeviceClass>& info) { return std::string(info.param.name); });

}  // namespace
