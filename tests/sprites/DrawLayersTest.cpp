// drawLayers on a real OpenGL ES 1.1 surface. The link wraps glDrawArrays so that every call the
// batcher makes is recorded before it reaches GL.
#include <gtest/gtest.h>

#include <vector>

#include "sprites/SpriteBatchRenderer.h"
#include "tests/media/GlTestSupport.h"

namespace {

struct DrawCall {
  GLenum mode;
  GLint first;
  GLsizei count;
  bool operator==(const DrawCall& o) const { return mode == o.mode && first == o.first && count == o.count; }
};
std::vector<DrawCall> drawCalls;

}  // namespace

extern "C" void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  drawCalls.push_back({mode, first, count});
  __real_glDrawArrays(mode, first, count);
}

namespace {

using testsupport::Rgba;

class DrawLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(surface.create(128, 128));
    std::string folder = testsupport::tempFolder();
    // A white, opaque sheet of one 64-pixel tile.
    sheet = folder + "sheet.png";
    ASSERT_TRUE(testsupport::writePng(sheet, 64, 64, 32, testsupport::solid(64, 64, 4, {255, 255, 255, 255})));
    drawCalls.clear();
  }
  testsupport::GlSurface surface;
  std::string sheet;
};

TEST_F(DrawLayers, OneCallPerNonEmptyLayerAndTheShapesInTheirColours) {
  SpriteBatchRenderer r(3, 300, 0, 64);
  r.loadSheet(sheet, 64, GL_LINEAR);
  r.setBrushIndex(0);
  r.setCircleSegments(100);
  // Layer 0: a red ring, outer radius 45, inner radius 35, around (64, 64).
  r.setColor(255, 0, 0, 255);
  r.addCircle(64, 64, 0, 80, 10, false, 0);
  // Layer 2: a green disc of radius 10 around (16, 16), and a second one.
  r.setColor(0, 255, 0, 255);
  r.addCircle(16, 16, 0, 20, 3, true, 2);
  r.addCircle(112, 112, 0, 20, 3, true, 2);
  r.drawLayers(0, -1);

  const std::vector<DrawCall> expected = {{GL_TRIANGLES, 0, 600}, {GL_TRIANGLES, 6 * 2 * 300, 1200}};
  EXPECT_EQ(drawCalls, expected);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));

  surface.read();
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
  for (auto [x, y] : {std::pair{104, 64}, {24, 64}, {64, 24}, {64, 104}, {92, 92}}) EXPECT_EQ(surface.at(x, y), red) << x << "," << y;
  for (auto [x, y] : {std::pair{64, 64}, {94, 64}, {64, 34}, {111, 64}, {2, 64}}) EXPECT_EQ(surface.at(x, y), black) << x << "," << y;
  EXPECT_EQ(surface.at(16, 16), green);
  EXPECT_EQ(surface.at(112, 112), green);
  EXPECT_EQ(surface.at(16, 30), black);

  // Nothing queued: no call, and the same state afterwards.
  drawCalls.clear();
  r.clearLayer(-1);
  r.drawLayers(0, -1);
  EXPECT_TRUE(drawCalls.empty());
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

  // A range of layers draws only those.
  r.addCircle(64, 64, 0, 80, 10, false, 1);
  r.addCircle(64, 64, 0, 80, 10, false, 2);
  drawCalls.clear();
  r.drawLayers(1, 1);
  EXPECT_EQ(drawCalls, (std::vector<DrawCall>{{GL_TRIANGLES, 6 * 300, 600}}));
}

}  // namespace
