#pragma once
// The user's preferred languages, most preferred first.
#include <string>
#include <vector>

#include "platform/Settings.h"

namespace platform {

class NSLocale {
 public:
  // The preferred languages of this process's settings; never empty.
  static std::vector<std::string> preferredLanguages();
};

// The rule behind preferredLanguages: --lang, taken as it stands, is the only entry when given.
// Otherwise the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and not empty gives the list
// (LANGUAGE may hold several entries separated by ":"), each entry cut to its language part
// ("de_AT.UTF-8" gives "de", "ca@valencia" gives "ca"); "C", "POSIX" or nothing at all give "en".
std::vector<std::string> preferredLanguagesFrom(const Settings& settings);

}  // namespace platform
