#include "toolkit/HeadlessContext.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "toolkit/DrawCalls.h"

TEST(HeadlessContext, GivesAnEs11ContextAndReadsTopRowFirst) {
  tk::HeadlessContext context;
  ASSERT_TRUE(context.create(64, 32));
  EXPECT_EQ(context.width(), 64);
  EXPECT_EQ(context.height(), 32);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_NE(std::string(version).find("OpenGL ES-CM 1.1"), std::string::npos) << version;

  // Red everywhere, then green over the bottom half (GL rows start at the bottom).
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 64, 16);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  std::vector<unsigned char> pixels;
  context.readPixels(pixels);
  ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
  const unsigned char red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 255};
  EXPECT_EQ(std::memcmp(&pixels[0], red, 4), 0);
  EXPECT_EQ(std::memcmp(&pixels[(31 * 64 + 63) * 4], green, 4), 0);
}

TEST(HeadlessContext, LargestDeviceSizeAndRecreation) {
  tk::HeadlessContext first;
  ASSERT_TRUE(first.create(2048, 1536));
  tk::HeadlessContext second;
  ASSERT_TRUE(second.create(480, 320));
  first.destroy();
  EXPECT_EQ(first.width(), 0);
  // The second context still works after the first is gone.
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  std::vector<unsigned char> pixels;
  second.readPixels(pixels);
  EXPECT_EQ(pixels[2], 255);
}

// While a frame's vertices are dropped, a draw call leaves the surface as it was, and GL still
// refuses a bad call; afterwards the same call draws.
TEST(HeadlessContext, DroppedVerticesDrawNothingButBadCallsAreStillRefused) {
  tk::HeadlessContext context;
  ASSERT_TRUE(context.create(8, 8));
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const GLfloat square[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, square);
  glColor4f(1, 0, 0, 1);
  while (glGetError() != GL_NO_ERROR) {
  }
  std::vector<unsigned char> pixels;

  tk::dropDrawnVertices(true);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDrawArrays(GL_TRIANGLE_STRIP, 0, -1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_VALUE));
  context.readPixels(pixels);
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[2], 255);

  tk::dropDrawnVertices(false);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  context.readPixels(pixels);
  EXPECT_EQ(pixels[0], 255);
  EXPECT_EQ(pixels[2], 0);
  glDisableClientState(GL_VERTEX_ARRAY);
}
