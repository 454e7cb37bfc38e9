#pragma once
// The drawing state of OpenGL ES 1.1 as the application sets it: colours, blending, smoothing,
// the frame rate and the current transform.

namespace tk {

// Stores the background colour (0..255 each) that every frame is cleared to, and clears with it now.
void setBackgroundColor(int r, int g, int b, int a = 255);
// Tints everything drawn next: the components 0..255 are divided by 255.
void setDrawColor(int r, int g, int b, int a = 255);

// Blends all later drawing with source alpha and one minus source alpha.
void enableAlphaBlending();
// Turns the smoothing flag on (smoothed lines).
void enableSmoothing();

// Waits for the display's refresh when presenting a frame (windowed runs).
void setVerticalSync(bool on);
// Frames a second of the frame timer (windowed runs; headless runs go as fast as they can).
void setFrameRate(int framesPerSecond);

// The current transform.
void pushMatrix();
void popMatrix();
void translate(float x, float y, float z = 0.0f);
void scale(float x, float y, float z = 1.0f);

}  // namespace tk
