#include "toolkit/Screenshot.h"

#include <FreeImage.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace tk {
namespace {

// Writes the bytes to the file and checks that every one of them got there; a plain file left short
// is removed. Empty when done, else why not.
std::string writeFile(const std::string& path, const BYTE* bytes, DWORD size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return std::strerror(errno);
  const bool written = std::fwrite(bytes, 1, size, file) == size;
  int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return "";
  if (written) error = errno;
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
  return std::strerror(error);
}

}  // namespace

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
  FIMEMORY* png = ok ? FreeImage_OpenMemory() : nullptr;
  ok = png && FreeImage_SaveToMemory(FIF_PNG, bitmap, png, PNG_DEFAULT);
  if (bitmap) FreeImage_Unload(bitmap);
  BYTE* bytes = nullptr;
  DWORD pngSize = 0;
  ok = ok && FreeImage_AcquireMemory(png, &bytes, &pngSize);
  const std::string why = ok ? writeFile(path, bytes, pngSize) : "the picture could not be encoded";
  if (png) FreeImage_CloseMemory(png);
  if (!why.empty()) std::fprintf(stderr, "Couldn't write screenshot %s: %s\n", path.c_str(), why.c_str());
  return why.empty();
}

}  // namespace tk
