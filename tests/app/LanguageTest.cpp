// The language rule and the credits text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Credits.h"
#include "app/Language.h"

namespace {

// Only an exact lowercase code from the list is kept: a region or script suffix ("de-AT",
// "zh-Hans"), an unlisted code, uppercase "FR" or the empty string each fall back to "en".
TEST(Language, OnlyAnExactCodeCounts) {
  const struct {
    const char* preferred;
    const char* code;
  } rows[] = {
      {"de", "de"},    {"es", "es"}, {"fr", "fr"}, {"it", "it"}, {"ko", "ko"}, {"ja", "ja"},
      {"zh", "zh"},    {"de-AT", "en"}, {"zh-Hans", "en"}, {"pt", "en"}, {"en", "en"},
      {"FR", "en"},    {"", "en"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(chooseLanguageCode(row.preferred), row.code) << row.preferred;
  }
}

// Twelve newlines with no trailing one make thirteen lines; the size counts bytes.
TEST(Credits, ThirteenLinesOf532Characters) {
  const std::string& text = creditsText();
  EXPECT_EQ(text.size(), 532u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
  EXPECT_NE(text.back(), '\n');
}

}  // namespace
