/*
 * Tests a texture built on a memory canvas. allocateCanvas makes a zeroed RGBA or RGB canvas and a
 * GL texture; pastePixels and pasteImageFile clip and blend into the canvas; uploadCanvas sends it
 * to the texture and clears it; draw shows it. Each test runs on the GL surface SetUp makes.
 * canvasAt reads canvas bytes straight from memory, and blend pastes one pixel over another. A
 * format other than RGBA or RGB leaves nothing allocated, even after pastes and an upload.
 */
#include "sprites/CollageTexture.h"

#include <gtest/gtest.h>

#include "tests/media/GlTestSupport.h"
#include "toolkit/Graphics.h"

namespace {

using testsupport::Rgba;

class Collage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(surface.create(32, 32)); }
  Rgba canvasAt(const CollageTexture& t, int x, int y) {
    // Rows are width × bytes per pixel long, so on a 4-wide RGBA canvas pixel (3, 1) starts at (1
    // × 4 + 3) × 4 = 28.
    const unsigned char* p = t.getCanvas() + (y * t.getCanvasWidth() + x) * t.getBytesPerPixel();
    // A 3-byte canvas has no alpha byte, so its alpha is given as -1, which the RGB expectations
    // match.
    return {p[0], p[1], p[2], t.getBytesPerPixel() == 4 ? p[3] : -1};
  }
  // Pastes one pixel over a canvas pixel and gives the result.
  Rgba blend(Rgba below, Rgba above, int sourceFormat = GL_RGBA) {
    CollageTexture t;
    t.allocateCanvas(1, 1, GL_RGBA, GL_LINEAR);
    const unsigned char b[4] = {static_cast<unsigned char>(below[0]), static_cast<unsigned char>(below[1]),
                                static_cast<unsigned char>(below[2]), static_cast<unsigned char>(below[3])};
    t.pastePixels(0, 0, 1, 1, b, GL_RGBA);
    const unsigned char a[4] = {static_cast<unsigned char>(above[0]), static_cast<unsigned char>(above[1]),
                                static_cast<unsigned char>(above[2]), static_cast<unsigned char>(above[3])};
    t.pastePixels(0, 0, 1, 1, a, sourceFormat);
    return canvasAt(t, 0, 0);
  }
  testsupport::GlSurface surface;
};

TEST_F(Collage, CanvasStartsTransparentWithPowerOfTwoStorage) {
  CollageTexture t;
  t.allocateCanvas(100, 60, GL_RGBA, GL_NEAREST);
  EXPECT_EQ(t.getBytesPerPixel(), 4);
  // The canvas holds 100 × 60 × 4 bytes, while storage below rounds 100 up to 128 and 60 up to 64
  // and width keeps the requested 100.
  for (int i = 0; i < 100 * 60 * 4; ++i) ASSERT_EQ(t.getCanvas()[i], 0);
  const tk::TextureData& d = t.getTextureData();
  EXPECT_EQ(d.storageWidth, 128.0f);
  EXPECT_EQ(d.storageHeight, 64.0f);
  EXPECT_EQ(d.width, 100.0f);
  EXPECT_TRUE(d.allocated);
  // The minification filter is the one passed to allocateCanvas. Wrap is GL_REPEAT and the texture
  // environment GL_MODULATE, so the draw colour multiplies each texel.
  GLint filter = 0, wrap = 0, env = 0;
  glBindTexture(GL_TEXTURE_2D, d.textureId);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
  EXPECT_EQ(filter, GL_NEAREST);
  EXPECT_EQ(wrap, GL_REPEAT);
  EXPECT_EQ(env, GL_MODULATE);

  CollageTexture rgb;
  rgb.allocateCanvas(5, 3, GL_RGB, GL_LINEAR);
  EXPECT_EQ(rgb.getBytesPerPixel(), 3);
}

TEST_F(Collage, BlendsOverExistingContent) {
  struct Case {
    Rgba below, above;
    int sourceFormat;
    Rgba expected;
  };
  // Colours mix by the upper alpha: red 200 under 128 at alpha 128 gives 163, and blue 0 under 255
  // gives 128. Alpha combines as upper plus lower times what the upper leaves, so 128 over 128
  // gives 191 and 128 over 255 stays 255. A lower alpha of 0 means a plain copy, and a 3-byte
  // source is copied as opaque whatever its fourth byte holds.
  const Case cases[] = {
      {{0, 0, 0, 0}, {1, 2, 3, 4}, GL_RGBA, {1, 2, 3, 4}},                // fresh canvas: exact copy
      {{9, 9, 9, 0}, {50, 60, 70, 0}, GL_RGBA, {50, 60, 70, 0}},          // alpha 0 below: copy
      {{200, 100, 0, 255}, {128, 128, 128, 128}, GL_RGBA, {163, 114, 64, 255}},
      {{200, 100, 0, 128}, {0, 0, 255, 128}, GL_RGBA, {99, 49, 128, 191}},
      {{0, 0, 0, 0}, {5, 6, 7, 99}, GL_RGB, {5, 6, 7, 255}},              // 3-byte source: opaque
      {{200, 100, 0, 128}, {1, 2, 3, 0}, GL_RGB, {1, 2, 3, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(blend(c.below, c.above, c.sourceFormat), c.expected);

  // A 3-byte canvas takes colour only.
  CollageTexture rgb;
  rgb.allocateCanvas(1, 1, GL_RGB, GL_LINEAR);
  const unsigned char px[4] = {10, 20, 30, 0};
  rgb.pastePixels(0, 0, 1, 1, px, GL_RGBA);
  EXPECT_EQ(canvasAt(rgb, 0, 0), (Rgba{10, 20, 30, -1}));
}

TEST_F(Collage, PastesAreClippedAtEveryEdge) {
  struct Case {
    int x, y;
    std::vector<std::pair<int, int>> lit;  // canvas pixels the 3 x 2 block lands on
  };
  // The 3 × 2 block at (2, 3) keeps only its top row's first two pixels. At (-2, -1) only its
  // pixel (2, 1) lands, on (0, 0). At (4, 0) and (0, -2) it misses the 4 × 4 canvas.
  const Case cases[] = {
      {1, 1, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
      {2, 3, {{2, 3}, {3, 3}}},            // cut at the right and the bottom
      {-2, -1, {{0, 0}}},                  // cut at the left and the top
      {4, 0, {}},
      {0, -2, {}},
  };
  for (const Case& c : cases) {
    CollageTexture t;
    t.allocateCanvas(4, 4, GL_RGBA, GL_LINEAR);
    std::vector<unsigned char> block;
    for (int i = 0; i < 6; ++i) block.insert(block.end(), {static_cast<unsigned char>(i + 1), 0, 0, 255});
    t.pastePixels(c.x, c.y, 3, 2, block.data(), GL_RGBA);
    int count = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        Rgba p = canvasAt(t, x, y);
        if (p[3] == 0) continue;
        ++count;
        // Block pixel i has red i + 1, and the row stride stays 3 after clipping: at offset (-2,
        // -1), canvas (0, 0) holds block pixel 1 × 3 + 2, red 6.
        EXPECT_EQ(p[0], (y - c.y) * 3 + (x - c.x) + 1) << c.x << "," << c.y << " at " << x << "," << y;
      }
    EXPECT_EQ(count, static_cast<int>(c.lit.size())) << c.x << "," << c.y;
    for (auto [x, y] : c.lit) EXPECT_EQ(canvasAt(t, x, y)[3], 255);
  }
  CollageTexture t;
  t.allocateCanvas(2, 2, GL_RGBA, GL_LINEAR);
  const unsigned char one[4] = {1, 1, 1, 255};
  t.pastePixels(0, 0, 0, 1, one, GL_RGBA);
  t.pastePixels(0, 0, 1, 0, one, GL_RGBA);
  EXPECT_EQ(canvasAt(t, 0, 0)[3], 0);
}

TEST_F(Collage, UploadShowsTheCanvasAndClearsIt) {
  std::string folder = testsupport::tempFolder();
  // An RGB image pasted as if it were RGBA is read in its own layout.
  ASSERT_TRUE(testsupport::writePng(folder + "green.png", 2, 2, 24, testsupport::solid(2, 2, 3, {0, 255, 0, 0})));
  CollageTexture t;
  t.allocateCanvas(4, 4, GL_RGBA, GL_NEAREST);
  const std::vector<unsigned char> red = testsupport::solid(2, 4, 4, {255, 0, 0, 255});
  // Red fills columns 0 and 1 over all four rows, green the 2 × 2 corner from (2, 2), and (3, 1)
  // stays untouched.
  t.pastePixels(0, 0, 2, 4, red.data(), GL_RGBA);
  t.pasteImageFile(2, 2, folder + "green.png", GL_RGBA);
  EXPECT_EQ(canvasAt(t, 3, 3), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(canvasAt(t, 3, 1)[3], 0);
  t.uploadCanvas();
  // Uploading zeroes the canvas, so later pastes start from transparent again.
  for (int i = 0; i < 4 * 4 * 4; ++i) ASSERT_EQ(t.getCanvas()[i], 0);

  tk::setDrawColor(255, 255, 255);
  // Stretched to 32 × 32, each canvas pixel covers 8 × 8 surface pixels: (4, 4) falls on canvas
  // (0, 0), (28, 28) on (3, 3) and (28, 4) on (3, 0). The white draw colour leaves texels
  // unchanged under GL_MODULATE.
  t.draw(0, 0, 32, 32);
  surface.read();
  EXPECT_EQ(surface.at(4, 4), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(surface.at(28, 28), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(surface.at(28, 4), (Rgba{0, 0, 0, 255}));  // transparent there
}

TEST_F(Collage, OtherFormatsAreRefused) {
  CollageTexture t;
  t.allocateCanvas(4, 4, GL_LUMINANCE, GL_LINEAR);
  EXPECT_EQ(t.getCanvas(), nullptr);
  EXPECT_FALSE(t.isAllocated());
  const unsigned char px[4] = {1, 2, 3, 4};
  t.pastePixels(0, 0, 1, 1, px, GL_RGBA);
  t.uploadCanvas();
  EXPECT_FALSE(t.isAllocated());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
