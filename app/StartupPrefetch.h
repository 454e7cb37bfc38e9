#pragma once
// The start-up's images, fonts and tone sounds of this device class, started before the window opens
// so that they are decoded and rendered while the graphics driver loads. setup then loads them as
// ever, in its own order, and takes what is ready.
void prefetchStartupAssets();
