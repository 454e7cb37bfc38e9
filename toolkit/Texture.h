#pragma once
// An OpenGL ES 1.1 texture: power-of-two storage holding one image from its top-left corner,
// drawn as a quad tinted by the current draw colour.
#include <GLES/gl.h>

#include "toolkit/Vec3f.h"

namespace tk {

// Everything the toolkit knows about one GL texture.
struct TextureData {
  GLuint textureId = 0;                 // GL texture name, 0 for none
  GLenum target = GL_TEXTURE_2D;
  GLint internalFormat = GL_RGBA;       // format of the storage
  GLenum uploadFormat = GL_RGBA;        // format of the pixels last uploaded
  GLenum pixelType = GL_UNSIGNED_BYTE;
  float extentU = 0.0f;                 // share of the storage the image covers, across
  float extentV = 0.0f;                 // and down
  float storageWidth = 0.0f;            // storage size in texels (powers of two)
  float storageHeight = 0.0f;
  float width = 0.0f;                   // drawing size in pixels
  float height = 0.0f;
  bool flipped = false;                 // draw the image upside down
  bool allocated = false;
};

// A rectangle in pixels: top-left corner and size.
struct Rectangle {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// Smallest power of two not below size; 1 for sizes up to 1.
int nextPowerOfTwo(int size);

// Rectangle textures do not exist on OpenGL ES: always false.
bool getUsingRectangleTextures();

// Normalised-coordinate mode: while on, binding a texture scales the texture matrix so that
// coordinates 0..1 span the image rather than the whole storage. Off at start.
void enableNormalizedTexCoords();
void disableNormalizedTexCoords();
bool getUsingNormalizedTexCoords();

class Texture {
 public:
  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  // The texture at its drawing size with its anchor at (x, y).
  virtual void draw(float x, float y);
  virtual void draw(float x, float y, float width, float height);
  virtual void draw(const Vec3f& point);
  virtual void draw(const Rectangle& rect);

  virtual float getHeight() const;
  virtual float getWidth() const;

  // The anchor is the point of the image placed at the drawing position: a share of the drawing
  // size (0.5, 0.5 is the centre) or a point in pixels. The top-left corner by default.
  virtual void setAnchorPercent(float xPercent, float yPercent);
  virtual void setAnchorPoint(float x, float y);
  virtual void resetAnchor();

  // (Re)creates the GL texture with power-of-two storage for a width x height image: linear
  // filtering, clamped edges, texture environment GL_MODULATE. Releases the previous name.
  virtual void allocate(const TextureData& data);
  virtual void allocate(int width, int height, int internalFormat);
  virtual void allocate(int width, int height, int internalFormat, bool rectangleTexture);

  // Uploads a width x height block of pixels (rows top to bottom, 1-byte aligned) into the
  // storage at its top-left corner and makes it the drawn image. A block that does not fit the
  // storage is not uploaded.
  void loadData(const unsigned char* pixels, int width, int height, int format);

  // Releases the GL name; the texture is unallocated afterwards.
  void clear();

  bool isAllocated() const { return texData.allocated; }
  const TextureData& getTextureData() const { return texData; }

  // Enables GL_TEXTURE_2D and binds the texture; unbind undoes it.
  void bind();
  void unbind();

 protected:
  TextureData texData;
  Vec3f anchor;
  bool anchorIsPixels = false;

 private:
  bool warnedUnallocated = false;
};

}  // namespace tk
