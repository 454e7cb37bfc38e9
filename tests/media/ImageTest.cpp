#include "toolkit/Image.h"

#include <gtest/gtest.h>

#include "tests/media/GlTestSupport.h"
#include "toolkit/DataPath.h"
#include "toolkit/Graphics.h"

namespace {

using testsupport::Rgba;

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(surface.create(32, 32));
    folder = testsupport::tempFolder();
  }
  testsupport::GlSurface surface;
  std::string folder;
};

// A 3 x 2 image with distinct pixels, so that row order and byte order both show.
std::vector<unsigned char> pattern(int channels) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < 6; ++i) {
    const int v[4] = {10 * i + 1, 10 * i + 2, 10 * i + 3, 200 + i};
    for (int k = 0; k < channels; ++k) bytes.push_back(static_cast<unsigned char>(v[k]));
  }
  return bytes;
}

TEST_F(ImageTest, PixelsAreTopDownInRgbOrder) {
  struct Case {
    int fileBpp;
    int expectedBpp;
  };
  for (Case c : {Case{32, 32}, Case{24, 24}}) {
    std::string path = folder + "p" + std::to_string(c.fileBpp) + ".png";
    std::vector<unsigned char> bytes = pattern(c.fileBpp / 8);
    ASSERT_TRUE(testsupport::writePng(path, 3, 2, c.fileBpp, bytes));
    tk::Image image;
    image.setUseTexture(false);
    ASSERT_TRUE(image.loadImage(path));
    EXPECT_EQ(image.getWidth(), 3.0f);
    EXPECT_EQ(image.getHeight(), 2.0f);
    EXPECT_EQ(image.getBitsPerPixel(), c.expectedBpp);
    std::vector<unsigned char> got(image.getPixels(), image.getPixels() + bytes.size());
    EXPECT_EQ(got, bytes) << c.fileBpp;
  }
}

TEST_F(ImageTest, GreyAndPalettisedImagesBecomeRgb) {
  std::string path = folder + "grey.png";
  ASSERT_TRUE(testsupport::writePng(path, 2, 1, 8, {7, 250}));
  tk::Image image;
  ASSERT_TRUE(image.loadImage(path));
  EXPECT_EQ(image.getBitsPerPixel(), 24);
  const std::vector<unsigned char> expected = {7, 7, 7, 250, 250, 250};
  EXPECT_EQ(std::vector<unsigned char>(image.getPixels(), image.getPixels() + 6), expected);

  // 16 bits a channel.
  FIBITMAP* wide = FreeImage_AllocateT(FIT_RGB16, 1, 1);
  FIRGB16* p = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(wide, 0));
  p->red = 0xFFFF;
  p->green = 0x8000;
  p->blue = 0;
  std::string widePath = folder + "wide.png";
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, wide, widePath.c_str(), PNG_DEFAULT));
  FreeImage_Unload(wide);
  ASSERT_TRUE(image.loadImage(widePath));
  EXPECT_EQ(image.getBitsPerPixel(), 24);
  EXPECT_EQ(image.getPixels()[0], 255);
  EXPECT_EQ(image.getPixels()[1], 128);
  EXPECT_EQ(image.getPixels()[2], 0);
}

TEST_F(ImageTest, RelativePathsComeFromTheDataFolder) {
  ASSERT_TRUE(testsupport::writePng(folder + "rel.png", 2, 2, 24, testsupport::solid(2, 2, 3, {9, 9, 9, 0})));
  std::string savedRoot = tk::getDataPathRoot();
  tk::setDataPathRoot(folder);
  tk::Image image;
  EXPECT_TRUE(image.loadImage("rel.png"));
  tk::setDataPathRoot(savedRoot);
  EXPECT_EQ(image.getWidth(), 2.0f);
}

TEST_F(ImageTest, AnUnreadableFileLeavesAnEmptyImageAndOneLine) {
  std::string notAnImage = folder + "text.png";
  FILE* f = std::fopen(notAnImage.c_str(), "w");
  std::fputs("not an image", f);
  std::fclose(f);
  for (const std::string& path : {folder + "missing.png", notAnImage}) {
    tk::Image image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.loadImage(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't load image from " + path + "\n");
    EXPECT_EQ(image.getWidth(), 0.0f);
    EXPECT_EQ(image.getHeight(), 0.0f);
    EXPECT_EQ(image.getBitsPerPixel(), 0);
    EXPECT_EQ(image.getPixels(), nullptr);
    testing::internal::CaptureStderr();
    image.draw(0, 0);
    testing::internal::GetCapturedStderr();
  }
  surface.read();
  EXPECT_EQ(surface.at(1, 1), (Rgba{0, 0, 0, 255}));
}

TEST_F(ImageTest, DrawsTintedAndCopiesKeepDrawing) {
  std::string path = folder + "white.png";
  ASSERT_TRUE(testsupport::writePng(path, 10, 6, 32, testsupport::solid(10, 6, 4, {255, 255, 255, 255})));
  std::vector<tk::Image> images;
  {
    tk::Image image;
    ASSERT_TRUE(image.loadImage(path));
    images.push_back(image);
    image.clear();  // the copy keeps its own share
    EXPECT_EQ(image.getWidth(), 0.0f);
  }
  tk::setDrawColor(0, 0, 255, 255);
  images[0].draw(4, 5);
  surface.read();
  EXPECT_EQ(surface.at(4, 5), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(surface.at(13, 10), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(surface.at(14, 10), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(surface.at(13, 11), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(surface.at(3, 5), (Rgba{0, 0, 0, 255}));
}

}  // namespace
