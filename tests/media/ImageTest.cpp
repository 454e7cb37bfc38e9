/*
 * Checks how tk::Image loads and draws. Loaded pixels come out top row first in R G B (A) order.
 * Grey, 16-bit and palette files widen to 24 or 32 bits, matching FreeImage's own conversion.
 * Relative paths resolve against the data path root. A failed load leaves an empty image and
 * writes one stderr line. Drawing is tinted by the draw colour, and a copy keeps drawing after the
 * original is cleared. Tests that only read pixels call setUseTexture(false) before loadImage.
 */
#include "toolkit/Image.h"

#include <gtest/gtest.h>

#include "tests/media/GlTestSupport.h"
#include "toolkit/DataPath.h"
#include "toolkit/Graphics.h"

namespace {

using testsupport::Rgba;

// Each test gets its own 32 x 32 current GL surface, cleared to black, and a fresh temporary
// folder, both made in SetUp before the test body runs.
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
  // Pixel i has colour channels 10i+1, 10i+2 and 10i+3 and alpha 200+i. For example, pixel 4 is
  // (41, 42, 43, 204). No alpha is 255, so the PNG writer keeps the alpha channel at 32 bits.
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
  // Each case expects the file's own depth back: 32 bits keeps the non-opaque alpha, and 24 bits
  // reads as three bytes a pixel.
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
    // Only bytes.size() bytes are compared: 3 x 2 x channels, which is 18 at 24 bits and 24 at 32
    // bits.
    std::vector<unsigned char> got(image.getPixels(), image.getPixels() + bytes.size());
    EXPECT_EQ(got, bytes) << c.fileBpp;
  }
}

TEST_F(ImageTest, GreyAndPalettisedImagesBecomeRgb) {
  std::string path = folder + "grey.png";
  // Two 8-bit grey pixels, 7 and 250, stored through the grey palette that writePng fills. Each
  // becomes three equal bytes.
  ASSERT_TRUE(testsupport::writePng(path, 2, 1, 8, {7, 250}));
  tk::Image image;
  ASSERT_TRUE(image.loadImage(path));
  EXPECT_EQ(image.getBitsPerPixel(), 24);
  const std::vector<unsigned char> expected = {7, 7, 7, 250, 250, 250};
  EXPECT_EQ(std::vector<unsigned char>(image.getPixels(), image.getPixels() + 6), expected);

  // 16 bits a channel.
  FIBITMAP* wide = FreeImage_AllocateT(FIT_RGB16, 1, 1);
  // Each channel is one 16-bit value. The expected bytes are the high bytes: 0xFFFF gives 255,
  // 0x8000 gives 128 and 0 gives 0.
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

  // 16-bit grey without transparency, which FreeImage keeps as 16-bit grey: the high byte of each
  // sample, as for 16-bit colour.
  FIBITMAP* grey16 = FreeImage_AllocateT(FIT_UINT16, 3, 1);
  WORD* g = reinterpret_cast<WORD*>(FreeImage_GetScanLine(grey16, 0));
  g[0] = 0xFFFF;
  g[1] = 0x8000;
  g[2] = 0x00FF;
  std::string grey16Path = folder + "grey16.png";
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, grey16, grey16Path.c_str(), PNG_DEFAULT));
  FreeImage_Unload(grey16);
  ASSERT_TRUE(image.loadImage(grey16Path));
  EXPECT_EQ(image.getBitsPerPixel(), 24);
  // 0x00FF has high byte 0, so it reads as 0 rather than 1; the low byte is dropped, not rounded.
  const std::vector<unsigned char> greys = {255, 255, 255, 128, 128, 128, 0, 0, 0};
  EXPECT_EQ(std::vector<unsigned char>(image.getPixels(), image.getPixels() + 9), greys);
}

// A palette image's pixels, read through its palette, are those of FreeImage's own conversion to
// true colour: with and without a transparency table, and at every depth FreeImage decodes to (it
// widens a PNG's 1 bit to 8, but not a BMP's), on rows that end mid-byte.
TEST_F(ImageTest, PaletteImagesReadAsFreeImageConvertsThem) {
  struct Case {
    const char* name;
    FREE_IMAGE_FORMAT format;
    unsigned bpp;
    // With a table, FreeImage reports the image as transparent, and the loaded image is expected
    // at 32 bits instead of 24.
    int opacities;     // entries in the transparency table; 0: none
    unsigned decoded;  // the bits a pixel FreeImage decodes the file to
  };
  const Case cases[] = {{"png 1-bit transparent", FIF_PNG, 1, 1, 8}, {"png 4-bit", FIF_PNG, 4, 0, 4},
                        {"png 8-bit", FIF_PNG, 8, 0, 8}, {"png 8-bit transparent", FIF_PNG, 8, 200, 8},
                        {"bmp 1-bit", FIF_BMP, 1, 0, 1}, {"bmp 4-bit", FIF_BMP, 4, 0, 4}};
  // At 11 pixels wide, a row ends mid-byte: one byte and 3 bits at 1 bit a pixel, five and a half
  // bytes at 4 bits.
  const int w = 11, h = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 2, 16 or 256 palette entries. Every one is filled, so any index a pixel takes has a defined
    // colour.
    const unsigned colours = 1u << c.bpp;
    FIBITMAP* made = FreeImage_Allocate(w, h, static_cast<int>(c.bpp));
    ASSERT_NE(made, nullptr);
    RGBQUAD* palette = FreeImage_GetPalette(made);
    for (unsigned i = 0; i < colours; ++i)
      palette[i] = RGBQUAD{static_cast<BYTE>(3 * i + 1), static_cast<BYTE>(255 - i), static_cast<BYTE>(7 * i), 0};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The index is (5x + 3y) mod colours. For example, at x 2, y 1 it is 13: 1 at 1 bit, and
        // 13 at 4 and 8 bits.
        BYTE index = static_cast<BYTE>((5 * x + 3 * y) % colours);
        FreeImage_SetPixelIndex(made, x, y, &index);
      }
    std::vector<BYTE> opacity;
    // Opacities are 9, 49, 89 and so on; the BYTE cast wraps them from i = 7 on, e.g. 289 becomes
    // 33.
    for (int i = 0; i < c.opacities; ++i) opacity.push_back(static_cast<BYTE>(40 * i + 9));
    if (c.opacities) FreeImage_SetTransparencyTable(made, opacity.data(), c.opacities);
    const std::string path = folder + "palette" + std::to_string(c.bpp) + "-" + std::to_string(c.opacities) +
                             (c.format == FIF_PNG ? ".png" : ".bmp");
    ASSERT_TRUE(FreeImage_Save(c.format, made, path.c_str(), 0));
    FreeImage_Unload(made);

    // What FreeImage's conversion makes of the same file, top row first, R G B (A).
    FIBITMAP* read = FreeImage_Load(c.format, path.c_str(), 0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(FreeImage_GetBPP(read), c.decoded);
    const bool alpha = FreeImage_IsTransparent(read) != 0;
    FIBITMAP* converted = alpha ? FreeImage_ConvertTo32Bits(read) : FreeImage_ConvertTo24Bits(read);
    const int channels = alpha ? 4 : 3;
    std::vector<unsigned char> expected;
    for (int y = 0; y < h; ++y) {
      // FreeImage stores scan lines bottom-up, so output row y comes from scan line h - 1 - y.
      const BYTE* line = FreeImage_GetScanLine(converted, h - 1 - y);
      for (int x = 0; x < w; ++x, line += channels) {
        expected.insert(expected.end(), {line[FI_RGBA_RED], line[FI_RGBA_GREEN], line[FI_RGBA_BLUE]});
        if (alpha) expected.push_back(line[FI_RGBA_ALPHA]);
      }
    }
    FreeImage_Unload(converted);
    FreeImage_Unload(read);

    tk::Image image;
    image.setUseTexture(false);
    ASSERT_TRUE(image.loadImage(path));
    EXPECT_EQ(image.getBitsPerPixel(), c.opacities ? 32 : 24);
    EXPECT_EQ(std::vector<unsigned char>(image.getPixels(), image.getPixels() + expected.size()), expected);
  }
}

TEST_F(ImageTest, RelativePathsComeFromTheDataFolder) {
  ASSERT_TRUE(testsupport::writePng(folder + "rel.png", 2, 2, 24, testsupport::solid(2, 2, 3, {9, 9, 9, 0})));
  // The data root is saved and put back right after the load, so later tests keep resolving paths
  // against the old root.
  std::string savedRoot = tk::getDataPathRoot();
  tk::setDataPathRoot(folder);
  tk::Image image;
  // The name has no folder, so it resolves to folder + "rel.png" through the root set above.
  EXPECT_TRUE(image.loadImage("rel.png"));
  tk::setDataPathRoot(savedRoot);
  EXPECT_EQ(image.getWidth(), 2.0f);
}

TEST_F(ImageTest, AnUnreadableFileLeavesAnEmptyImageAndOneLine) {
  std::string notAnImage = folder + "text.png";
  FILE* f = std::fopen(notAnImage.c_str(), "w");
  std::fputs("not an image", f);
  std::fclose(f);
  // A missing file and a file of plain text must both fail with the same single line.
  for (const std::string& path : {folder + "missing.png", notAnImage}) {
    tk::Image image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.loadImage(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't load image from " + path + "\n");
    EXPECT_EQ(image.getWidth(), 0.0f);
    EXPECT_EQ(image.getHeight(), 0.0f);
    EXPECT_EQ(image.getBitsPerPixel(), 0);
    EXPECT_EQ(image.getPixels(), nullptr);
    // Drawing an empty image may write to stderr; that output is captured and thrown away so it
    // does not reach the test log.
    testing::internal::CaptureStderr();
    image.draw(0, 0);
    testing::internal::GetCapturedStderr();
  }
  surface.read();
  // The pixel still holds the clear colour, so neither failed image drew anything.
  EXPECT_EQ(surface.at(1, 1), (Rgba{0, 0, 0, 255}));
}

TEST_F(ImageTest, DrawsTintedAndCopiesKeepDrawing) {
  std::string path = folder + "white.png";
  ASSERT_TRUE(testsupport::writePng(path, 10, 6, 32, testsupport::solid(10, 6, 4, {255, 255, 255, 255})));
  std::vector<tk::Image> images;
  {
    tk::Image image;
    ASSERT_TRUE(image.loadImage(path));
    // The copy is taken before the original is cleared and destroyed at the end of the block.
    // images[0] must still draw from its own share.
    images.push_back(image);
    image.clear();  // the copy keeps its own share
    EXPECT_EQ(image.getWidth(), 0.0f);
  }
  tk::setDrawColor(0, 0, 255, 255);
  // White pixels times the blue draw colour give blue. The 10 x 6 image at (4, 5) covers x 4 to 13
  // and y 5 to 10, so (14, 10), (13, 11) and (3, 5) lie just outside.
  images[0].draw(4, 5);
  surface.read();
  EXPECT_EQ(surface.at(4, 5), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(surface.at(13, 10), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(surface.at(14, 10), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(surface.at(13, 11), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(surface.at(3, 5), (Rgba{0, 0, 0, 255}));
}

}  // namespace
