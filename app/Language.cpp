/*
 * Holds the seven non-English codes in one list, used both to build the readable language list and
 * to match a preferred language exactly.
 */
#include "app/Language.h"

namespace {
const char* const codes[] = {"es", "fr", "it", "de", "ko", "ja", "zh"};
}  // namespace

std::string textLanguages() {
  std::string list = "en";
  // The last code is found by comparing its pointer with codes[6] and is joined by " and "; each
  // other code is joined by a comma.
  for (const char* code : codes) list += std::string(code == codes[6] ? " and " : ", ") + code;
  return list;
}

std::string chooseLanguageCode(const std::string& firstPreferredLanguage) {
  std::string code = "en";
  for (const char* candidate : codes) {
    if (firstPreferredLanguage == candidate) code = candidate;
  }
  return code;
}
