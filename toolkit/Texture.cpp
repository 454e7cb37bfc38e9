/*
 * Creates, fills and draws OpenGL ES 1.1 textures whose storage is rounded up to powers of two,
 * with the image in its top-left corner. allocate makes the GL name and storage, loadData uploads
 * pixels and records what share of the storage the image covers, and draw turns that share into
 * texture coordinates for a four-vertex strip. One file-wide flag, normalised-coordinate mode, is
 * read by draw, bind and unbind, so it must not change between a bind and its unbind.
 */
#include "toolkit/Texture.h"

#include <iostream>

namespace tk {

namespace {
// Shared by every texture; if it changed between bind and unbind, the texture-matrix push in bind
// would go without its pop.
bool normalizedTexCoords = false;
}  // namespace

// Doubles from 1 until reaching size, stopping at 1 << 30 so the shift cannot overflow: 100 gives
// 128, 128 gives 128, and 0 or a negative size gives 1.
int nextPowerOfTwo(int size) {
  int p = 1;
  while (p < size && p < (1 << 30)) p <<= 1;
  return p;
}

bool getUsingRectangleTextures() { return false; }

void enableNormalizedTexCoords() { normalizedTexCoords = true; }
void disableNormalizedTexCoords() { normalizedTexCoords = false; }
bool getUsingNormalizedTexCoords() { return normalizedTexCoords; }

Texture::~Texture() { clear(); }

void Texture::draw(float x, float y) { draw(x, y, texData.width, texData.height); }

void Texture::draw(const Vec3f& point) { draw(point.x, point.y); }

void Texture::draw(const Rectangle& rect) { draw(rect.x, rect.y, rect.width, rect.height); }

void Texture::draw(float x, float y, float width, float height) {
  // Warns once per texture, then silently draws nothing until it is allocated.
  if (!texData.allocated) {
    if (!warnedUnallocated) std::cerr << "Texture: drawing a texture that is not allocated" << std::endl;
    warnedUnallocated = true;
    return;
  }
  // A percent anchor is a share of the size being drawn, not of the image: drawing 200 wide with
  // anchor 0.5 at x = 300 puts the left edge at 200.
  float offsetX = anchorIsPixels ? anchor.x : anchor.x * width;
  float offsetY = anchorIsPixels ? anchor.y : anchor.y * height;
  float left = x - offsetX;
  float top = y - offsetY;
  const GLfloat quad[] = {left, top, left + width, top, left, top + height, left + width, top + height};

  // In normalised mode bind scales the texture matrix by the extents, so 1 here already reaches
  // the image's edge; otherwise the extent is used directly, e.g. 0.78125 for a 100-pixel image in
  // 128-texel storage.
  float u1 = normalizedTexCoords ? 1.0f : texData.extentU;
  float v1 = normalizedTexCoords ? 1.0f : texData.extentV;
  float vTop = texData.flipped ? v1 : 0.0f;
  float vBottom = texData.flipped ? 0.0f : v1;
  const GLfloat coords[] = {0.0f, vTop, u1, vTop, 0.0f, vBottom, u1, vBottom};

  bind();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, quad);
  glTexCoordPointer(2, GL_FLOAT, 0, coords);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  unbind();
}

float Texture::getHeight() const { return texData.height; }
float Texture::getWidth() const { return texData.width; }

void Texture::setAnchorPercent(float xPercent, float yPercent) {
  anchor = Vec3f(xPercent, yPercent);
  anchorIsPixels = false;
}

void Texture::setAnchorPoint(float x, float y) {
  anchor = Vec3f(x, y);
  anchorIsPixels = true;
}

void Texture::resetAnchor() {
  anchor = Vec3f();
  anchorIsPixels = false;
}

// Example: a 100 x 50 image gets 128 x 64 storage; the extents stay 1 until loadData records the
// image's share.
void Texture::allocate(const TextureData& data) {
  TextureData wanted = data;
  int w = static_cast<int>(wanted.width);
  int h = static_cast<int>(wanted.height);
  wanted.storageWidth = static_cast<float>(nextPowerOfTwo(w));
  wanted.storageHeight = static_cast<float>(nextPowerOfTwo(h));
  wanted.extentU = 1.0f;
  wanted.extentV = 1.0f;
  wanted.target = GL_TEXTURE_2D;
  // Runs on the old texData before it is overwritten, so the previous GL name is deleted rather
  // than lost.
  clear();
  texData = wanted;

  glGenTextures(1, &texData.textureId);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texData.textureId);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // OpenGL ES takes no conversion at upload: the storage has the format of its pixels.
  texData.uploadFormat = static_cast<GLenum>(texData.internalFormat);
  // A null pointer reserves the storage without filling it; loadData writes the pixels later.
  glTexImage2D(GL_TEXTURE_2D, 0, texData.internalFormat, static_cast<GLsizei>(texData.storageWidth),
               static_cast<GLsizei>(texData.storageHeight), 0, texData.uploadFormat, texData.pixelType,
               nullptr);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glDisable(GL_TEXTURE_2D);
  texData.allocated = true;
}

void Texture::allocate(int width, int height, int internalFormat) {
  allocate(width, height, internalFormat, getUsingRectangleTextures());
}

void Texture::allocate(int width, int height, int internalFormat, bool /*rectangleTexture*/) {
  TextureData data;
  data.width = static_cast<float>(width);
  data.height = static_cast<float>(height);
  data.internalFormat = internalFormat;
  data.pixelType = GL_UNSIGNED_BYTE;
  allocate(data);
}

void Texture::loadData(const unsigned char* pixels, int width, int height, int format) {
  texData.uploadFormat = static_cast<GLenum>(format);
  if (!texData.allocated) {
    std::cerr << "Texture: loadData on a texture that is not allocated" << std::endl;
    return;
  }
  // Checked against the storage, not the earlier drawing size, so any image up to the storage size
  // may replace the old one.
  if (width < 0 || height < 0 || width > texData.storageWidth || height > texData.storageHeight) {
    std::cerr << "Texture: image of " << width << " x " << height << " does not fit the storage of "
              << texData.storageWidth << " x " << texData.storageHeight << std::endl;
    return;
  }
  texData.width = static_cast<float>(width);
  texData.height = static_cast<float>(height);
  // Example: 100 x 50 into 128 x 64 storage gives 100 / 128 = 0.78125 and 50 / 64 = 0.78125.
  texData.extentU = width / texData.storageWidth;
  texData.extentV = height / texData.storageHeight;

  glEnable(texData.target);
  glBindTexture(texData.target, texData.textureId);
  // An empty block or null pixels still updates the size and extents but uploads nothing.
  if (width > 0 && height > 0 && pixels) {
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Rows are taken as tightly packed, e.g. one-byte GL_ALPHA rows whose width is not a multiple
    // of 4; the caller's alignment is restored afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(texData.target, 0, 0, 0, width, height, texData.uploadFormat, texData.pixelType,
                    pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  }
  glDisable(texData.target);
}

void Texture::clear() {
  if (texData.textureId != 0) glDeleteTextures(1, &texData.textureId);
  texData.textureId = 0;
  texData.allocated = false;
}

void Texture::bind() {
  glEnable(texData.target);
  glBindTexture(texData.target, texData.textureId);
  // Pushes the texture matrix and scales it so that coordinates 0..1 cover only the image; unbind
  // pops it.
  if (normalizedTexCoords) {
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glScalef(texData.extentU, texData.extentV, 1.0f);
    glMatrixMode(GL_MODELVIEW);
  }
}

void Texture::unbind() {
  if (normalizedTexCoords) {
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }
  glBindTexture(texData.target, 0);
  glDisable(texData.target);
}

}  // namespace tk
