/*
 * Answers class lookups from a fixed table of two names, and finds nothing while Game Center is
 * switched off.
 */
#include "platform/ClassLookup.h"

#include "platform/Settings.h"

namespace platform {

const ObjectClass* NSClassFromString(const std::string& name) {
  // Static, so the returned pointers stay valid for the process's life.
  static const ObjectClass gameKitClasses[] = {{"GKLocalPlayer"}, {"GKAchievement"}};
  if (!settings().gameKit) return nullptr;
  for (const ObjectClass& c : gameKitClasses) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

}  // namespace platform
