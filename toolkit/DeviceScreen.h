#pragma once
// The screen of the device being run: its size in pixels held in landscape, and its retina factor.
// The run sets it from the settings at launch; the window and the frame read it.

namespace tk {

struct DeviceScreen {
  int portraitWidth = 640;   // the short side, in pixels
  int landscapeWidth = 960;  // the long side, in pixels
  int landscapeHeight = 640;
  int retinaFactor = 2;      // pixels per point: 2 on the retina phone and tablet, else 1
};

// The named devices: 320 -> 480 x 320, 640 -> 960 x 640, 768 -> 1024 x 768, 1536 -> 2048 x 1536.
// Any other width is a phone (3:2) below 768 and a tablet (4:3) from 768 on, at one pixel a point.
DeviceScreen deviceScreenFor(int portraitWidth);

void setDeviceScreen(const DeviceScreen& screen);
// The device of this run; before a run has set one, the one the settings name.
const DeviceScreen& deviceScreen();

}  // namespace tk
