#pragma once
// What the loads of one kind of asset found since the process started, so that a launch can be
// checked for work the prefetch should have done ahead and did not.
namespace tk {

struct PrefetchCounts {
  int takenAhead = 0;   // loads that took what a thread had made
  int madeInPlace = 0;  // loads that made their own, on the caller's thread
  int leftUnused = 0;   // results made ahead that no load took before they were dropped
};

}  // namespace tk
