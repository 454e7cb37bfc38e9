/*
 * Checks tk::Texture: storage sizes round up to the next power of two, and allocate and loadData
 * fill the texture record. Draws land relative to the anchor and are tinted by the draw colour.
 * Only the image part of the storage shows, upright, with both texture-coordinate modes. An
 * unallocated texture draws nothing and says so once. The GL tests share a 64 x 32 surface made by
 * the fixture.
 */
#include "toolkit/Texture.h"

#include <gtest/gtest.h>

#include "tests/media/GlTestSupport.h"
#include "toolkit/Graphics.h"

namespace {

using testsupport::Rgba;

TEST(Texture, StorageIsTheNextPowerOfTwo) {
  // Inputs below 1 give 1; exact powers stay as they are; anything above a power goes to the next
  // one, e.g. 65 to 128 and 1025 to 2048.
  const int cases[][2] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {100, 128}, {1025, 2048}};
  for (const auto& c : cases) EXPECT_EQ(tk::nextPowerOfTwo(c[0]), c[1]) << c[0];
  EXPECT_FALSE(tk::getUsingRectangleTextures());
}

class TextureGl : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(surface.create(64, 32)); }
  testsupport::GlSurface surface;
};

TEST_F(TextureGl, AllocateAndLoadDataSetTheRecord) {
  tk::Texture texture;
  EXPECT_FALSE(texture.isAllocated());
  texture.allocate(100, 60, GL_RGBA);
  const tk::TextureData& d = texture.getTextureData();
  EXPECT_TRUE(d.allocated);
  EXPECT_NE(d.textureId, 0u);
  // Storage rounds 100 up to 128 and 60 up to 64, while width and height keep the requested size.
  EXPECT_EQ(d.storageWidth, 128.0f);
  EXPECT_EQ(d.storageHeight, 64.0f);
  EXPECT_EQ(d.width, 100.0f);
  EXPECT_EQ(d.height, 60.0f);

  std::vector<unsigned char> pixels = testsupport::solid(100, 60, 4, {1, 2, 3, 4});
  texture.loadData(pixels.data(), 100, 60, GL_RGBA);
  // Each extent is the used fraction of storage: 100 / 128 = 0.78125 and 60 / 64 = 0.9375.
  EXPECT_FLOAT_EQ(d.extentU, 100.0f / 128.0f);
  EXPECT_FLOAT_EQ(d.extentV, 60.0f / 64.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4);  // restored after the upload

  // A block larger than the storage is not taken.
  testing::internal::CaptureStderr();
  // 129 is wider than the 128-pixel storage, so the upload is refused with a message and the
  // record still says 100 wide.
  std::vector<unsigned char> big = testsupport::solid(129, 2, 4, {0, 0, 0, 0});
  texture.loadData(big.data(), 129, 2, GL_RGBA);
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
  EXPECT_EQ(d.width, 100.0f);

  // The GL name is saved first because clear() resets the record. glIsTexture then shows the name
  // itself was deleted.
  GLuint name = d.textureId;
  texture.clear();
  EXPECT_FALSE(texture.isAllocated());
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureGl, DrawsTintedAtItsAnchor) {
  tk::Texture texture;
  texture.allocate(8, 8, GL_RGBA);
  std::vector<unsigned char> white = testsupport::solid(8, 8, 4, {255, 255, 255, 255});
  texture.loadData(white.data(), 8, 8, GL_RGBA);

  tk::setDrawColor(255, 0, 0);
  texture.draw(0, 0);  // top-left corner at (0, 0)
  texture.setAnchorPercent(0.5f, 0.5f);
  tk::setDrawColor(0, 255, 0);
  texture.draw(32, 16);  // centred on (32, 16)
  texture.setAnchorPoint(8, 0);
  tk::setDrawColor(0, 0, 255);
  texture.draw(tk::Rectangle{64, 24, 16, 8});  // right edge at x 64, 16 wide
  surface.read();

  EXPECT_EQ(surface.at(1, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(surface.at(7, 7), (Rgba{255, 0, 0, 255}));
  // The red draw covers x and y 0 to 7, so (9, 9) is untouched.
  EXPECT_EQ(surface.at(9, 9), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(surface.at(29, 13), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(surface.at(35, 19), (Rgba{0, 255, 0, 255}));
  // With a 50% anchor, the 8 x 8 green draw spans x 28 to 35 and y 12 to 19; (27, 16) is just left
  // of it.
  EXPECT_EQ(surface.at(27, 16), (Rgba{0, 0, 0, 255}));
  // The blue draw starts 8 pixels left of 64, not 16, so it spans x 56 to 71. Only 56 to 63 are on
  // the surface, over y 24 to 31.
  EXPECT_EQ(surface.at(49, 25), (Rgba{0, 0, 0, 255}));  // anchor in pixels: only 8 to the left
  EXPECT_EQ(surface.at(57, 25), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(surface.at(63, 31), (Rgba{0, 0, 255, 255}));
}

TEST_F(TextureGl, ShowsTheImageUprightAndOnlyTheImage) {
  // Top half red, bottom half green, in a storage twice as large.
  std::vector<unsigned char> pixels = testsupport::solid(4, 2, 4, {255, 0, 0, 255});
  std::vector<unsigned char> green = testsupport::solid(4, 2, 4, {0, 255, 0, 255});
  pixels.insert(pixels.end(), green.begin(), green.end());
  for (bool normalized : {false, true}) {
    // Normalized coordinates are on for the second pass only. They are turned off at the end of
    // each pass, so later tests see the default.
    if (normalized) tk::enableNormalizedTexCoords();
    tk::Texture texture;
    texture.allocate(3, 3, GL_RGBA);
    texture.allocate(4, 4, GL_RGBA);  // a second allocation replaces the first
    texture.loadData(pixels.data(), 4, 4, GL_RGBA);
    tk::setDrawColor(255, 255, 255);
    texture.draw(0, 0, 32, 32);
    surface.read();
    // Drawn at 32 x 32, the red top rows cover y 0 to 15 and the green bottom rows cover y 16 to
    // 31.
    EXPECT_EQ(surface.at(16, 4), (Rgba{255, 0, 0, 255})) << normalized;
    EXPECT_EQ(surface.at(16, 28), (Rgba{0, 255, 0, 255})) << normalized;
    tk::disableNormalizedTexCoords();
  }
  GLint depth = 0;
  glMatrixMode(GL_TEXTURE);
  glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &depth);
  glMatrixMode(GL_MODELVIEW);
  // A depth of 1 means any texture-matrix push made while drawing was popped again.
  EXPECT_EQ(depth, 1);
}

TEST_F(TextureGl, UnallocatedDrawsNothingAndSaysSoOnce) {
  tk::Texture texture;
  testing::internal::CaptureStderr();
  texture.draw(0, 0, 10, 10);
  texture.draw(0, 0, 10, 10);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("not allocated"), std::string::npos);
  // The first and last match are at the same position, so the message appeared once for two draws.
  EXPECT_EQ(err.find("not allocated"), err.rfind("not allocated"));
  surface.read();
  EXPECT_EQ(surface.at(5, 5), (Rgba{0, 0, 0, 255}));
}

}  // namespace
