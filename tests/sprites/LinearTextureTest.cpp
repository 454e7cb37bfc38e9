/*
 * Loads images into LinearTexture on a 32 x 32 GL surface and checks the texture it builds. For
 * each image it checks storage size, formats and sampling state. It also checks the one-by-one
 * fallback for a file that cannot be read, and that loading again and drawing follow the current
 * draw colour. Each test writes its PNGs into a fresh temporary folder made in SetUp.
 */
#include "sprites/LinearTexture.h"

#include <gtest/gtest.h>

#include "tests/media/GlTestSupport.h"
#include "toolkit/Graphics.h"

namespace {

using testsupport::Rgba;

class Linear : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(surface.create(32, 32));
    folder = testsupport::tempFolder();
  }
  testsupport::GlSurface surface;
  std::string folder;
};

TEST_F(Linear, StorageFormatAndSizeFollowTheImage) {
  struct Case {
    int w, h, bpp;
    float storageW, storageH;
    int format;
  };
  // Expected storage rounds each side up to a power of two: 100 x 60 is stored in 128 x 64, so
  // extentU is 100 / 128 = 0.78125 and extentV 60 / 64 = 0.9375. 32-bit images keep alpha (RGBA),
  // while 24- and 8-bit ones are stored as RGB.
  const Case cases[] = {{100, 60, 32, 128, 64, GL_RGBA},
                        {64, 64, 24, 64, 64, GL_RGB},
                        {3, 1, 8, 4, 1, GL_RGB}};  // grey becomes RGB
  for (const Case& c : cases) {
    std::string path = folder + "i" + std::to_string(c.w) + ".png";
    ASSERT_TRUE(testsupport::writePng(path, c.w, c.h, c.bpp, testsupport::solid(c.w, c.h, c.bpp / 8, {90, 90, 90, 200})));
    LinearTexture t;
    t.loadFromFile(path);
    const tk::TextureData& d = t.getTextureData();
    EXPECT_EQ(t.width, c.w);
    EXPECT_EQ(t.height, c.h);
    EXPECT_EQ(d.storageWidth, c.storageW);
    EXPECT_EQ(d.storageHeight, c.storageH);
    EXPECT_FLOAT_EQ(d.extentU, c.w / c.storageW);
    EXPECT_FLOAT_EQ(d.extentV, c.h / c.storageH);
    EXPECT_EQ(d.internalFormat, c.format);
    EXPECT_EQ(static_cast<int>(d.uploadFormat), c.format);
    EXPECT_EQ(t.getWidth(), static_cast<float>(c.w));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.w;

    // Loading must leave the texture linear-filtered, clamped at the edges and in modulate mode,
    // with texturing switched off again.
    GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0, env = 0;
    glBindTexture(GL_TEXTURE_2D, d.textureId);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(wrapS, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(wrapT, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(env, GL_MODULATE);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  }
}

TEST_F(Linear, AnUnreadableFileGivesAOneByOneRgbStorage) {
  LinearTexture t;
  testing::internal::CaptureStderr();
  t.loadFromFile(folder + "missing.png");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't load image from " + folder + "missing.png\n");
  // A failed load keeps a zero image size but still allocates a 1 x 1 RGB texture, so the
  // zero-sized draw below touches no pixel.
  EXPECT_EQ(t.width, 0);
  EXPECT_EQ(t.height, 0);
  EXPECT_EQ(t.getTextureData().storageWidth, 1.0f);
  EXPECT_EQ(t.getTextureData().internalFormat, GL_RGB);
  EXPECT_TRUE(t.isAllocated());
  t.draw(0, 0);  // draws nothing
  surface.read();
  EXPECT_EQ(surface.at(0, 0), (Rgba{0, 0, 0, 255}));
}

TEST_F(Linear, ReloadingReplacesTheTextureAndDrawsTinted) {
  std::string path = folder + "white.png";
  ASSERT_TRUE(testsupport::writePng(path, 8, 8, 32, testsupport::solid(8, 8, 4, {255, 255, 255, 255})));
  LinearTexture t;
  t.loadFromFile(path);
  GLuint first = t.getTextureData().textureId;
  t.loadFromFile(path);
  // Passes when the first name is gone or was handed out again for the new texture.
  EXPECT_FALSE(glIsTexture(first) && first != t.getTextureData().textureId);
  tk::setDrawColor(255, 255, 0);
  t.draw(-4.0f + 16, -4.0f + 16);  // a centred draw at (16, 16)
  surface.read();
  // The white texture modulated by yellow covers 12..19 on both axes, the 8 pixels from the corner
  // passed to draw, so pixel 20 stays black.
  EXPECT_EQ(surface.at(12, 12), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(surface.at(19, 19), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(surface.at(20, 20), (Rgba{0, 0, 0, 255}));
}

}  // namespace
