// Screenshots hold what the window shows: the frame's colours, opaque, whatever alpha the
// blending left in the frame buffer.
#include "toolkit/Screenshot.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestFolder.h"

namespace {

TEST(Screenshot, IsOpaqueWithTheFramesColours) {
  const TestFolder folder("toolkit-shot-");
  const std::string file = folder / "shot.png";
  // Top row: a faded red at alpha 0x30 and an untouched black at alpha 0; bottom row: a full white.
  const std::vector<unsigned char> rgba = {200, 10, 20, 0x30, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255};
  ASSERT_TRUE(tk::writePng(file, rgba, 2, 2));

  FIBITMAP* image = FreeImage_Load(FIF_PNG, file.c_str(), PNG_DEFAULT);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(FreeImage_GetBPP(image), 24u);
  EXPECT_FALSE(FreeImage_IsTransparent(image));
  RGBQUAD faded{}, black{}, white{};
  FreeImage_GetPixelColor(image, 0, 1, &faded);  // FreeImage counts rows from the bottom
  FreeImage_GetPixelColor(image, 1, 1, &black);
  FreeImage_GetPixelColor(image, 1, 0, &white);
  EXPECT_EQ(faded.rgbRed, 200);
  EXPECT_EQ(faded.rgbGreen, 10);
  EXPECT_EQ(faded.rgbBlue, 20);
  EXPECT_EQ(black.rgbRed + black.rgbGreen + black.rgbBlue, 0);
  EXPECT_EQ(white.rgbBlue, 255);
  FreeImage_Unload(image);
}

}  // namespace
