// Device classes and what setup loads for each: one row per portrait width.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/DeviceClass.h"

namespace {

// One expected outcome of chooseDeviceClass for a portrait width: the exact text it writes to the
// stream (empty when it prints nothing), and the scale and tablet flags of the class it returns.
struct ClassRow {
  int width;
  const char* printed;
  int deviceScale;
  bool isIpad;
  bool isIpadRetina;
};

// The rows probe both sides of each boundary: widths 1 and 320 print nothing and keep scale 0;
// 321, 640 and 767 are a phone at scale 1; exactly 768 is the tablet at scale 1; 769 and 1536 give
// scale 2 with only the retina flag set, isIpad false.
const ClassRow kClasses[] = {
    {320, "", 0, false, false},
    {321, "DETECTED IPHONE RETINA\n", 1, false, false},
    {640, "DETECTED IPHONE RETINA\n", 1, false, false},
    {767, "DETECTED IPHONE RETINA\n", 1, false, false},
    {768, "DETECTED IPAD\n", 1, true, false},
    {769, "DETECTED IPAD RETINA\n", 2, false, true},
    {1536, "DETECTED IPAD RETINA\n", 2, false, true},
    {1, "", 0, false, false},
};

TEST(DeviceClass, WidthDecidesClassAndPrintedLine) {
  for (const ClassRow& row : kClasses) {
    std::ostringstream out;
    // A fresh stream for each row, so each printed line is compared on its own and not appended to
    // the last row's.
    DeviceClass c = chooseDeviceClass(row.width, out);
    SCOPED_TRACE(row.width);
    EXPECT_EQ(out.str(), row.printed);
    EXPECT_EQ(c.deviceScale, row.deviceScale);
    EXPECT_EQ(c.isIpad, row.isIpad);
    EXPECT_EQ(c.isIpadRetina, row.isIpadRetina);
  }
}

// Everything deviceAssets hands back for one scale: image paths, font sizes, the language image
// suffix, ring width, renderer setup, sheet file and size, and circle segments.
struct AssetRow {
  int deviceScale;
  const char* goal;
  const char* button;
  const char* overlay;
  const char* burst;
  const char* tutBurst;
  const char* menu;
  int titleSize, tutorialSize, messageSize, creditsSize;
  const char* suffix;
  float ringWidth;
  int layers, slots, defaultLayer, tileSize;
  const char* sheet;
  int sheetSize;
  int segments;
};

// Scale 0 still names the @2x overlay, burst and tutBurst images. Segments double per scale (100,
// 200, 400), and every row keeps one renderer layer with default layer 0.
const AssetRow kAssetRows[] = {
    {0, "img/goal.png", "img/button.png", "img/overlay@2x.png", "img/burst@2x.png",
     "img/tutBurst@2x.png", "img/menu.png", 40, 22, 22, 16, ".png", 13.0f, 1, 2000, 0, 64,
     "lineTexture.png", 64, 100},
    {1, "img/goal@2x.png", "img/button@2x.png", "img/overlay@2x.png", "img/burst@2x.png",
     "img/tutBurst@2x.png", "img/menu@2x.png", 80, 36, 44, 32, "@2x.png", 20.0f, 1, 3000, 0, 128,
     "lineTexture@2x.png", 512, 200},
    {2, "img/goal@4x.png", "img/button@4x.png", "img/overlay@4x.png", "img/burst@4x.png",
     "img/tutBurst@4x.png", "img/menu@4x.png", 150, 72, 78, 60, "@4x.png", 38.0f, 1, 6000, 0, 256,
     "lineTexture@4x.png", 256, 400},
};

// Only scales 0, 1 and 2 are asked for; what deviceAssets does for any other value is not covered
// here.
TEST(DeviceClass, AssetsAndDimensionsByScale) {
  for (const AssetRow& row : kAssetRows) {
    SCOPED_TRACE(row.deviceScale);
    const DeviceAssets& a = deviceAssets(row.deviceScale);
    EXPECT_STREQ(a.goalImage, row.goal);
    EXPECT_STREQ(a.buttonImage, row.button);
    EXPECT_STREQ(a.overlayImage, row.overlay);
    EXPECT_STREQ(a.burstImage, row.burst);
    EXPECT_STREQ(a.tutBurstImage, row.tutBurst);
    EXPECT_STREQ(a.menuImage, row.menu);
    EXPECT_EQ(a.titleFontSize, row.titleSize);
    EXPECT_EQ(a.tutorialFontSize, row.tutorialSize);
    EXPECT_EQ(a.messageFontSize, row.messageSize);
    EXPECT_EQ(a.creditsFontSize, row.creditsSize);
    EXPECT_STREQ(a.langImageSuffix, row.suffix);
    // An exact float comparison; 13, 20 and 38 are exactly representable, so equality holds when
    // the table copies these values unchanged.
    EXPECT_EQ(a.ringWidth, row.ringWidth);
    EXPECT_EQ(a.rendererLayers, row.layers);
    EXPECT_EQ(a.rendererSlots, row.slots);
    EXPECT_EQ(a.rendererDefaultLayer, row.defaultLayer);
    EXPECT_EQ(a.rendererTileSize, row.tileSize);
    EXPECT_STREQ(a.sheetFile, row.sheet);
    EXPECT_EQ(a.sheetSize, row.sheetSize);
    EXPECT_EQ(a.circleSegments, row.segments);
  }
}

}  // namespace
