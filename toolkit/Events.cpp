/*
 * Keeps one delegate per target in each touch event by mapping the target's key to the handle that
 * add returns, so unbind removes exactly that delegate.
 */
#include "toolkit/Events.h"

namespace tk {

void TouchEvent::bind(const void* target, const Poco::AbstractDelegate<TouchEventArgs>& delegate) {
  // Unbinding first makes a second bind replace the earlier delegate instead of adding another.
  unbind(target);
  handles_[target] = add(delegate);
}

void TouchEvent::unbind(const void* target) {
  auto it = handles_.find(target);
  if (it == handles_.end()) return;
  remove(it->second);
  handles_.erase(it);
}

namespace detail {
void unbindTarget(const void* target) {
  CoreEvents& e = events();
  // Each event's mutex is locked only while that event is changed.
  for (TouchEvent* event : {&e.touchDoubleTap, &e.touchDown, &e.touchMoved, &e.touchUp, &e.touchCancelled}) {
    Poco::FastMutex::ScopedLock lock(event->mutex);
    event->unbind(target);
  }
}
}  // namespace detail

CoreEvents& events() {
  static CoreEvents coreEvents;
  return coreEvents;
}

}  // namespace tk
