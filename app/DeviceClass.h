#pragma once
// The four device classes and everything that setup picks by class: image files, font sizes, the
// ring width and the ring renderer's dimensions.
#include <ostream>

// The class a portrait screen width belongs to.
struct DeviceClass {
  int deviceScale = 0;      // 0, 1 or 2: positions and sizes are multiplied by deviceScale + 1
  bool isIpad = false;      // exactly 768 wide
  bool isIpadRetina = false;  // wider than 768
};

// How the two tablet classes stretch the design's coordinates (double constants: the products they
// enter are done in double precision).
constexpr double ipadStretch = 1.06666667;
constexpr double ipadRetinaStretch = 2.13333334;

// Decides the class from the portrait width w and prints its line on out ("DETECTED IPHONE RETINA",
// "DETECTED IPAD" or "DETECTED IPAD RETINA"; nothing for the 1x phone).
DeviceClass chooseDeviceClass(int w, std::ostream& out);

// Files and dimensions chosen by deviceScale alone (the 768-wide tablet takes those of the 2x phone).
struct DeviceAssets {
  const char* goalImage;
  const char* buttonImage;
  const char* overlayImage;
  const char* burstImage;
  const char* tutBurstImage;
  const char* menuImage;
  int titleFontSize;
  int tutorialFontSize;
  int messageFontSize;
  int creditsFontSize;
  const char* langImageSuffix;  // ending of the localized text images
  float ringWidth;
  int rendererLayers;
  int rendererSlots;            // slots per layer
  int rendererDefaultLayer;
  int rendererTileSize;
  const char* sheetFile;        // the ring sheet
  int sheetSize;
  int circleSegments;
};

// deviceScale outside 0..2 is taken as the nearest class.
const DeviceAssets& deviceAssets(int deviceScale);

// The font every text is drawn with, and the fixed parts of its loading.
constexpr const char* gameFontFile = "CnL-Bold.ttf";
constexpr float fontSimplification = 0.3f;
constexpr int fontResolution = 0;  // the toolkit's default
