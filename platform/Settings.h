#pragma once
// Every command-line option and environment variable the game reads, in one place.
// main() parses them once; the toolkit and the platform services read them from here.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// A frame to write to a PNG file (--screenshot FRAME:FILE.png).
struct Screenshot {
  long frame = 0;
  std::string file;
};

struct Settings {
  // Device and run (the toolkit layer).
  int screenWidth = 640;            // portrait width: --device NAME or --screen-width N
  bool headless = false;            // --headless
  long frames = -1;                 // --frames N: end normally after N frames; -1 runs until quit
  std::string scriptFile;           // --script FILE: events injected at frames
  std::vector<Screenshot> screenshots;
  bool fillShotsOnly = false;       // --fill-shots-only: headless frames no screenshot takes fill no pixels
  std::string dataDir;              // --data DIR: the bundle; empty means the built-in one

  // Platform services.
  std::string applicationName = "halvoria";  // names the documents folder and the log lines' sender
  std::string language;             // --lang STRING: first preferred language, taken as it stands
  std::string documentsDir;         // --documents DIR; empty: $XDG_DATA_HOME/<applicationName>
  std::string cloudDir;             // --cloud DIR or HALVORIA_CLOUD_DIR; empty: no access
  bool cloudSupport = true;         // --no-cloud-support: the system has no cloud documents
  bool gameKit = true;              // --no-gamekit: Game Center is absent
  bool gameCenterRefuses = false;   // --gamecenter-refuse: sign-in is refused
  std::string analyticsKey;         // HALVORIA_ANALYTICS_KEY (never printed)
  std::string reviewUrl;            // HALVORIA_REVIEW_URL
  bool gameCenterBanner = true;     // false: a system whose achievements lack the completion banner
                                    // (no option; tests set it)

  // The system environment the services read.
  std::string systemLanguages;      // the first set of LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  std::string dataHome;             // XDG_DATA_HOME
  std::string home;                 // HOME

  bool showHelp = false;            // --help
};

struct SettingsResult {
  bool ok = false;
  std::string error;                // one line saying what was wrong, when !ok
  Settings settings;
};

using EnvironmentLookup = std::function<const char*(const char*)>;

// Reads the options (args without the program name), then the environment variables.
SettingsResult parseSettings(const std::vector<std::string>& args, const EnvironmentLookup& getenv);

// Takes the secrets that parseSettings read (the analytics key) out of this process's environment,
// so that no program it starts, such as the desktop's URL handler, inherits them.
void removeSecretsFromEnvironment();

// The text --help prints.
std::string settingsHelp();

// The settings of this process: set once by main, read by everyone after. Until main sets them they
// are the environment's with no options.
const Settings& settings();
void setSettings(const Settings& settings);

}  // namespace platform
