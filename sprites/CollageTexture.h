#pragma once
// A texture assembled on the CPU: images pasted into a pixel canvas, blended where the canvas
// already has content, then uploaded in one step.
#include <memory>
#include <string>

#include "toolkit/Texture.h"

class CollageTexture : public tk::Texture {
 public:
  ~CollageTexture() override = default;

  // Makes a transparent width x height canvas of GL_RGBA or GL_RGB pixels and an empty texture
  // filtered with scaleMode. Any other format is refused: no canvas, and pastes and uploads do
  // nothing until a canvas is made.
  void allocateCanvas(int width, int height, int format, int scaleMode);

  // Pastes an image file with its top-left pixel at canvas pixel (x, y).
  void pasteImageFile(int x, int y, const std::string& path, int format);

  // Pastes width x height source pixels (rows top to bottom; 4 bytes a pixel for GL_RGBA, else 3)
  // with their top-left pixel at (x, y). Whatever falls outside the canvas is dropped.
  void pastePixels(int x, int y, int width, int height, const unsigned char* source,
                   int sourceFormat);

  // Uploads the whole canvas into the texture, then clears the canvas to transparent.
  void uploadCanvas();

  const unsigned char* getCanvas() const { return pixels.get(); }
  int getCanvasWidth() const { return canvasWidth; }
  int getCanvasHeight() const { return canvasHeight; }
  int getBytesPerPixel() const { return bytesPerPixel; }

 private:
  void pasteOne(unsigned char* dest, const unsigned char* src, bool sourceHasAlpha) const;

  std::unique_ptr<unsigned char[]> pixels;
  int canvasWidth = 0;
  int canvasHeight = 0;
  int bytesPerPixel = 0;
  int canvasFormat = 0;
};
