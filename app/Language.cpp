#include "app/Language.h"

std::string chooseLanguageCode(const std::string& firstPreferredLanguage) {
  static const char* const codes[] = {"es", "fr", "it", "de", "ko", "ja", "zh"};
  std::string code = "en";
  for (const char* candidate : codes) {
    if (firstPreferredLanguage == candidate) code = candidate;
  }
  return code;
}
