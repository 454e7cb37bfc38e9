#pragma once
// Screenshots of the real game read back as pixels, and the shapes found in them.
#include <string>
#include <vector>

// An image as 8-bit RGB, rows top to bottom.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  bool empty() const { return width == 0; }
  const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  // The brightest channel: 0 on the black background.
  int ink(int x, int y) const;
};

// An axis-aligned box of pixels, both ends inclusive; empty while right < left.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left; }
  void add(int x, int y);
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// A round thing on the screen (a tone or a dot) found as a patch of changed pixels.
struct Disc {
  Box box;
  double cx = 0, cy = 0;  // the middle of the box
  bool white = false;     // grey all through: a dot; a tone has a colour
};

// Decodes a PNG (or any image FreeImage reads); empty when it cannot be read.
Pixels loadPixels(const std::string& path);
// The width of an image file in pixels, 0 when it cannot be read.
int imageWidth(const std::string& path);
// Writes a fully transparent RGBA PNG of the given size.
bool writeTransparentPng(const std::string& path, int width, int height);

// The 4-connected patches of pixels in which a and b differ by more than a faint edge.
std::vector<Disc> changedPatches(const Pixels& a, const Pixels& b);
