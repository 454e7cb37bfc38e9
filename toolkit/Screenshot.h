#pragma once
// Writes a frame read back from the screen as a PNG file.
#include <string>
#include <vector>

namespace tk {

// rgba: width x height pixels, 4 bytes each, top row first; the file holds the colours without the
// alpha (an opaque RGB image, as the window shows the frame). False (with one line on standard error)
// when the file cannot be written.
bool writePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height);

}  // namespace tk
