#pragma once
// Looking a class up by name, for services that may be missing on a system (weakly linked).
#include <string>

namespace platform {

// What the lookup finds: a class the system has.
struct ObjectClass {
  const char* name;
};

// The class of that name, or nullptr when the system lacks it. The lookup knows the classes that may
// be missing: "GKLocalPlayer" and "GKAchievement", there unless Game Center is absent (--no-gamekit).
const ObjectClass* NSClassFromString(const std::string& name);

}  // namespace platform
