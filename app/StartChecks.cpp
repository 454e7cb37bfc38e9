#include "app/StartChecks.h"

#include <sys/stat.h>

#include <iostream>
#include <string>

#include "app/Language.h"
#include "platform/Folders.h"

namespace {

bool exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// A folder named by --data holds the game's data when the level file or the tone file is there. A
// bundle that lacks only some of its files still starts: each loader then says what it misses.
bool dataFolderHoldsTheGame(const std::string& option) {
  const std::string folder = platform::absolutePath(option);
  const std::string why = platform::whyCannotReadIn(folder);
  if (!why.empty()) {
    std::cerr << "halvoria: --data " << option << ": " << why << std::endl;
    return false;
  }
  if (exists(folder + "/xml/levels.xml") || exists(folder + "/xml/buttons.xml")) return true;
  std::cerr << "halvoria: no game data in " << folder << ": xml/levels.xml is missing there (--data names the "
            << "folder that holds xml/, img/ and sfx/)" << std::endl;
  return false;
}

// Progress that cannot be saved is lost when the game ends: a folder named by --documents must take
// it; for the default folder the player is told, and plays on.
bool documentsTakeProgress(const platform::Settings& settings) {
  const std::string folder = platform::documentsDirectory();
  const std::string why = platform::whyCannotWriteIn(folder);
  if (why.empty()) return true;
  std::cerr << "halvoria: progress cannot be saved in " << folder << " (" << why << ")";
  if (settings.documentsDir.empty()) {
    std::cerr << ": it is lost when the game ends (--documents names another folder)" << std::endl;
    return true;
  }
  std::cerr << ": --documents needs a folder this user may write" << std::endl;
  return false;
}

bool screenshotsCanBeWritten(const platform::Settings& settings) {
  for (const platform::Screenshot& shot : settings.screenshots) {
    const std::string why = platform::whyCannotWriteFile(shot.file);
    if (why.empty()) continue;
    std::cerr << "halvoria: cannot write the screenshot " << shot.file << ": " << why << std::endl;
    return false;
  }
  return true;
}

// A language given that has no texts is shown in English, as on a phone set to it; the player is told.
void sayWhenLanguageHasNoTexts(const platform::Settings& settings) {
  if (settings.language.empty() || settings.language == "en" || chooseLanguageCode(settings.language) != "en") return;
  std::cerr << "halvoria: no texts in '" << settings.language << "': the texts are in English (" << textLanguages()
            << " have texts)" << std::endl;
}

}  // namespace

bool checkBeforeStart(const platform::Settings& settings) {
  if (!settings.dataDir.empty() && !dataFolderHoldsTheGame(settings.dataDir)) return false;
  if (!screenshotsCanBeWritten(settings) || !documentsTakeProgress(settings)) return false;
  sayWhenLanguageHasNoTexts(settings);
  return true;
}
