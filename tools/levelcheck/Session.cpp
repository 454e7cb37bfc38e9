/*
 * Gives the level checker a headless copy of the real game for one device class. The constructor
 * points the platform settings at a new temporary documents folder, sets the screen and data path,
 * and runs the game's setup. The destructor reverses these steps. ok() is true only when the
 * folder, the offscreen context and setup all succeeded. startLevel and firstLaunch reset the
 * game's level state directly. tap, update and render then drive it one frame at a time.
 */
#include "tools/levelcheck/Session.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "platform/Analytics.h"
#include "platform/Folders.h"
#include "platform/GameKit.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/WorkQueue.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/AppRunner.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DataPath.h"
#include "toolkit/DeviceScreen.h"
#include "toolkit/Events.h"

namespace {

// mkdtemp replaces the X's in `pattern` in place. On failure this returns an empty string, which
// leaves the session not ok.
std::string freshFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/halvoria-levelcheck-XXXXXX";
  const char* made = mkdtemp(pattern.data());
  return made ? made : "";
}

// Four rounds let work queued by one round's handlers run in the next.
void settle() {
  for (int round = 0; round < 4; ++round) {
    platform::waitForBackgroundWork();
    platform::drainMainQueue();
  }
}

}  // namespace

const std::vector<Device>& devices() {
  static const std::vector<Device> all = {
      {"phone", 320}, {"phone-retina", 640}, {"tablet", 768}, {"tablet-retina", 1536}};
  return all;
}

// The pointer refers to the static list, so it stays valid for the whole program.
const Device* deviceNamed(const std::string& name) {
  for (const Device& d : devices()) {
    if (name == d.name) return &d;
  }
  return nullptr;
}

Session::Session(const Device& device, const std::string& dataDir, const std::string& language)
    : device_(device), previousSettings_(platform::settings()), documents_(freshFolder()) {
  // Without a folder of its own, the session changes no settings and stays not ok.
  if (documents_.empty()) return;
  platform::Settings s;
  s.screenWidth = device.portraitWidth;
  s.headless = true;
  s.language = language;
  s.documentsDir = documents_;
  s.gameKit = false;
  s.cloudSupport = false;
  platform::setSettings(s);
  platform::setLogSink([](const std::string&) {});
  const tk::DeviceScreen screen = tk::deviceScreenFor(device.portraitWidth);
  tk::setDeviceScreen(screen);
  tk::appWindow().enableRetina(true);
  tk::appWindow().setOrientation(tk::OrientationPortrait);
  // A relative --data is taken from the working folder, as the game takes it.
  tk::setDataPathRoot(platform::absolutePath(dataDir));
  // The offscreen surface is sized landscape, although the device is named by its portrait width.
  width_ = screen.landscapeWidth;
  height_ = screen.landscapeHeight;
  if (!context_.create(width_, height_)) return;
  // setup prints the device class; the checker's own output stays readable without it.
  std::ostringstream quiet;
  std::streambuf* out = std::cout.rdbuf(quiet.rdbuf());
  app_.setup();
  std::cout.rdbuf(out);
  settle();
  ok_ = true;
}

Session::~Session() {
  // Pending work is finished while the game and the settings are still in place, and only then is
  // the game unhooked and the folder removed.
  settle();
  tk::alertsHandler().removeListener(&app_);
  tk::unregisterTouchEvents(&app_);
  platform::setLogSink(nullptr);
  platform::Analytics::endSession();
  platform::setSettings(previousSettings_);
  if (!documents_.empty()) std::filesystem::remove_all(documents_);
}

void Session::startLevel(int level, bool titleToneRuns) {
  halvoria& a = app_;
  // These collections are emptied first so that nothing from the previous level survives
  // loadLevel.
  a.tones.clear();
  a.goals.clear();
  a.previousGoals.clear();
  a.fadeOutCircles.clear();
  a.level = level;
  a.loadLevel();
  a.gameState = gamePlaying;
  a.introAlpha = 0.0f;
  a.levelAlpha = 255.0f;
  a.winFade = 0.0f;
  a.winScale = 0.0f;
  a.tutorialGrow = 0.0f;
  a.nextLevelLoaded = false;
  a.goalMoving = false;
  // Only the title, and only when its tone is held back, gets this timer value.
  if (level == titleLevel && !titleToneRuns) a.tutorialTimer = 400;
}

void Session::firstLaunch() {
  startLevel(titleLevel, true);
  // This overrides the play state set by startLevel, so the next updates first clear the start
  // overlay, as on a real first launch.
  app_.gameState = gameFirstIntro;
  app_.introAlpha = 255.0f;
  app_.levelAlpha = 255.0f;
}

void Session::tap(float x, float y) {
  tk::TouchEventArgs touch;
  touch.type = tk::TouchEventArgs::down;
  touch.x = x;
  touch.y = y;
  // Down and up go to one spot within one call, so a tap never spans a frame.
  app_.touchDown(touch);
  touch.type = tk::TouchEventArgs::up;
  app_.touchUp(touch);
}

const std::vector<unsigned char>& Session::render() {
  tk::clearAndProject(width_, height_);
  app_.draw();
  context_.readPixels(pixels_);
  return pixels_;
}
