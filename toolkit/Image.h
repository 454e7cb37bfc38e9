#pragma once
// An image file decoded into bytes (rows top to bottom, R G B or R G B A), and by default a
// texture made from it for drawing.
#include <memory>
#include <string>
#include <vector>

#include "toolkit/PixelBuffer.h"
#include "toolkit/PrefetchCounts.h"

namespace tk {

class Texture;

class Image {
 public:
  Image() = default;

  // Whether loadImage also makes a texture (true by default). Set before loading.
  void setUseTexture(bool useTexture);

  // Loads an image file; a relative path is taken from the data folder. Palettised, grey and
  // 16-bit images become RGB, or RGBA when they carry transparency. A file that is no regular file
  // of a sane size, whose header claims more pixels than any asset has (see AssetFile.h), whose
  // format tells its size only once it is decoded (GIF among them), or a PNG with a chunk longer
  // than the file, is refused before it is decoded. On failure the image is empty (width, height
  // and bits per pixel 0), one line goes to standard error and false is returned.
  bool loadImage(const std::string& path);

  // Starts decoding these files on threads of their own, so that their later loadImage only takes
  // the pixels (waiting for them if need be). Decoding needs no OpenGL: the start-up uses this
  // while the graphics driver loads. A path is taken as loadImage takes it, each decode is used
  // by one loadImage, and what it found (pixels or failure, with its error line) is reported there,
  // in the order the game loads its images.
  static void prefetch(const std::vector<std::string>& paths);
  // Drops every decode that no loadImage has taken.
  static void dropPrefetched();
  // What the loadImage calls of this process found.
  static PrefetchCounts prefetchCounts();

  float getWidth() const { return static_cast<float>(width); }
  float getHeight() const { return static_cast<float>(height); }
  // 24 for RGB, 32 for RGBA, 0 when empty.
  int getBitsPerPixel() const { return bitsPerPixel; }
  // width x height pixels of bitsPerPixel / 8 bytes, or null when empty.
  unsigned char* getPixels();
  const unsigned char* getPixels() const;

  // The image at its pixel size with its top-left corner at (x, y), tinted by the draw colour.
  void draw(float x, float y);

  // Drops the pixels and this image's share of its texture.
  void clear();

 private:
  PixelBuffer pixels;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  bool useTexture = true;
  std::shared_ptr<Texture> texture;  // copies of an image draw from one texture
  bool warnedEmpty = false;
};

}  // namespace tk
