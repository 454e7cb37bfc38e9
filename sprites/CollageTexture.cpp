/*
 * Builds a texture's content on the CPU. allocateCanvas makes a zeroed buffer and an empty GL
 * texture, pastePixels (directly or through pasteImageFile) blends images into the buffer with
 * pasteOne, and uploadCanvas sends the buffer through loadData and then zeroes it. Pastes and
 * uploads do nothing until a canvas exists.
 */
#include "sprites/CollageTexture.h"

#include <algorithm>
#include <cstring>

#include "toolkit/Image.h"

void CollageTexture::allocateCanvas(int width, int height, int format, int scaleMode) {
  // Zeroing every size field as well as freeing the buffer stops pastePixels and uploadCanvas from
  // touching a canvas that does not exist.
  if (format != GL_RGBA && format != GL_RGB) {
    pixels.reset();
    canvasWidth = canvasHeight = bytesPerPixel = canvasFormat = 0;
    return;
  }
  bytesPerPixel = format == GL_RGBA ? 4 : 3;
  size_t bytes = static_cast<size_t>(width) * height * bytesPerPixel;
  pixels.reset(new unsigned char[bytes]);
  canvasWidth = width;
  canvasHeight = height;
  std::memset(pixels.get(), 0, bytes);
  canvasFormat = format;

  // Storage is rounded up to a power of two: a 300 x 200 canvas gets 512 x 256 storage, while
  // width and height keep 300 x 200.
  texData.storageWidth = static_cast<float>(tk::nextPowerOfTwo(width));
  texData.storageHeight = static_cast<float>(tk::nextPowerOfTwo(height));
  texData.extentU = 1.0f;
  texData.extentV = 1.0f;
  texData.target = GL_TEXTURE_2D;
  texData.internalFormat = format;
  texData.pixelType = GL_UNSIGNED_BYTE;

  clear();
  glGenTextures(1, &texData.textureId);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texData.textureId);
  // The wrap modes stay at GL_REPEAT.
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLfloat>(scaleMode));
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLfloat>(scaleMode));
  // A null data pointer only reserves storage; the pixels arrive with uploadCanvas.
  glTexImage2D(GL_TEXTURE_2D, 0, format, static_cast<GLsizei>(texData.storageWidth),
               static_cast<GLsizei>(texData.storageHeight), 0, static_cast<GLenum>(format),
               GL_UNSIGNED_BYTE, nullptr);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisable(GL_TEXTURE_2D);

  texData.width = static_cast<float>(width);
  texData.height = static_cast<float>(height);
  texData.flipped = false;
  texData.allocated = true;
}

void CollageTexture::pasteImageFile(int x, int y, const std::string& path, int format) {
  tk::Image image;
  image.setUseTexture(false);
  image.loadImage(path);
  // The bytes are read in the image's own layout, whatever format says, so that an RGB image is
  // never read as RGBA past the end of its pixels.
  (void)format;
  // Only 32 bits per pixel counts as RGBA; every other depth is read as three bytes a pixel.
  int layout = image.getBitsPerPixel() == 32 ? GL_RGBA : GL_RGB;
  pastePixels(x, y, static_cast<int>(image.getWidth()), static_cast<int>(image.getHeight()),
              image.getPixels(), layout);
  image.clear();
}

void CollageTexture::pasteOne(unsigned char* dest, const unsigned char* src, bool sourceHasAlpha) const {
  // On an RGB canvas the source colour replaces the pixel and any source alpha is dropped.
  if (bytesPerPixel == 3) {
    std::copy_n(src, 3, dest);
    return;
  }
  unsigned char destAlpha = dest[3];
  if (destAlpha == 0) {
    std::copy_n(src, 3, dest);
    dest[3] = sourceHasAlpha ? src[3] : 255;
    return;
  }
  // Over existing content the source is laid on by its alpha s: colour = dest × (1 − s) + src × s,
  // alpha = a × (1 − s) + s. A half-transparent source over an opaque pixel gives their mean
  // colour and alpha 255.
  float s = sourceHasAlpha ? src[3] / 255.0f : 1.0f;
  for (int k = 0; k < 3; ++k) {
    float sourcePart = src[k] * s;
    dest[k] = static_cast<unsigned char>(dest[k] * (1.0 - s) + sourcePart);
  }
  float a = destAlpha / 255.0f;
  dest[3] = static_cast<unsigned char>((a * (1.0 - s) + s) * 255.0);
}

void CollageTexture::pastePixels(int x, int y, int width, int height, const unsigned char* source,
                                 int sourceFormat) {
  if (!pixels || !source || width <= 0 || height <= 0) return;
  bool sourceHasAlpha = sourceFormat == GL_RGBA;
  int stride = sourceHasAlpha ? 4 : 3;
  for (int r = 0; r < height; ++r) {
    int row = y + r;
    if (row >= canvasHeight) break;
    if (row < 0) continue;
    const unsigned char* sourceRow = source + static_cast<size_t>(r) * width * stride;
    // Columns are clipped on both sides. With x = -2, width 5 and a 10-pixel canvas, c runs 0..2
    // and reads source columns 2..4.
    for (int c = std::max(x, 0); c < canvasWidth && c - x < width; ++c) {
      unsigned char* dest = pixels.get() + (static_cast<size_t>(row) * canvasWidth + c) * bytesPerPixel;
      pasteOne(dest, sourceRow + static_cast<size_t>(c - x) * stride, sourceHasAlpha);
    }
  }
}

void CollageTexture::uploadCanvas() {
  if (!pixels) return;
  loadData(pixels.get(), canvasWidth, canvasHeight, canvasFormat);
  // Zeroing after the upload makes the next pastes start on a transparent canvas instead of
  // blending over the uploaded image.
  std::memset(pixels.get(), 0, static_cast<size_t>(canvasWidth) * canvasHeight * bytesPerPixel);
}
