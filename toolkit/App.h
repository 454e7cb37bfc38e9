#pragma once
// Runs the application: the entry routine hands the one application object to runApp.
#include <functional>

#include "toolkit/BaseApp.h"

namespace tk {

// Work that the launch starts while it opens the window or offscreen surface, as soon as the
// graphics driver is loaded, so that it runs while the driver makes its context and setup begins:
// called once, on the main thread, with the data folder and the device screen already set
// (resolveDataPath and screenWidth answer as they do in setup). It must only start what needs no
// OpenGL, such as Image::prefetch and TrueTypeFont::prefetch, and print nothing. Give it before
// runApp.
void prefetchAtLaunch(std::function<void()> start);

// Takes ownership of `app` and runs it until the process ends normally (the window is closed,
// SIGINT or SIGTERM, --frames, or a script's quit); then exit() runs, the exit event fires and the
// object is deleted. Does not return. With no display and no --headless, says so and exits 1.
void runApp(BaseApp* app);

}  // namespace tk
