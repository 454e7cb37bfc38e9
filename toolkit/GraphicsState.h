#pragma once
// What the drawing-state calls store for the frame loop (the toolkit's own use).

namespace tk {

struct GraphicsState {
  int background[4] = {0, 0, 0, 255};
  int frameRate = 60;
  bool verticalSync = false;
  bool smoothing = false;
};

GraphicsState& graphicsState();

}  // namespace tk
