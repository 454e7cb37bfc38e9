#include "toolkit/Screenshot.h"

#include <FreeImage.h>

#include <cstdio>

namespace tk {

bool writePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height) {
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (width <= 0 || height <= 0 || rgba.size() < size) {
    std::fprintf(stderr, "Couldn't write screenshot %s: no pixels\n", path.c_str());
    return false;
  }
  // A screenshot shows what the window shows: the colours, opaque. The frame buffer's alpha is what
  // the blending left there and is no part of the picture.
  FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
  bool ok = bitmap != nullptr;
  // FreeImage keeps rows bottom-up and each pixel in its own channel order.
  for (int y = 0; ok && y < height; ++y) {
    BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
    const unsigned char* from = &rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4];
    for (int x = 0; x < width; ++x, from += 4, line += 3) {
      line[FI_RGBA_RED] = from[0];
      line[FI_RGBA_GREEN] = from[1];
      line[FI_RGBA_BLUE] = from[2];
    }
  }
  ok = ok && FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT);
  if (bitmap) FreeImage_Unload(bitmap);
  if (!ok) std::fprintf(stderr, "Couldn't write screenshot %s\n", path.c_str());
  return ok;
}

}  // namespace tk
