#include "platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "platform/Log.h"
#include "platform/Settings.h"

extern char** environ;

namespace platform {

UIApplication& UIApplication::sharedApplication() {
  static UIApplication* application = new UIApplication;
  return *application;
}

bool UIApplication::openURL(const NSURL& url) {
  const std::string scheme = url.scheme();
  if (scheme != "http" && scheme != "https") {
    NSLog("Not opening %s: only web addresses are opened", url.absoluteString().c_str());
    return false;
  }
  if (settings().headless) {
    NSLog("Headless: would open %s", url.absoluteString().c_str());
    return true;
  }
  // The address is the handler's one argument: no shell sees it, and as a URL it cannot begin with
  // "-" and pass for an option.
  std::string program = "xdg-open";
  std::string address = url.absoluteString();
  char* argv[] = {&program[0], &address[0], nullptr};
  pid_t child = 0;
  int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    NSLog("Could not start xdg-open to open %s", address.c_str());
    return false;
  }
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace platform
