/*
 * Checks a file and an image size against the asset limits before either is read.
 */
#include "toolkit/AssetFile.h"

#include <sys/stat.h>

namespace tk {

bool isAssetFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return static_cast<std::uintmax_t>(info.st_size) <= maxAssetFileBytes;
}

// Both sides are bounded before the product, so it cannot overflow; 8192 x 8192 still fails on
// pixels.
bool isSaneImageSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= static_cast<std::uint64_t>(maxImageSide) &&
         height <= static_cast<std::uint64_t>(maxImageSide) && width * height <= maxImagePixels;
}

}  // namespace tk
