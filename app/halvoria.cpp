// The application object: construction, start-up, the frame hooks and the lifecycle callbacks.
#include "app/halvoria.h"

#include <iostream>

#include <GLES/gl.h>

#include "app/Credits.h"
#include "app/DeviceClass.h"
#include "app/Language.h"
#include "platform/Analytics.h"
#include "platform/Languages.h"
#include "platform/Settings.h"
#include "progress/CloudPlayerData.h"
#include "progress/GameCenter.h"
#include "progress/PlayerData.h"
#include "sprites/SpriteBatchRenderer.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/AppWindow.h"
#include "toolkit/Events.h"
#include "toolkit/Graphics.h"
#include "toolkit/Utils.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const float toneVolume = 0.35f;
const int landscape = tk::OrientationLandscapeLeft;  // 4

// The ring renderer is made once, by setup, and kept until the process ends: the game never deletes
// it. The sanitizer build's leak check is told so, and then counts it and what it holds as kept, not
// lost.
SpriteBatchRenderer* keptRingRenderer(const DeviceAssets& a) {
  auto* renderer =
      new SpriteBatchRenderer(a.rendererLayers, a.rendererSlots, a.rendererDefaultLayer, a.rendererTileSize);
#ifdef __SANITIZE_ADDRESS__
  __lsan_ignore_object(renderer);
#endif
  return renderer;
}

}  // namespace

halvoria::halvoria() {}

// The members go in the reverse order of their declaration: languageCode, the fonts, the textures,
// the arrays, langImages, sounds. The renderer lives until the process ends.
halvoria::~halvoria() {}

void halvoria::setup() {
  authenticateLocalPlayer();

  deviceScale = 0;
  isIpad = false;
  isIpadRetina = false;
  // chooseDeviceClass prints the class line to standard output here; the prefetch passes a
  // discarded stream so that it shows once.
  const DeviceClass device = chooseDeviceClass(tk::screenWidth(), std::cout);
  deviceScale = device.deviceScale;
  isIpad = device.isIpad;
  isIpadRetina = device.isIpadRetina;

  tutorialTimer = 0;

  tk::enableSmoothing();
  tk::enableAlphaBlending();
  tk::setVerticalSync(true);
  tk::setBackgroundColor(0, 0, 0, 255);
  tk::setFrameRate(60);

  platform::Analytics::startSession(platform::settings().analyticsKey);
  tk::registerTouchEvents<halvoria>(this);
  tk::alertsHandler().addListener(this);
  tk::appWindow().setOrientation(landscape);

  // Sets the design size, the flags and every level field to noLevel before the player file and
  // progress steps below read them.
  setMemberDefaults();
  preparePlayerFile();
  gameState = gameIntro;
  // Must precede loadAssets, which loads the localized text images only when this is not "en".
  languageCode = chooseLanguageCode(platform::NSLocale::preferredLanguages().front());

  // Needs deviceScale from the device class above: deviceAssets(deviceScale) picks every file and
  // size, the same table the prefetch read.
  loadAssets();
  loadToneSounds();
  credits.push_back(creditsText());

  // Until a progress copy is applied, exit and lostFocus save nothing, so the defaults never
  // overwrite the stored progress.
  dataReady = false;
  loadPlayerData(*this);
  // Read after loadPlayerData, so its value then decides: the rate prompt goes before levels 30,
  // 50 and 70, or before 1000, which lies beyond levelCount (106), so no level gets it.
  rateLevels = askToRate ? std::vector<int>{30, 50, 70} : std::vector<int>{1000};
  achievementLevels = {5, 10, 20, 30, 45, 55, 65, 75, 85, 90, 100, 103};
}

void halvoria::setMemberDefaults() {
  // The design size; touch and slider limits scale it by deviceScale + 1.
  baseWidth = 480;
  baseHeight = 320;
  askToRate = true;
  levelRead = false;
  localCopyLeftAlone = false;
  cloudCopyLeftAlone = false;
  cloudSavesUnderWay = 0;
  targetLevel = noLevel;
  highestLevel = noLevel;
  lastLevel = noLevel;
  level = noLevel;
  jumpToLevel = false;
  introAlpha = 255.0f;
  introFadeStep = 5.0f;
  levelAlpha = 255.0f;
  nextLevelLoaded = false;
  fadeInStep = 5.0f;
  fadeOutStep = 20.0f;
  goalMoving = false;
  goalFollow = 0.03f;
  winScale = 0.0f;
  tutorialGrow = 0.0f;
  tutorialGrowStep = 0.0f;
  winFade = 0.0f;
}

void halvoria::loadAssets() {
  const DeviceAssets& a = deviceAssets(deviceScale);
  goalTexture.loadFromFile(a.goalImage);
  buttonTexture.loadFromFile(a.buttonImage);
  overlayTexture.loadFromFile(a.overlayImage);
  burstTexture.loadFromFile(a.burstImage);
  tutBurstTexture.loadFromFile(a.tutBurstImage);
  menuTexture.loadFromFile(a.menuImage);

  titleFont.loadFont(gameFontFile, a.titleFontSize, true, true, false, fontSimplification, fontResolution);
  tutorialFont.loadFont(gameFontFile, a.tutorialFontSize, true, true, false, fontSimplification,
                        fontResolution);
  messageFont.loadFont(gameFontFile, a.messageFontSize, true, true, false, fontSimplification,
                       fontResolution);
  messageFont.setLineHeight(18);
  messageFont.setLetterSpacing(0.9f);

  if (languageCode != "en") {
    for (int i = 0; i < langImageCount; ++i) {
      tk::Image image;
      image.loadImage(langImageFile(languageCode, i, a.langImageSuffix));
      langImages.push_back(image);
    }
  }

  ringWidth = a.ringWidth;
  renderer = keptRingRenderer(a);
  renderer->loadSheet(a.sheetFile, a.sheetSize, GL_LINEAR);
  renderer->setBrushIndex(0);
  renderer->setCircleSegments(a.circleSegments);
}

std::string langImageFile(const std::string& languageCode, int index, const std::string& suffix) {
  // For example "fr", index 3 gives "img/lang/fr/3" followed by the suffix.
  return "img/lang/" + languageCode + "/" + tk::toString<int>(index) + suffix;
}

// Index 0 gives "sfx/btn/btn0.caf", the sound of tone type 1.
std::string toneSoundFile(int index) { return "sfx/btn/btn" + tk::toString<int>(index) + ".caf"; }

// Appends one player per tone index, each at toneVolume with multi-play on, so sounds[t - 1] is
// tone type t; callers clear sounds first, since appending to a full list would shift nothing but
// grow it.
void halvoria::loadToneSounds() {
  for (int i = 0; i < toneTypes; ++i) {
    tk::SoundPlayer player;
    player.setVolume(toneVolume);
    player.setMultiPlay(true);
    player.loadSound(toneSoundFile(i), false);
    sounds.push_back(player);
  }
}

void halvoria::exit() {
  if (!dataReady) return;  // nothing applied yet: the stored progress stays as it is
  savePlayerData(*this);
  savePlayerDataToCloud(*this);
}

// Saves progress locally and to the cloud once data is ready, then stops and releases every tone
// sound; while sounds is empty playToneSound stays silent, and gotFocus reloads them.
void halvoria::lostFocus() {
  if (dataReady) {
    savePlayerData(*this);
    savePlayerDataToCloud(*this);
  }
  for (tk::SoundPlayer& player : sounds) player.stop();
  sounds.clear();
}

void halvoria::gotFocus() {
  // A count other than toneTypes means the sounds were released or left incomplete: all are
  // cleared and reloaded, because loadToneSounds appends.
  if (sounds.size() != static_cast<size_t>(toneTypes)) {
    sounds.clear();
    loadToneSounds();
  }
  // Only the credits level draws with creditsFont, so it is reloaded when the game returns on that
  // level.
  if (level == creditsLevel) {
    creditsFont.loadFont(gameFontFile, deviceAssets(deviceScale).creditsFontSize, true, true, false,
                         fontSimplification, fontResolution);
  }
}

void halvoria::gotMemoryWarning() { std::cout << "MAMORIES" << std::endl; }

// The orientation stays the landscape one setup sets; changes are ignored.
void halvoria::deviceOrientationChanged(int) {}
