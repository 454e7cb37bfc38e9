#pragma once
// The application's way out to other programs: opening an address with the desktop's handler.
#include "platform/URL.h"

namespace platform {

class UIApplication {
 public:
  static UIApplication& sharedApplication();

  // Opens a web address (http or https) with the desktop's URL handler (xdg-open, started directly
  // with the address as its one argument, no shell). When headless, the address is only logged.
  // False when the address is not a web address or the handler could not be started.
  bool openURL(const NSURL& url);

 private:
  UIApplication() = default;
};

}  // namespace platform
