#pragma once
// The start-up's images, fonts and tone sounds of this device class, started as soon as the
// graphics driver is loaded so that they are decoded and rendered while it makes its context.
// setup then loads them as ever, in its own order, and takes what is ready.
void prefetchStartupAssets();
