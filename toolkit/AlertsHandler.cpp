/*
 * Keeps a list of listener pointers, which it does not own, and passes each lifecycle event to the
 * listeners in the order they were added. addListener and removeListener change the list, and each
 * broadcast method calls the same callback on every entry. alertsHandler() returns one instance
 * for the whole process.
 */
#include "toolkit/AlertsHandler.h"

#include <algorithm>

namespace tk {

void AlertsHandler::addListener(AlertsListener* listener) {
  // A null pointer is ignored, and so is a listener already in the list, so each listener gets
  // each event once.
  if (!listener) return;
  if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
  listeners_.push_back(listener);
}

void AlertsHandler::removeListener(AlertsListener* listener) {
  // Erase-remove drops every entry equal to the pointer; a pointer not in the list leaves it
  // unchanged.
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void AlertsHandler::clear() { listeners_.clear(); }

// Each broadcast walks a copy, so a listener may join or leave the list from inside its callback.
void AlertsHandler::lostFocus() {
  // Since the copy is taken before the loop, a listener removed by an earlier callback still gets
  // this event, and one added during the loop does not.
  for (AlertsListener* l : std::vector<AlertsListener*>(listeners_)) l->lostFocus();
}

void AlertsHandler::gotFocus() {
  for (AlertsListener* l : std::vector<AlertsListener*>(listeners_)) l->gotFocus();
}

void AlertsHandler::gotMemoryWarning() {
  for (AlertsListener* l : std::vector<AlertsListener*>(listeners_)) l->gotMemoryWarning();
}

void AlertsHandler::deviceOrientationChanged(int orientation) {
  for (AlertsListener* l : std::vector<AlertsListener*>(listeners_)) l->deviceOrientationChanged(orientation);
}

void AlertsHandler::launchedWithURL(const std::string& url) {
  for (AlertsListener* l : std::vector<AlertsListener*>(listeners_)) l->launchedWithURL(url);
}

AlertsHandler& alertsHandler() {
  // A function-local static is built on the first call and shared by every later caller.
  static AlertsHandler handler;
  return handler;
}

}  // namespace tk
