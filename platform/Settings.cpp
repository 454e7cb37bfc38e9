/*
 * Turns the command-line options and environment into Settings. The environment is read first and
 * options then overwrite it, so --cloud wins over HALVORIA_CLOUD_DIR and a later --device or
 * --screen-width wins over an earlier one. Parsing stops at the first bad option and reports it.
 * The process settings are built on first use from the environment alone, with no options;
 * anything given on the command line reaches them only through setSettings.
 */
#include "platform/Settings.h"

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// Used when HALVORIA_REVIEW_URL is unset or empty.
const char* const kDefaultReviewUrl = "https://apps.apple.com/app/halvoria?action=write-review";

struct NamedDevice {
  const char* name;
  int portraitWidth;
};
const NamedDevice kDevices[] = {
    {"phone", 320}, {"phone-retina", 640}, {"tablet", 768}, {"tablet-retina", 1536}};

// The whole text must be a base-10 number. strtol accepts leading spaces and a sign, so " 12" and
// "+12" pass, while "12x", "" and a value too large for long (ERANGE) fail.
bool parseLong(const std::string& text, long& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = value;
  return true;
}

// Splits at the first colon: "120:a:b.png" gives frame 120 and file "a:b.png". "120:", ":x.png"
// and "-1:x.png" all fail.
bool parseScreenshot(const std::string& text, Screenshot& out) {
  std::string::size_type colon = text.find(':');
  if (colon == std::string::npos || colon + 1 >= text.size()) return false;
  long frame = 0;
  if (!parseLong(text.substr(0, colon), frame) || frame < 0) return false;
  out.frame = frame;
  out.file = text.substr(colon + 1);
  return true;
}

// A null lookup function treats every variable as unset.
std::string fromEnvironment(const EnvironmentLookup& getenv, const char* name) {
  const char* value = getenv ? getenv(name) : nullptr;
  return value ? std::string(value) : std::string();
}

}  // namespace

SettingsResult parseSettings(const std::vector<std::string>& args, const EnvironmentLookup& getenv) {
  SettingsResult result;
  Settings& s = result.settings;
  s.cloudDir = fromEnvironment(getenv, "HALVORIA_CLOUD_DIR");
  s.analyticsKey = fromEnvironment(getenv, "HALVORIA_ANALYTICS_KEY");
  s.reviewUrl = fromEnvironment(getenv, "HALVORIA_REVIEW_URL");
  if (s.reviewUrl.empty()) s.reviewUrl = kDefaultReviewUrl;
  // The first of these that is set and not empty wins; when all are empty, systemLanguages stays
  // empty.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    s.systemLanguages = fromEnvironment(getenv, name);
    if (!s.systemLanguages.empty()) break;
  }
  s.dataHome = fromEnvironment(getenv, "XDG_DATA_HOME");
  s.home = fromEnvironment(getenv, "HOME");

  // Records the message and returns a copy of the result, including the settings parsed so far.
  auto fail = [&result](const std::string& message) {
    result.ok = false;
    result.error = message;
    return result;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Consumes the next argument and advances i, so that argument is never read as an option:
    // "--data --headless" takes "--headless" as the folder. At the end of the list it returns
    // false.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      s.showHelp = true;
    } else if (arg == "--headless") {
      s.headless = true;
    } else if (arg == "--fill-shots-only") {
      s.fillShotsOnly = true;
    } else if (arg == "--no-cloud-support") {
      s.cloudSupport = false;
    } else if (arg == "--no-gamekit") {
      s.gameKit = false;
    } else if (arg == "--gamecenter-refuse") {
      s.gameCenterRefuses = true;
    } else if (arg == "--device") {
      if (!value(v)) return fail("--device needs a name: phone, phone-retina, tablet or tablet-retina");
      bool found = false;
      for (const NamedDevice& d : kDevices) {
        if (v == d.name) {
          s.screenWidth = d.portraitWidth;
          found = true;
        }
      }
      // Only the four names in kDevices are accepted, and matching is case-sensitive.
      if (!found) return fail("unknown device '" + v + "': use phone, phone-retina, tablet or tablet-retina");
    } else if (arg == "--screen-width") {
      long width = 0;
      // Checked as a long before narrowing, so the value stored always fits in an int.
      if (!value(v) || !parseLong(v, width) || width < 1 || width > 4096)
        return fail("--screen-width needs a width in pixels from 1 to 4096");
      s.screenWidth = static_cast<int>(width);
    } else if (arg == "--frames") {
      // Parsed straight into s.frames, so a rejected negative value is left there; the result
      // still fails.
      if (!value(v) || !parseLong(v, s.frames) || s.frames < 0)
        return fail("--frames needs a number of frames (0 or more)");
    } else if (arg == "--script") {
      if (!value(s.scriptFile)) return fail("--script needs a file");
    } else if (arg == "--screenshot") {
      Screenshot shot;
      if (!value(v) || !parseScreenshot(v, shot)) return fail("--screenshot needs FRAME:FILE.png");
      // Each --screenshot adds another entry, kept in the order given.
      s.screenshots.push_back(shot);
    } else if (arg == "--data") {
      if (!value(s.dataDir)) return fail("--data needs a folder");
    } else if (arg == "--lang") {
      if (!value(s.language)) return fail("--lang needs a language code");
    } else if (arg == "--documents") {
      if (!value(s.documentsDir)) return fail("--documents needs a folder");
    } else if (arg == "--cloud") {
      if (!value(s.cloudDir)) return fail("--cloud needs a folder");
    } else {
      // Any other argument fails, including a bare one that is not an option.
      return fail("unknown option '" + arg + "' (see --help)");
    }
  }
  result.ok = true;
  return result;
}

// Only the process environment loses the key. processSettings reads the environment on first use,
// so settings() must be called before this for the key to be kept there.
void removeSecretsFromEnvironment() { unsetenv("HALVORIA_ANALYTICS_KEY"); }

std::string settingsHelp() {
  return
      "Usage: halvoria [options]\n"
      "\n"
      "Device and run:\n"
      "  --device NAME          phone, phone-retina (default), tablet or tablet-retina\n"
      "  --screen-width N       the device's portrait width in pixels instead of a name\n"
      "  --headless             run on an offscreen surface, frames as fast as they go\n"
      "  --frames N             end normally after N frames\n"
      "  --script FILE          inject events: 'FRAME down|move|up|doubletap|cancel X Y [ID]'\n"
      "                         or 'FRAME lostfocus|gotfocus|memorywarning|quit', one a line\n"
      "  --screenshot FRAME:FILE.png   write that frame as PNG (may be repeated)\n"
      "  --fill-shots-only      headless: only the screenshots' frames fill their pixels; the others\n"
      "                         make every drawing call but fill nothing (quicker long runs)\n"
      "  --data DIR             the game's data folder\n"
      "\n"
      "Services:\n"
      "  --lang CODE            first preferred language (else LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
      "  --documents DIR        the documents folder (default $XDG_DATA_HOME/halvoria,\n"
      "                         else ~/.local/share/halvoria)\n"
      "  --cloud DIR            the cloud container folder (or HALVORIA_CLOUD_DIR); none: no access\n"
      "  --no-cloud-support     the system has no cloud documents at all\n"
      "  --no-gamekit           Game Center is not there\n"
      "  --gamecenter-refuse    Game Center refuses the sign-in\n"
      "  --help                 this text\n"
      "\n"
      "Environment:\n"
      "  HALVORIA_CLOUD_DIR     the cloud container folder\n"
      "  HALVORIA_ANALYTICS_KEY the usage-analytics application key (never shown)\n"
      "  HALVORIA_REVIEW_URL    the address of the store's review page (http or https)\n"
      "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG   the preferred languages, without --lang\n"
      "  XDG_DATA_HOME, HOME    where the documents folder lies, without --documents\n";
}

namespace {
Settings& processSettings() {
  // Built once, on the first call, with no options, so parsing always succeeds here and only
  // environment values count.
  static Settings s = parseSettings({}, [](const char* name) -> const char* { return std::getenv(name); }).settings;
  return s;
}
}  // namespace

const Settings& settings() { return processSettings(); }
// Replaces every field. References obtained from settings() see the new values, and calls that
// read settings later, such as a Game Center sign-in, use them.
void setSettings(const Settings& s) { processSettings() = s; }

}  // namespace platform
