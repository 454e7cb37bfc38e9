/*
 * Loads one image into a GL_TEXTURE_2D with linear filtering and clamped edges. loadFromFile picks
 * RGBA or RGB from the image's depth, allocate reserves power-of-two storage, and loadData fills
 * it; the public width and height keep the image size.
 */
#include "sprites/LinearTexture.h"

#include "toolkit/Image.h"

void LinearTexture::loadFromFile(const std::string& path) {
  tk::Image image;
  image.setUseTexture(false);
  image.loadImage(path);
  int format = image.getBitsPerPixel() == 32 ? GL_RGBA : GL_RGB;
  int w = static_cast<int>(image.getWidth());
  int h = static_cast<int>(image.getHeight());
  allocate(w, h, format);
  loadData(image.getPixels(), w, h, format);
  image.clear();
}

void LinearTexture::allocate(int w, int h, int internalFormat) {
  // The rectangle-texture setting is fetched only to reach the four-argument overload, which
  // ignores it.
  allocate(w, h, internalFormat, tk::getUsingRectangleTextures());
}

void LinearTexture::allocate(int w, int h, int internalFormat, bool /*rectangleTexture*/) {
  // A 100 x 60 image gets 128 x 64 storage, while texData.width and height and the public width
  // and height keep 100 x 60.
  texData.storageWidth = static_cast<float>(tk::nextPowerOfTwo(w));
  texData.storageHeight = static_cast<float>(tk::nextPowerOfTwo(h));
  texData.extentU = 1.0f;
  texData.extentV = 1.0f;
  texData.target = GL_TEXTURE_2D;
  texData.internalFormat = internalFormat;
  texData.pixelType = GL_UNSIGNED_BYTE;

  clear();
  glGenTextures(1, &texData.textureId);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texData.textureId);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Clamping keeps linear filtering at the borders from sampling the opposite edge.
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, static_cast<GLsizei>(texData.storageWidth),
               static_cast<GLsizei>(texData.storageHeight), 0, static_cast<GLenum>(internalFormat),
               GL_UNSIGNED_BYTE, nullptr);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisable(GL_TEXTURE_2D);

  texData.width = static_cast<float>(w);
  texData.height = static_cast<float>(h);
  texData.flipped = false;
  texData.allocated = true;
  width = w;
  height = h;
}
