#include "toolkit/Image.h"

#include <FreeImage.h>
#include <GLES/gl.h>

#include <iostream>

#include "toolkit/DataPath.h"
#include "toolkit/Texture.h"

namespace tk {

namespace {

using Bitmap = std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)>;

Bitmap decode(const std::string& file) {
  FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(file.c_str(), 0);
  if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(file.c_str());
  if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return Bitmap(nullptr, &FreeImage_Unload);
  return Bitmap(FreeImage_Load(fif, file.c_str(), 0), &FreeImage_Unload);
}

bool hasAlpha(FIBITMAP* bitmap) {
  FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
  if (type == FIT_RGBA16 || type == FIT_RGBAF) return true;
  if (type != FIT_BITMAP) return false;
  // A 32-bit image keeps its alpha channel even when every pixel is opaque.
  return FreeImage_GetBPP(bitmap) == 32 || FreeImage_IsTransparent(bitmap);
}

// Any decoded image as 24-bit RGB or 32-bit RGBA in FreeImage's own layout.
Bitmap toTrueColour(Bitmap bitmap, bool alpha) {
  int bpp = static_cast<int>(FreeImage_GetBPP(bitmap.get()));
  if (FreeImage_GetImageType(bitmap.get()) == FIT_BITMAP && bpp == (alpha ? 32 : 24)) return bitmap;
  FIBITMAP* converted = alpha ? FreeImage_ConvertTo32Bits(bitmap.get()) : FreeImage_ConvertTo24Bits(bitmap.get());
  return Bitmap(converted, &FreeImage_Unload);
}

}  // namespace

void Image::setUseTexture(bool use) { useTexture = use; }

bool Image::loadImage(const std::string& path) {
  clear();
  Bitmap bitmap = decode(resolveDataPath(path));
  bool alpha = bitmap && hasAlpha(bitmap.get());
  if (bitmap) bitmap = toTrueColour(std::move(bitmap), alpha);
  if (!bitmap) {
    std::cerr << "Couldn't load image from " << path << std::endl;
    return false;
  }

  // FreeImage keeps rows bottom-up, padded to its pitch, each pixel in its own channel order.
  int w = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
  int h = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
  int channels = alpha ? 4 : 3;
  pixels.resize(static_cast<size_t>(w) * h * channels);
  for (int y = 0; y < h; ++y) {
    const BYTE* line = FreeImage_GetScanLine(bitmap.get(), h - 1 - y);
    unsigned char* out = pixels.data() + static_cast<size_t>(y) * w * channels;
    for (int x = 0; x < w; ++x, line += channels, out += channels) {
      out[0] = line[FI_RGBA_RED];
      out[1] = line[FI_RGBA_GREEN];
      out[2] = line[FI_RGBA_BLUE];
      if (alpha) out[3] = line[FI_RGBA_ALPHA];
    }
  }
  width = w;
  height = h;
  bitsPerPixel = channels * 8;

  if (useTexture) {
    int format = alpha ? GL_RGBA : GL_RGB;
    texture = std::make_shared<Texture>();
    texture->allocate(width, height, format);
    texture->loadData(pixels.data(), width, height, format);
  }
  return true;
}

unsigned char* Image::getPixels() { return pixels.empty() ? nullptr : pixels.data(); }
const unsigned char* Image::getPixels() const { return pixels.empty() ? nullptr : pixels.data(); }

void Image::draw(float x, float y) {
  if (!texture || !texture->isAllocated()) {
    if (!warnedEmpty) std::cerr << "Image: drawing an image whose texture is not allocated" << std::endl;
    warnedEmpty = true;
    return;
  }
  texture->draw(x, y);
}

void Image::clear() {
  pixels.clear();
  pixels.shrink_to_fit();
  texture.reset();
  width = 0;
  height = 0;
  bitsPerPixel = 0;
}

}  // namespace tk
