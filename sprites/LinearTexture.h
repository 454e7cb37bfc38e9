#pragma once
// One image in a linearly filtered, edge-clamped texture, with its pixel size as plain integers.
#include <string>

#include "toolkit/Texture.h"

class LinearTexture : public tk::Texture {
 public:
  ~LinearTexture() override = default;

  // Loads an image file (relative to the data folder, or absolute) into the texture. A file that
  // cannot be read leaves a 1 x 1 storage and width and height 0.
  void loadFromFile(const std::string& path);

  using tk::Texture::allocate;
  void allocate(int width, int height, int internalFormat) override;
  // The rectangle-texture flag is ignored: OpenGL ES has only power-of-two 2D textures.
  void allocate(int width, int height, int internalFormat, bool rectangleTexture) override;

  int width = 0;   // image width in pixels, as last allocated
  int height = 0;  // image height in pixels
};
