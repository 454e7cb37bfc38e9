// The entry routine: reads the desktop's options, then makes the window and the one game object and
// hands it to the toolkit, which runs it until the process ends.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/StartChecks.h"
#include "app/StartupPrefetch.h"
#include "app/halvoria.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "toolkit/App.h"
#include "toolkit/AppWindow.h"

namespace {

// The options and environment of this run, and what they name on disk. Returns false when the
// process should end now, with `status` as its exit status.
bool readSettings(int argc, char* argv[], int& status) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::SettingsResult result =
      platform::parseSettings(args, [](const char* name) { return std::getenv(name); });
  if (!result.ok) {
    std::cerr << "halvoria: " << result.error << std::endl;
    status = 2;
    return false;
  }
  if (result.settings.showHelp) {
    std::cout << platform::settingsHelp();
    status = 0;
    return false;
  }
  platform::setSettings(result.settings);
  platform::removeSecretsFromEnvironment();
  status = 2;
  return checkBeforeStart(platform::settings());
}

}  // namespace

int main(int argc, char* argv[]) {
  int status = 0;
  if (!readSettings(argc, argv, status)) return status;
  // Two games on one documents folder would each save over the other's progress.
  if (!platform::lockDocumentsDirectory()) {
    std::cerr << "halvoria: another halvoria is already running on the documents folder "
              << platform::documentsDirectory() << std::endl;
    return 1;
  }

  static tk::AppWindow window;
  window.enableRetina();
  tk::setupOpenGLWindow(&window, 480, 320, 1);
  tk::prefetchAtLaunch(prefetchStartupAssets);
  tk::runApp(new halvoria());
  return 0;
}
