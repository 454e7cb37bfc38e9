#include "progress/PlayerData.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "files/ReplaceFile.h"
#include "platform/Document.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/URL.h"
#include "progress/CloudPlayerData.h"
#include "toolkit/DataPath.h"
#include "xmlsettings/XmlSettings.h"

namespace {

const char* const playerFile = "player.xml";

// The keys of the progress file in the order they are written, with the value of a missing key.
struct ProgressKey {
  const char* name;
  int absent;
};
const ProgressKey progressKeys[] = {{"level", -1}, {"highestLevel", -1}, {"askToRate", 1}, {"lastLevel", -1}};

// The levels before which the rating prompt is shown while the player may still be asked, and the
// list that never matches once the player has answered.
const std::vector<int> askingRateLevels = {30, 50, 70};
const std::vector<int> answeredRateLevels = {1000};

std::string playerFilePath() { return tk::documentsDirectory() + playerFile; }

// Writes the progress file; a save that fails says why, in one line.
files::Replacement saveLocalFile(XmlSettings& xml, const std::string& path, bool absolute) {
  const files::Replacement saved = xml.saveFile(path, absolute);
  if (!saved.ok) platform::NSLog("Couldn't save player.xml: %s", saved.reason().c_str());
  return saved;
}

// The stored file's bytes: a missing file is missing; anything else that cannot be read (a folder,
// a pipe, a device, a file without read permission or of an absurd size) is damaged.
ProgressCopy readStoredCopy(const std::string& path) {
  std::vector<unsigned char> bytes;
  switch (platform::readWholeFile(path, platform::UIDocument::maximumContentsLength, bytes)) {
    case platform::ReadResult::ok:
      return readProgressText(std::string(bytes.begin(), bytes.end()));
    case platform::ReadResult::tooLarge:
      return readProgressStart(bytes);
    case platform::ReadResult::missing:
      return ProgressCopy{CopyState::missing, {}};
    default:
      return ProgressCopy{CopyState::damaged, {}};
  }
}

// The level that the rating prompt's answers jump to: a level the game can continue with.
bool continuable(int level) { return level >= titleLevel && level <= levelSelectLevel && level != ratePromptLevel; }

// The progress file is outside input. A level that does not exist would be won in its first frame
// and lead to the next missing one, without end; a highest level past the completion screen would
// let the level select offer levels that do not exist; a level won last that the rating prompt's
// answers cannot continue with leads back to the prompt, or nowhere. Such a level becomes the title,
// such a highest level is clamped into range, and such a level won last becomes none (or, on the
// prompt, the highest level reached), with one line in the log.
void keepInRange(int& level, int& highestLevel, int& lastLevel) {
  const bool levelInRange = level >= noLevel && level <= levelSelectLevel;
  const bool highestInRange = highestLevel >= noLevel && highestLevel <= completeLevel;
  const bool lastInRange = lastLevel == noLevel || continuable(lastLevel);
  const bool promptCanAnswer = level != ratePromptLevel || continuable(lastLevel);
  if (levelInRange && highestInRange && lastInRange && promptCanAnswer) return;
  const int storedLevel = level;
  const int storedHighest = highestLevel;
  const int storedLast = lastLevel;
  if (!levelInRange) level = titleLevel;
  highestLevel = std::clamp(highestLevel, noLevel, completeLevel);
  if (!lastInRange) lastLevel = noLevel;
  if (level == ratePromptLevel && !continuable(lastLevel)) lastLevel = std::max(highestLevel, titleLevel);
  platform::NSLog(
      "Stored progress out of range (level %i, highestLevel %i, lastLevel %i), using level %i, highestLevel %i, "
      "lastLevel %i",
      storedLevel, storedHighest, storedLast, level, highestLevel, lastLevel);
}

// The level to store. Between the thank-you screen's answer and the level change the game holds no
// level (-1) while it is on its way to targetLevel; storing -1 then would make the next launch a first
// run and forget the player's rating answer, so the level it is going to is stored instead.
int levelToStore(const halvoria& app) {
  return (app.level == noLevel && app.jumpToLevel) ? app.targetLevel : app.level;
}

}  // namespace

void preparePlayerFile() {
  const std::string path = playerFilePath();
  files::removeStaleTemporaries(path);
  std::vector<unsigned char> bytes;
  const platform::ReadResult read = platform::readWholeFile(path, platform::UIDocument::maximumContentsLength, bytes);
  const std::string text(bytes.begin(), bytes.end());
  if (read != platform::ReadResult::missing &&
      (read != platform::ReadResult::ok || readProgressText(text).state != CopyState::whole)) {
    return;  // damaged: the launch keeps its bytes before anything replaces them
  }
  XmlSettings xml;
  xml.loadFromBuffer(text);  // a missing or empty file leaves the document empty
  for (const ProgressKey& key : progressKeys) {
    xml.setValue(key.name, xml.getValue(key.name, key.absent, 0), 0);
  }
  saveLocalFile(xml, path, false);
}

ProgressCopy readLocalPlayerData() { return readStoredCopy(playerFilePath()); }

void loadPlayerData(halvoria& app) {
  ProgressCopy local = readLocalPlayerData();
  if (local.state == CopyState::missing) {
    platform::NSLog("No Level XML found, writing it now");
    savePlayerData(app);
    local = readLocalPlayerData();
  } else if (local.state == CopyState::whole) {
    platform::NSLog("Loaded XML");
  } else if (local.state == CopyState::salvaged) {
    platform::NSLog("Damaged player.xml, using the values it still holds");
  } else {
    platform::NSLog("Damaged player.xml, no value could be read from it");
  }
  // With a cloud container the open completion applies one of the two copies later.
  std::optional<platform::NSURL> container = cloudContainerURL(true);
  if (container && openCloudPlayerData(app, *container, local)) return;
  applyMergeDecision(app, mergeProgressCopies(local, ProgressCopy{}, false), local.state, CopyState::missing);
}

void applyPlayerData(halvoria& app, const ProgressValues& values) {
  const ProgressValues stored = withDefaults(values);
  app.level = *stored.level;
  app.highestLevel = *stored.highestLevel;
  app.askToRate = *stored.askToRate != 0;
  app.lastLevel = *stored.lastLevel;
  keepInRange(app.level, app.highestLevel, app.lastLevel);

  if (app.level == noLevel) {
    app.firstRun = 1;
    app.askToRate = true;
    app.level = titleLevel;
  } else {
    app.firstRun = 0;
  }
  app.gameState = app.firstRun == 1 ? gameFirstIntro : gameIntro;
  app.rateLevels = app.askToRate ? askingRateLevels : answeredRateLevels;
  app.loadLevel();
  app.dataReady = true;
}

XmlSettings buildPlayerXml(halvoria& app) {
  XmlSettings xml;
  if (app.level <= completeLevel && app.level > app.highestLevel) app.highestLevel = app.level;
  xml.setValue("level", levelToStore(app), 0);
  xml.setValue("highestLevel", app.highestLevel, 0);
  xml.setValue("askToRate", app.askToRate ? 1 : 0, 0);
  xml.setValue("lastLevel", app.lastLevel, 0);
  return xml;
}

void savePlayerData(halvoria& app) {
  if (app.localCopyLeftAlone) return;  // damaged bytes that could not be kept: the run leaves them be
  XmlSettings xml = buildPlayerXml(app);
  const std::string path = playerFilePath();
  // Until the cloud save that follows has landed, a launch must know that this copy is the later
  // one: the mark stands on the disk before the new file can. A save that changes nothing needs none.
  std::string text;
  xml.copyXmlToString(text);
  const bool newer = app.dataReady && cloudContainerURL(false) && !files::holdsExactly(path, text);
  const bool marked = newer && !cloudCopyBehind() && markCloudCopyBehind();
  const files::Replacement saved = saveLocalFile(xml, path, true);
  // Nothing new landed: a mark made for it would claim a later copy that is not there.
  if (marked && !saved.ok && !saved.changed) clearCloudCopyBehind();
}

void savePlayerDataOver(halvoria& app, CopyState stored) {
  if (stored == CopyState::salvaged || stored == CopyState::damaged) {
    const std::string path = playerFilePath();
    if (!platform::keepDamagedCopy(path)) {
      platform::NSLog("Couldn't keep the damaged player.xml, leaving it as it is");
      app.localCopyLeftAlone = true;
      return;
    }
    platform::NSLog("Kept the damaged player.xml as player.xml.damaged");
  }
  savePlayerData(app);
}
