/*
 * Reads image files through FreeImage into top-down RGB Pixels, writes transparent PNGs, and finds
 * where two same-sized shots differ. changedPatches marks each pixel whose summed channel
 * difference passes a threshold, then flood-fills 4-connected marked pixels into Discs, each with
 * its bounding box, its middle and whether the first image is grey throughout it. Every FreeImage
 * bitmap is held in a Bitmap, which unloads it when it leaves scope.
 */
#include "Screenshot.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

using Bitmap = std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)>;

// A null Bitmap when the file type cannot be detected or the load fails, so callers test it once.
Bitmap open(const std::string& path) {
  const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
  return Bitmap(fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, path.c_str()), &FreeImage_Unload);
}

// Changed by more than this (summed over the channels): the faint rim of an antialiased edge
// over a text's own antialiasing does not start a patch.
constexpr int changeThreshold = 30;

}  // namespace

// For example, a pixel of (200, 40, 10) has ink 200, whatever its hue.
int Pixels::ink(int x, int y) const {
  const unsigned char* p = at(x, y);
  return std::max({p[0], p[1], p[2]});
}

// The first point sets both ends; after that, adding (3, 7) then (9, 2) gives left 3, right 9, top
// 2, bottom 7.
void Box::add(int x, int y) {
  if (empty()) {
    left = right = x;
    top = bottom = y;
    return;
  }
  left = std::min(left, x);
  right = std::max(right, x);
  top = std::min(top, y);
  bottom = std::max(bottom, y);
}

Pixels loadPixels(const std::string& path) {
  Pixels img;
  Bitmap bmp = open(path);
  if (!bmp) return img;
  // Converting to 32 bits gives every source format four bytes per pixel, read through the
  // FI_RGBA_* offsets.
  Bitmap rgba(FreeImage_ConvertTo32Bits(bmp.get()), &FreeImage_Unload);
  if (!rgba) return img;
  img.width = static_cast<int>(FreeImage_GetWidth(rgba.get()));
  img.height = static_cast<int>(FreeImage_GetHeight(rgba.get()));
  img.rgb.resize(static_cast<size_t>(img.width) * img.height * 3);
  for (int y = 0; y < img.height; ++y) {
    // FreeImage keeps scanlines bottom-up, so row y reads scanline height-1-y.
    const BYTE* row = FreeImage_GetScanLine(rgba.get(), img.height - 1 - y);
    for (int x = 0; x < img.width; ++x) {
      unsigned char* out = &img.rgb[(static_cast<size_t>(y) * img.width + x) * 3];
      out[0] = row[x * 4 + FI_RGBA_RED];
      out[1] = row[x * 4 + FI_RGBA_GREEN];
      out[2] = row[x * 4 + FI_RGBA_BLUE];
    }
  }
  return img;
}

int imageWidth(const std::string& path) {
  Bitmap bmp = open(path);
  return bmp ? static_cast<int>(FreeImage_GetWidth(bmp.get())) : 0;
}

bool writeTransparentPng(const std::string& path, int width, int height) {
  Bitmap bmp(FreeImage_Allocate(width, height, 32), &FreeImage_Unload);
  if (!bmp) return false;
  // Zeroing all four bytes, alpha included, makes each pixel transparent black.
  for (int y = 0; y < height; ++y) std::fill_n(FreeImage_GetScanLine(bmp.get(), y), width * 4, BYTE{0});
  return FreeImage_Save(FIF_PNG, bmp.get(), path.c_str(), 0) != 0;
}

std::vector<Disc> changedPatches(const Pixels& a, const Pixels& b) {
  std::vector<Disc> found;
  // Shots of different sizes yield no patches rather than reading out of range.
  if (a.width != b.width || a.height != b.height) return found;
  const int w = a.width, h = a.height;
  std::vector<char> changed(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = a.at(x, y);
      const unsigned char* q = b.at(x, y);
      // Channel differences of 10, 10 and 11 sum to 31 and mark the pixel; 10, 10 and 10 sum to 30
      // and do not.
      changed[static_cast<size_t>(y) * w + x] =
          std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > changeThreshold;
    }
  std::vector<std::pair<int, int>> stack;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      if (!changed[static_cast<size_t>(y0) * w + x0]) continue;
      Disc disc;
      int spread = 0;  // the largest difference between two channels in the patch
      // Clearing each mark as it is pushed keeps a pixel from being pushed twice or seeding a
      // second patch.
      changed[static_cast<size_t>(y0) * w + x0] = 0;
      stack.assign(1, {x0, y0});
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        disc.box.add(x, y);
        const unsigned char* p = a.at(x, y);
        // The spread is measured on a, the shot that shows the tones and dots.
        spread = std::max(spread, std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}));
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          char& c = changed[static_cast<size_t>(ny) * w + nx];
          if (c) {
            c = 0;
            stack.push_back({nx, ny});
          }
        }
      }
      // Box ends are inclusive, hence the +1: columns 10 to 19 give cx 15.
      disc.cx = (disc.box.left + disc.box.right + 1) * 0.5;
      disc.cy = (disc.box.top + disc.box.bottom + 1) * 0.5;
      // Every pixel's channels lying within 7 of each other reads as grey, a dot.
      disc.white = spread < 8;
      found.push_back(disc);
    }
  return found;
}
