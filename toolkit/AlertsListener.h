#pragma once
// Lifecycle callbacks of the application: focus, memory, orientation, launch address.
#include <string>

namespace tk {

class AlertsListener {
 public:
  virtual ~AlertsListener() = default;
  virtual void lostFocus() {}
  virtual void gotFocus() {}
  virtual void gotMemoryWarning() {}
  virtual void deviceOrientationChanged(int /*orientation*/) {}
  virtual void launchedWithURL(const std::string& /*url*/) {}
};

}  // namespace tk
