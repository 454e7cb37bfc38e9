#pragma once
// Touch hooks by position and id. The record forms pass the record's position and id on.
#include "toolkit/Events.h"

namespace tk {

class MultiTouchListener {
 public:
  virtual ~MultiTouchListener() = default;
  virtual void touchDown(float /*x*/, float /*y*/, int /*id*/) {}
  virtual void touchMoved(float /*x*/, float /*y*/, int /*id*/) {}
  virtual void touchUp(float /*x*/, float /*y*/, int /*id*/) {}
  virtual void touchDoubleTap(float /*x*/, float /*y*/, int /*id*/) {}
  virtual void touchCancelled(float /*x*/, float /*y*/, int /*id*/) {}

  virtual void touchDown(const TouchEventArgs& t) { touchDown(t.x, t.y, t.id); }
  virtual void touchMoved(const TouchEventArgs& t) { touchMoved(t.x, t.y, t.id); }
  virtual void touchUp(const TouchEventArgs& t) { touchUp(t.x, t.y, t.id); }
  virtual void touchDoubleTap(const TouchEventArgs& t) { touchDoubleTap(t.x, t.y, t.id); }
  virtual void touchCancelled(const TouchEventArgs& t) { touchCancelled(t.x, t.y, t.id); }
};

}  // namespace tk
