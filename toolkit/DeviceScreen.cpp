/*
 * Builds a screen description from a portrait width and keeps one process-wide screen in
 * function-local statics. deviceScreen fills it lazily from the settings' screen width on first
 * read, unless setDeviceScreen ran before.
 */
#include "toolkit/DeviceScreen.h"

#include "platform/Settings.h"

namespace tk {
namespace {

struct KnownDevice {
  int portraitWidth, landscapeWidth, retinaFactor;
};
const KnownDevice kKnownDevices[] = {{320, 480, 1}, {640, 960, 2}, {768, 1024, 1}, {1536, 2048, 2}};

bool& screenSet() {
  static bool set = false;
  return set;
}

DeviceScreen& currentScreen() {
  static DeviceScreen screen;
  return screen;
}

}  // namespace

DeviceScreen deviceScreenFor(int portraitWidth) {
  if (portraitWidth < 1) portraitWidth = 1;
  DeviceScreen screen;
  screen.portraitWidth = portraitWidth;
  screen.landscapeHeight = portraitWidth;
  // Unlisted widths get 3:2 below 768 and 4:3 from 768 on, with integer division: 600 gives 900,
  // 800 gives 3200 / 3 = 1066.
  screen.landscapeWidth = portraitWidth < 768 ? portraitWidth * 3 / 2 : portraitWidth * 4 / 3;
  screen.retinaFactor = 1;
  for (const KnownDevice& d : kKnownDevices) {
    // A table match overrides the ratio and the factor: 640 gives 960 at factor 2.
    if (d.portraitWidth == portraitWidth) {
      screen.landscapeWidth = d.landscapeWidth;
      screen.retinaFactor = d.retinaFactor;
    }
  }
  return screen;
}

void setDeviceScreen(const DeviceScreen& screen) {
  currentScreen() = screen;
  screenSet() = true;
}

const DeviceScreen& deviceScreen() {
  if (!screenSet()) setDeviceScreen(deviceScreenFor(platform::settings().screenWidth));
  return currentScreen();
}

}  // namespace tk
