#include "progress/PlayerData.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "platform/Log.h"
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

// The progress file is outside input. A level that does not exist would be won in its first frame
// and lead to the next missing one, without end; a highest level past the completion screen would
// let the level select offer levels that do not exist. Such a level becomes the title and such a
// highest level is clamped into range, with one line in the log.
void keepInRange(int& level, int& highestLevel) {
  const bool levelInRange = level >= noLevel && level <= levelSelectLevel;
  const bool highestInRange = highestLevel >= noLevel && highestLevel <= completeLevel;
  if (levelInRange && highestInRange) return;
  const int storedLevel = level;
  const int storedHighest = highestLevel;
  if (!levelInRange) level = titleLevel;
  highestLevel = std::clamp(highestLevel, noLevel, completeLevel);
  platform::NSLog("Stored progress out of range (level %i, highestLevel %i), using level %i, highestLevel %i",
                  storedLevel, storedHighest, level, highestLevel);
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
  XmlSettings xml;
  xml.loadFile(path, false);  // a missing or unreadable file leaves the document empty
  for (const ProgressKey& key : progressKeys) {
    xml.setValue(key.name, xml.getValue(key.name, key.absent, 0), 0);
  }
  xml.saveFile(path, false);
}

void loadPlayerData(halvoria& app) {
  const std::string path = playerFilePath();
  auto local = std::make_shared<XmlSettings>();
  if (local->loadFile(path, false)) {
    platform::NSLog("Loaded XML");
  } else {
    platform::NSLog("No Level XML found, writing it now");
    savePlayerData(app);
    local->loadFile(path, false);
  }
  auto cloud = std::make_shared<XmlSettings>();
  // With a cloud container the open completion applies one of the two copies later.
  std::optional<platform::NSURL> container = cloudContainerURL(true);
  if (container && openCloudPlayerData(app, *container, local, cloud)) return;
  applyPlayerData(app, *local);
}

void applyPlayerData(halvoria& app, XmlSettings settings) {
  app.level = settings.getValue("level", -1, 0);
  app.highestLevel = settings.getValue("highestLevel", -1, 0);
  app.askToRate = settings.getValue("askToRate", 1, 0) != 0;
  app.lastLevel = settings.getValue("lastLevel", -1, 0);
  keepInRange(app.level, app.highestLevel);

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
  XmlSettings xml = buildPlayerXml(app);
  xml.saveFile(playerFilePath(), true);  // failures go unnoticed; the members stay the working copy
}
