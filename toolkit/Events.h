#pragma once
// Touches and the toolkit's core events, delivered through Poco events on the main thread.
#include <map>
#include <type_traits>

#include <Poco/BasicEvent.h>
#include <Poco/Delegate.h>
#include <Poco/Mutex.h>

namespace tk {

// One touch: its id and its position in pixels of the current orientation, origin top left.
struct TouchEventArgs {
  enum Type { down, up, move, doubleTap, cancel };
  Type type = down;
  int id = 0;
  float x = 0.0f;
  float y = 0.0f;
  int numTouches = 0;  // touches on the screen as this one is reported
};

// A touch event. It holds at most one delegate per target object: binding a target again
// replaces its earlier delegate. `mutex` is held by whoever changes the binding.
class TouchEvent : public Poco::BasicEvent<TouchEventArgs> {
 public:
  Poco::FastMutex mutex;

  // Call with `mutex` locked.
  void bind(const void* target, const Poco::AbstractDelegate<TouchEventArgs>& delegate);
  // Call with `mutex` locked.
  void unbind(const void* target);

 private:
  std::map<const void*, Poco::AbstractDelegate<TouchEventArgs>*> handles_;
};

struct CoreEvents {
  TouchEvent touchDown;
  TouchEvent touchUp;
  TouchEvent touchMoved;
  TouchEvent touchDoubleTap;
  TouchEvent touchCancelled;
  Poco::BasicEvent<void> exit;  // fired at process end, after the application's exit()
};

// The toolkit's one set of events.
CoreEvents& events();

namespace detail {

// The identity of a target: the address of its complete object, whatever base it is seen through.
template <class T>
const void* targetKey(T* object) {
  if constexpr (std::is_polymorphic<T>::value)
    return dynamic_cast<const void*>(object);
  else
    return static_cast<const void*>(object);
}

template <class T>
void bindTouch(TouchEvent& event, T* object, void (T::*handler)(TouchEventArgs&)) {
  Poco::Delegate<T, TouchEventArgs, false> delegate(object, handler);
  Poco::FastMutex::ScopedLock lock(event.mutex);
  event.bind(targetKey(object), delegate);
}

}  // namespace detail

// Binds the five touch handlers of `object` (touchDoubleTap, touchDown, touchMoved, touchUp,
// touchCancelled, each taking TouchEventArgs&) to the five touch events, replacing any earlier
// binding of the same object.
template <class T>
void registerTouchEvents(T* object) {
  CoreEvents& e = events();
  detail::bindTouch(e.touchDoubleTap, object, &T::touchDoubleTap);
  detail::bindTouch(e.touchDown, object, &T::touchDown);
  detail::bindTouch(e.touchMoved, object, &T::touchMoved);
  detail::bindTouch(e.touchUp, object, &T::touchUp);
  detail::bindTouch(e.touchCancelled, object, &T::touchCancelled);
}

namespace detail {
void unbindTarget(const void* target);
}

// Removes the five bindings of `object`.
template <class T>
void unregisterTouchEvents(T* object) {
  detail::unbindTarget(detail::targetKey(object));
}

}  // namespace tk
