#include "platform/Languages.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Case {
  std::vector<std::string> args;
  std::map<std::string, std::string> env;
  std::vector<std::string> expected;
};

// --lang wins as written. Otherwise LANGUAGE is used as a colon list, trimmed to languages with
// duplicates dropped, so "es_MX:fr:es" gives es, fr. Empty entries are skipped. Otherwise LC_ALL
// wins over LC_MESSAGES, which wins over LANG, cut down to the language. C, C.UTF-8, POSIX and an
// empty result give en.
TEST(Languages, RuleFromOptionAndEnvironment) {
  const Case cases[] = {
      {{}, {}, {"en"}},
      {{}, {{"LANG", "de_DE.UTF-8"}}, {"de"}},
      {{}, {{"LANG", "fr_CA"}}, {"fr"}},
      {{}, {{"LANG", "ca_ES@valencia"}}, {"ca"}},
      {{}, {{"LANG", "C"}}, {"en"}},
      {{}, {{"LANG", "C.UTF-8"}}, {"en"}},
      {{}, {{"LANG", "POSIX"}}, {"en"}},
      {{}, {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, {"ko"}},
      {{}, {{"LANG", "ja_JP"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "it_IT"}}, {"it"}},
      {{}, {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, {"en"}},
      {{}, {{"LANGUAGE", "es_MX:fr:es"}, {"LC_ALL", "de_DE"}}, {"es", "fr"}},
      {{}, {{"LANGUAGE", ""}, {"LANG", "zh_CN.UTF-8"}}, {"zh"}},
      {{}, {{"LANGUAGE", "::"}}, {"en"}},
      {{"--lang", "de-AT"}, {{"LANG", "fr_FR"}}, {"de-AT"}},
      {{"--lang", "zh-Hans"}, {}, {"zh-Hans"}},
  };
  for (const Case& c : cases) {
    // The lookup reads only the case's map; names not in it give nullptr.
    platform::SettingsResult r = platform::parseSettings(c.args, [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    ASSERT_TRUE(r.ok);
    std::string label;
    // The label lists the environment so a failure shows which case broke.
    for (const auto& e : c.env) label += e.first + "=" + e.second + " ";
    EXPECT_EQ(platform::preferredLanguagesFrom(r.settings), c.expected) << label;
  }
}

}  // namespace
