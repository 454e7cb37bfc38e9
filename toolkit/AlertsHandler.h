#pragma once
// The list of lifecycle listeners and the broadcasts that reach every one of them, in list order.
#include <string>
#include <vector>

#include "toolkit/AlertsListener.h"

namespace tk {

class AlertsHandler {
 public:
  // Appends a listener at the end of the list (a listener already in the list is not added twice).
  void addListener(AlertsListener* listener);
  void removeListener(AlertsListener* listener);
  void clear();
  const std::vector<AlertsListener*>& listeners() const { return listeners_; }

  void lostFocus();
  void gotFocus();
  void gotMemoryWarning();
  void deviceOrientationChanged(int orientation);
  void launchedWithURL(const std::string& url);

 private:
  std::vector<AlertsListener*> listeners_;
};

// The toolkit's one handler.
AlertsHandler& alertsHandler();

}  // namespace tk
