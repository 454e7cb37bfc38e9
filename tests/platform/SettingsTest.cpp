/*
 * Checks how settings are parsed from arguments and the environment: the defaults with no
 * arguments, device names turned into widths, each option and environment value landing in its
 * field, and malformed options reported with a message. It also checks that a key read from the
 * environment is removed from it afterwards. Every case but the last goes through a helper that
 * serves the environment from a map, so those cases never read the real process environment.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

// Gives parseSettings a lookup over the given map instead of the process environment. A name not
// in the map gives nullptr, as getenv does for an unset variable. The returned pointer points into
// env, which lives until the call returns.
platform::SettingsResult parse(const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env = {}) {
  return platform::parseSettings(args, [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

TEST(Settings, DefaultsAreTheRetinaPhoneWithServices) {
  platform::SettingsResult r = parse({});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.settings.screenWidth, 640);
  EXPECT_FALSE(r.settings.headless);
  // Without --frames the count stays at -1; the bad-options test shows that -2 is refused.
  EXPECT_EQ(r.settings.frames, -1);
  EXPECT_TRUE(r.settings.cloudSupport);
  EXPECT_TRUE(r.settings.gameKit);
  // With neither the environment entry nor --cloud, the cloud folder stays empty.
  EXPECT_TRUE(r.settings.cloudDir.empty());
  EXPECT_FALSE(r.settings.reviewUrl.empty());
}

TEST(Settings, DeviceNamesGivePortraitWidths) {
  const std::pair<const char*, int> cases[] = {
      {"phone", 320}, {"phone-retina", 640}, {"tablet", 768}, {"tablet-retina", 1536}};
  for (const auto& c : cases) {
    platform::SettingsResult r = parse({"--device", c.first});
    ASSERT_TRUE(r.ok) << c.first;
    EXPECT_EQ(r.settings.screenWidth, c.second) << c.first;
  }
  // --screen-width takes a width directly, so it is not limited to the device widths; 0 is refused
  // in the bad-options test.
  EXPECT_EQ(parse({"--screen-width", "767"}).settings.screenWidth, 767);
}

TEST(Settings, OptionsAndEnvironment) {
  platform::SettingsResult r =
      parse({"--headless", "--frames", "12", "--screenshot", "3:a.png", "--screenshot", "9:b.png",
             "--fill-shots-only", "--lang", "de-AT", "--no-gamekit", "--documents", "/tmp/d"},
            {{"HALVORIA_CLOUD_DIR", "/tmp/cloud"}, {"HALVORIA_ANALYTICS_KEY", "ABC"}});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.settings.headless);
  EXPECT_EQ(r.settings.frames, 12);
  ASSERT_EQ(r.settings.screenshots.size(), 2u);
  EXPECT_EQ(r.settings.screenshots[1].frame, 9);
  EXPECT_EQ(r.settings.screenshots[1].file, "b.png");
  EXPECT_TRUE(r.settings.fillShotsOnly);
  EXPECT_EQ(r.settings.language, "de-AT");
  EXPECT_FALSE(r.settings.gameKit);
  EXPECT_EQ(r.settings.documentsDir, "/tmp/d");
  EXPECT_EQ(r.settings.cloudDir, "/tmp/cloud");
  EXPECT_EQ(r.settings.analyticsKey, "ABC");
  // Given both, the --cloud option wins over the environment variable.
  EXPECT_EQ(parse({"--cloud", "/c"}, {{"HALVORIA_CLOUD_DIR", "/e"}}).settings.cloudDir, "/c");
}

TEST(Settings, BadOptionsAreClearErrors) {
  // One way to fail per row: an unknown option, an unknown device, an option missing its value, a
  // frame count that is not a number or is negative, a zero width, and a screenshot without its
  // frame:file form.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"--device", "watch"}, {"--device"}, {"--frames", "x"},
      {"--frames", "-2"}, {"--screen-width", "0"}, {"--screenshot", "a.png"}, {"--lang"}};
  for (const auto& args : cases) {
    platform::SettingsResult r = parse(args);
    EXPECT_FALSE(r.ok) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

TEST(Settings, TheAnalyticsKeyLeavesTheEnvironmentOnceRead) {
  // This test uses the real environment: the final 1 makes setenv overwrite any value already
  // there, and the lambda reads through std::getenv.
  setenv("HALVORIA_ANALYTICS_KEY", "K3Y", 1);
  const platform::SettingsResult r = platform::parseSettings({}, [](const char* name) { return std::getenv(name); });
  // The key was copied into r before the removal, so the value stays in the settings while the
  // variable is gone from the environment.
  platform::removeSecretsFromEnvironment();
  EXPECT_EQ(r.settings.analyticsKey, "K3Y");
  EXPECT_EQ(std::getenv("HALVORIA_ANALYTICS_KEY"), nullptr);
}

}  // namespace
