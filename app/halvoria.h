#pragma once
// The game: one object of class halvoria, created by main and driven by the toolkit. It holds the
// whole game state: device class, progress, the level's dots and tones, rings, fades, timers, the
// game state, the assets and the ring renderer.
#include <string>
#include <vector>

#include "sprites/LinearTexture.h"
#include "toolkit/Image.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TouchApp.h"
#include "toolkit/TrueTypeFont.h"
#include "toolkit/Vec3f.h"

class SpriteBatchRenderer;

// Level numbers: element n of "xml/levels.xml" is level n.
constexpr int noLevel = -1;           // no level yet
constexpr int titleLevel = 0;         // the title screen
constexpr int firstTutorialLevel = 1; // the tutorial levels are 1 to tutorialLevels
constexpr int tutorialLevels = 5;
constexpr int lastPlayLevel = 100;    // the play levels run up to here; 1..100 show the menu icon
constexpr int completeLevel = 101;    // the completion screen after level 100
constexpr int creditsLevel = 102;
constexpr int thankYouLevel = 103;    // its tone leads back to the title
constexpr int ratePromptLevel = 104;  // inserted before each level of rateLevels
constexpr int levelSelectLevel = 105; // its dot is a slider knob
constexpr int levelCount = 106;       // levels 0 to 105

// Game states (values of halvoria::gameState).
constexpr int gameFirstIntro = 0;  // start overlay fades; the stored progress had no level
constexpr int gameIntro = 1;       // start overlay fades; a returning player, and the state after setup
constexpr int gamePlaying = 2;
constexpr int gameWon = 3;
constexpr int gameClearing = 4;    // dots copied to previousGoals, the level cleared (one frame)
constexpr int gameNextLevel = 5;   // next level chosen, saved and loaded; the old dot glides

// Tone states (values of button::state). They start at 2: no button is ever 0 or 1.
constexpr int toneIdle = 2;
constexpr int toneFired = 3;
constexpr int toneRearming = 4;

// Tone types of the level file: 0 is a white dot, 1 to toneTypes a tone.
constexpr int dotType = 0;
constexpr int toneTypes = 13;
// The sound file of tone type index + 1 (index 0 to toneTypes - 1).
std::string toneSoundFile(int index);
// The file of localized text image index (0 to langImageCount - 1) of a language other than
// English, with the device class's suffix.
std::string langImageFile(const std::string& languageCode, int index, const std::string& suffix);

// One element of a level: a white dot (type 0) or a tone (type 1 to 13). A plain record copied bit
// for bit; only loadLevel builds it. Points use x and y; z stays 0.
struct button {
  int type;
  tk::Vec3f homePos;    // centre of a dot's orbit; a tone's fixed position
  tk::Vec3f drawPos;    // current position: hit tests, distances, ring centres and drawing use it
  tk::Vec3f shaper;     // orbit amplitude per axis in pixels
  tk::Vec3f shaperInc;  // orbit phase step per frame per axis
  tk::Vec3f trig;       // the last sine or cosine value per axis
  tk::Vec3f phase;      // orbit phase per axis
  tk::Vec3f math;       // per axis: 0 sine, 1 cosine, anything else no movement
  float burstSize;      // diameter of the tone's ring in pixels
  int red;
  int green;
  int blue;
  float speed;          // growth of the ring per frame before the device factor
  float radius;         // half the width of buttonTexture: where pressRing ends
  float pressRing;      // press animation, 0 up to radius
  float pressRingStep;
  int state;            // toneIdle, toneFired or toneRearming
  bool burstActive;     // the ring exists: from the first firing until the level is cleared
  int fireCount;        // times a touch fired the tone
};

// A ring left behind when a tone fires again, fading out.
struct fadeOutCircle {
  tk::Vec3f pos;
  float size;
  int red;
  int green;
  int blue;
  int alpha;
  float speed;
};

class halvoria : public tk::TouchApp {
 public:
  // Builds every member empty (arrays, textures, fonts, string); sets no scalar: setup does.
  halvoria();
  ~halvoria() override;

  void setup() override;
  void update() override;
  void draw() override;
  void exit() override;

  void lostFocus() override;
  void gotFocus() override;
  void gotMemoryWarning() override;

  void touchDown(tk::TouchEventArgs& touch) override;
  void touchMoved(tk::TouchEventArgs& touch) override;
  void touchUp(tk::TouchEventArgs& touch) override;
  void touchDoubleTap(tk::TouchEventArgs& touch) override;
  void touchCancelled(tk::TouchEventArgs& touch) override;

  void deviceOrientationChanged(int newOrientation) override;

  // Builds goals and tones of the current level from "xml/levels.xml" and "xml/buttons.xml".
  void loadLevel();

  // Whether the tone's ring lies on the dot now: the test of every win and of the special screens'
  // answers. The level checker in tools/ asks it too.
  bool ringLiesOnDot(const button& tone, const button& dot) const;

  // Plays the sound of tone type `type` (sounds[type - 1]); silent when there is no such sound (a
  // broken level, or the sounds released while the game is away).
  void playToneSound(int type);

  halvoria(const halvoria&) = delete;
  halvoria& operator=(const halvoria&) = delete;

  // Members, all public: the progress functions read and write them directly.
  int deviceScale;     // 0, 1 or 2
  bool isIpad;         // the 768-wide tablet
  bool isIpadRetina;   // the retina tablet
  std::vector<tk::SoundPlayer> sounds;  // the 13 tone sounds; tone type t plays element t - 1
  std::vector<tk::Image> langImages;    // the 11 localized text images (empty in English)
  bool dataReady;      // a progress copy has been applied
  bool levelRead;      // loadLevel found the level with its dots; a level that it did not is never won
  bool localCopyLeftAlone;  // player.xml is damaged and its bytes could not be kept: no save replaces it
  bool cloudCopyLeftAlone;  // the same for the cloud copy, playerdata.xml
  int cloudSavesUnderWay;   // cloud saves started whose completion has not run yet
  int baseWidth;       // design width, 480
  int baseHeight;      // design height, 320
  int level;
  int lastLevel;
  int highestLevel;
  int targetLevel;     // loaded next when jumpToLevel is set
  int firstRun;        // 1 when the applied progress had no level
  float introAlpha;
  float introFadeStep;
  float ringWidth;
  float levelAlpha;
  bool nextLevelLoaded;
  float fadeInStep;
  float fadeOutStep;
  bool goalMoving;
  float goalFollow;
  float winFade;
  float winScale;
  float tutorialGrow;
  float tutorialGrowStep;
  int selectedLevel;
  int gameState;
  std::vector<button> tones;
  std::vector<fadeOutCircle> fadeOutCircles;
  std::vector<button> goals;
  std::vector<button> previousGoals;
  std::vector<std::string> credits;
  std::vector<int> rateLevels;
  std::vector<int> achievementLevels;
  LinearTexture overlayTexture;
  LinearTexture buttonTexture;
  LinearTexture goalTexture;
  LinearTexture burstTexture;
  LinearTexture tutBurstTexture;
  LinearTexture menuTexture;
  SpriteBatchRenderer* renderer;  // created once by setup, kept until the process ends
  tk::TrueTypeFont titleFont;
  tk::TrueTypeFont tutorialFont;
  tk::TrueTypeFont messageFont;
  tk::TrueTypeFont creditsFont;   // loaded with the credits level
  bool jumpToLevel;
  bool askToRate;
  std::string languageCode;       // "en", "es", "fr", "it", "de", "ko", "ja" or "zh"
  int tutorialTimer;

 private:
  // Steps of setup.
  void setMemberDefaults();
  void loadAssets();
  void loadToneSounds();

  // Steps of draw.
  void drawLevelNumberAndMenu();
  void drawScreenTexts();
  void drawTutorialRings(float grow);
  void drawDots(const std::vector<button>& dots, int alpha);
  void drawTone(const button& tone);
  void drawWinFlash();

  // Steps of update.
  void fireTitleTone();
  bool fadeStartOverlay();
  void advanceRings();
  void moveDots();
  void advanceTone(button& tone);
  void advanceFadingRings();
  bool levelWon() const;
  void winLevel();
  void reportWinAchievements();
  void answerThankYou();
  void answerRatePrompt();
  void answerLevelSelect();
  void advanceWonLevel();
  void clearLevel();
  void changeLevel();
  void glideOldDots();
  void fadeInLevel();
};
