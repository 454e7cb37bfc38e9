#pragma once
// Test helpers: a current offscreen GL ES 1.1 surface with a pixel projection, pixel reads, and
// small image files written to a temporary folder.
#include <FreeImage.h>
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestFolder.h"
#include "toolkit/HeadlessContext.h"

namespace testsupport {

using Rgba = std::array<int, 4>;

// A surface of width x height pixels, origin top-left, y downward, cleared to black, with
// blending as the game sets it.
class GlSurface {
 public:
  bool create(int w, int h) {
    if (!context.create(w, h)) return false;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, static_cast<float>(w), static_cast<float>(h), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
  }
  void read() { context.readPixels(pixels); }
  // The pixel at (x, y) of the last read, top row first.
  Rgba at(int x, int y) const {
    const unsigned char* p = &pixels[(static_cast<size_t>(y) * context.width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  int width() const { return context.width(); }
  int height() const { return context.height(); }

 private:
  tk::HeadlessContext context;
  std::vector<unsigned char> pixels;
};

inline bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > tolerance) return false;
  return true;
}

// A fresh folder under $TMPDIR (or /tmp), ending in "/"; removed when the test program ends.
inline std::string tempFolder() {
  static std::vector<std::unique_ptr<TestFolder>> made;
  made.push_back(std::make_unique<TestFolder>("halvoria-media-"));
  return made.back()->path() + "/";
}

// Writes a PNG of bpp 8 (grey), 24 or 32 bits from top-down bytes (1, 3 or 4 a pixel: grey, or
// R G B (A)). Grey images get a grey palette, as PNG stores them. The PNG writer drops an alpha
// channel that is opaque everywhere.
inline bool writePng(const std::string& path, int w, int h, int bpp, const std::vector<unsigned char>& bytes) {
  FIBITMAP* bitmap = FreeImage_Allocate(w, h, bpp);
  if (!bitmap) return false;
  int channels = bpp / 8;
  if (bpp == 8) {
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    for (int i = 0; i < 256; ++i) palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = static_cast<BYTE>(i);
  }
  for (int y = 0; y < h; ++y) {
    BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const unsigned char* in = &bytes[(static_cast<size_t>(y) * w + x) * channels];
      BYTE* out = line + x * channels;
      if (channels == 1) {
        out[0] = in[0];
        continue;
      }
      out[FI_RGBA_RED] = in[0];
      out[FI_RGBA_GREEN] = in[1];
      out[FI_RGBA_BLUE] = in[2];
      if (channels == 4) out[FI_RGBA_ALPHA] = in[3];
    }
  }
  bool ok = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT) != 0;
  FreeImage_Unload(bitmap);
  return ok;
}

// A w x h image of one colour (channels 1, 3 or 4 taken from rgba).
inline std::vector<unsigned char> solid(int w, int h, int channels, Rgba rgba) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < w * h; ++i)
    for (int k = 0; k < channels; ++k) bytes.push_back(static_cast<unsigned char>(rgba[k]));
  return bytes;
}

// The game's font when the bundle has it, else a system font.
inline std::string fontFile() {
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  std::string game = std::string(source ? source : ".") + "/data/CnL-Bold.ttf";
  if (FILE* f = std::fopen(game.c_str(), "rb")) {
    std::fclose(f);
    return game;
  }
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

}  // namespace testsupport
