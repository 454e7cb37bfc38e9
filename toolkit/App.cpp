#include "toolkit/App.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/Settings.h"
#include "toolkit/AppRunner.h"
#include "toolkit/Utils.h"

namespace tk {
namespace {

AppRunner* processRun = nullptr;
std::function<void()> launchPrefetch;

// The toolkit's exit callback: the application's exit(), the exit event, then the object is deleted.
// The normal end calls it before the process exits, so it runs while every service is still up;
// registered with atexit, it also runs when anything else ends the process through exit().
void exitCallback() {
  if (processRun) processRun->finish();
}

// A script that cannot be used is a usage error (status 2); a run that cannot start ends with 1.
[[noreturn]] void failToStart(const std::string& title, const std::string& what, bool suggestHeadless,
                              int status = 1) {
  std::fprintf(stderr, "%s: %s.\n", title.c_str(), what.c_str());
  if (suggestHeadless)
    std::fprintf(stderr,
                 "To run without a display, add --headless, for example: --headless --frames 600 "
                 "--screenshot 599:frame.png (--help lists every option).\n");
  std::exit(status);
}

}  // namespace

void prefetchAtLaunch(std::function<void()> start) { launchPrefetch = std::move(start); }

void runApp(BaseApp* app) {
  const platform::Settings& settings = platform::settings();
  RunOptions options = RunOptions::fromSettings(settings);
  options.prefetch = launchPrefetch;
  options.endsProcess = true;
  std::string scriptError;
  const bool scriptRead = settings.scriptFile.empty() || loadScript(settings.scriptFile, options.script, scriptError);

  processRun = new AppRunner(options);
  processRun->adopt(app);
  std::atexit(exitCallback);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  resetElapsedTimeCounter();
  installEndSignals();

  if (!scriptRead) failToStart(options.title, scriptError, false, 2);
  std::string error;
  if (!processRun->launch(error)) failToStart(options.title, error, !options.headless);
  processRun->runToEnd();
  exitCallback();
  // A run asked for screenshots has failed when it did not write every one of them.
  std::exit(processRun->reportMissedScreenshots(options.title) ? 1 : 0);
}

}  // namespace tk
