#pragma once
// Runs the application: the entry routine hands the one application object to runApp.
#include "toolkit/BaseApp.h"

namespace tk {

// Takes ownership of `app` and runs it until the process ends normally (the window is closed,
// SIGINT or SIGTERM, --frames, or a script's quit); then exit() runs, the exit event fires and the
// object is deleted. Does not return. With no display and no --headless, says so and exits 1.
void runApp(BaseApp* app);

}  // namespace tk
