#pragma once
// Which language the screen texts are drawn in.
#include <string>

// "en", unless the device's first preferred language is exactly one of "es", "fr", "it", "de", "ko",
// "ja" or "zh" (a region or script part, as in "fr-CA" or "zh-Hans", keeps "en").
std::string chooseLanguageCode(const std::string& firstPreferredLanguage);

// The languages that have screen texts, for people: "en, es, fr, it, de, ko, ja and zh".
std::string textLanguages();

// Number of localized text images of a language other than English.
constexpr int langImageCount = 11;
