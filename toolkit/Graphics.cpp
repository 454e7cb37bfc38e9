/*
 * Forwards the drawing-state calls to OpenGL ES 1.1 and records the settings the frame loop reads
 * in one function-local GraphicsState.
 */
#include "toolkit/Graphics.h"

#include <GLES/gl.h>

#include "toolkit/GraphicsState.h"

namespace tk {

GraphicsState& graphicsState() {
  static GraphicsState state;
  return state;
}

void setBackgroundColor(int r, int g, int b, int a) {
  int* bg = graphicsState().background;
  bg[0] = r;
  bg[1] = g;
  bg[2] = b;
  bg[3] = a;
  // Components become 0..1 by dividing by 255: 128 gives about 0.502. The clear runs at once, on
  // whatever surface is current.
  glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void setDrawColor(int r, int g, int b, int a) {
  glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void enableAlphaBlending() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void enableSmoothing() {
  graphicsState().smoothing = true;
  glEnable(GL_LINE_SMOOTH);
}

// Only stored here; the frame loop applies it.
void setVerticalSync(bool on) { graphicsState().verticalSync = on; }

void setFrameRate(int framesPerSecond) {
  // A zero or negative rate is ignored, so the previous rate (60 by default) stays.
  if (framesPerSecond > 0) graphicsState().frameRate = framesPerSecond;
}

void pushMatrix() { glPushMatrix(); }
void popMatrix() { glPopMatrix(); }
void translate(float x, float y, float z) { glTranslatef(x, y, z); }
void scale(float x, float y, float z) { glScalef(x, y, z); }

}  // namespace tk
