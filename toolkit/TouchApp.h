#pragma once
// The base of a touch application: the application hooks, the lifecycle callbacks and touches.
//
// At launch the toolkit binds the object's five touch handlers below to the touch events itself;
// an application that calls registerTouchEvents with its own class replaces that binding, so each
// touch reaches a handler once. The handlers' defaults pass the touch on to the listener hooks.
#include "toolkit/AlertsListener.h"
#include "toolkit/BaseApp.h"
#include "toolkit/Events.h"
#include "toolkit/MultiTouchListener.h"

namespace tk {

class TouchApp : public BaseApp, public AlertsListener, public MultiTouchListener {
 public:
  using MultiTouchListener::touchCancelled;
  using MultiTouchListener::touchDoubleTap;
  using MultiTouchListener::touchDown;
  using MultiTouchListener::touchMoved;
  using MultiTouchListener::touchUp;

  void lostFocus() override {}
  void gotFocus() override {}
  void gotMemoryWarning() override {}

  virtual void touchDown(TouchEventArgs& touch) { MultiTouchListener::touchDown(static_cast<const TouchEventArgs&>(touch)); }
  virtual void touchMoved(TouchEventArgs& touch) { MultiTouchListener::touchMoved(static_cast<const TouchEventArgs&>(touch)); }
  virtual void touchUp(TouchEventArgs& touch) { MultiTouchListener::touchUp(static_cast<const TouchEventArgs&>(touch)); }
  virtual void touchDoubleTap(TouchEventArgs& touch) { MultiTouchListener::touchDoubleTap(static_cast<const TouchEventArgs&>(touch)); }
  virtual void touchCancelled(TouchEventArgs& touch) { MultiTouchListener::touchCancelled(static_cast<const TouchEventArgs&>(touch)); }

  void deviceOrientationChanged(int /*orientation*/) override {}
};

}  // namespace tk
