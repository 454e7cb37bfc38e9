/*
 * Works out the preferred languages. Given --lang, that language is the whole list. Otherwise the
 * chosen environment value is split at colons, each entry is cut to its language part, and repeats
 * are dropped with the first kept. "de_DE:de_AT:C" gives de, en.
 */
#include "platform/Languages.h"

#include <algorithm>

namespace platform {
namespace {

// "de_AT.UTF-8" -> "de"; "C" and "POSIX" -> "en".
std::string languagePart(const std::string& entry) {
  // Cuts at the first "_", ".", "@" or "-": "zh-Hans" gives "zh", and "C.UTF-8" gives "C", then
  // "en".
  std::string language = entry.substr(0, entry.find_first_of("_.@-"));
  if (language == "C" || language == "POSIX") return "en";
  return language;
}

}  // namespace

std::vector<std::string> preferredLanguagesFrom(const Settings& settings) {
  if (!settings.language.empty()) return {settings.language};
  std::vector<std::string> languages;
  const std::string& list = settings.systemLanguages;
  std::string::size_type from = 0;
  // The <= also handles the piece after the last colon, even when it is empty. An empty list
  // therefore runs once with an empty entry, which is skipped.
  while (from <= list.size()) {
    std::string::size_type colon = list.find(':', from);
    if (colon == std::string::npos) colon = list.size();
    std::string language = languagePart(list.substr(from, colon - from));
    if (!language.empty() && std::find(languages.begin(), languages.end(), language) == languages.end())
      languages.push_back(language);
    from = colon + 1;
  }
  if (languages.empty()) languages.push_back("en");
  return languages;
}

std::vector<std::string> NSLocale::preferredLanguages() { return preferredLanguagesFrom(settings()); }

}  // namespace platform
