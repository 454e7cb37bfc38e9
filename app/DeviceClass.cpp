/*
 * Sorts a portrait screen width into a device class, and returns the file and size row for a
 * device scale; the deviceScale from the first call is the index for the second.
 */
#include "app/DeviceClass.h"

DeviceClass chooseDeviceClass(int w, std::ostream& out) {
  DeviceClass c;
  // Widths of 320 or less match no branch: they keep the 1x defaults and print nothing. For
  // example, 640 gives scale 1.
  if (w > 320 && w < 768) {
    c.deviceScale = 1;
    out << "DETECTED IPHONE RETINA" << std::endl;
  }
  // A width of exactly 768 keeps scale 1, so this tablet shares the 2x phone's files. A width over
  // 768, such as 1536, gives scale 2.
  if (w == 768) {
    out << "DETECTED IPAD" << std::endl;
    c.deviceScale = 1;
    c.isIpad = true;
    c.isIpadRetina = false;
  }
  if (w > 768) {
    out << "DETECTED IPAD RETINA" << std::endl;
    c.deviceScale = 2;
    c.isIpad = false;
    c.isIpadRetina = true;
  }
  return c;
}

namespace {

// Font sizes are the class's base size times deviceScale + 1:
// title 40, 40, 50; tutorial 22, 18, 24; message 22, 22, 26; credits 16, 16, 20.
const DeviceAssets kAssets[3] = {
    {"img/goal.png", "img/button.png", "img/overlay@2x.png", "img/burst@2x.png",
     "img/tutBurst@2x.png", "img/menu.png", 40, 22, 22, 16, ".png", 13.0f, 1, 2000, 0, 64,
     "lineTexture.png", 64, 100},
    {"img/goal@2x.png", "img/button@2x.png", "img/overlay@2x.png", "img/burst@2x.png",
     "img/tutBurst@2x.png", "img/menu@2x.png", 80, 36, 44, 32, "@2x.png", 20.0f, 1, 3000, 0, 128,
     "lineTexture@2x.png", 512, 200},
    {"img/goal@4x.png", "img/button@4x.png", "img/overlay@4x.png", "img/burst@4x.png",
     "img/tutBurst@4x.png", "img/menu@4x.png", 150, 72, 78, 60, "@4x.png", 38.0f, 1, 6000, 0, 256,
     "lineTexture@4x.png", 256, 400},
};

}  // namespace

const DeviceAssets& deviceAssets(int deviceScale) {
  // Clamping keeps the index within the three rows: -1 reads row 0, and 5 reads row 2.
  if (deviceScale < 0) deviceScale = 0;
  if (deviceScale > 2) deviceScale = 2;
  return kAssets[deviceScale];
}
