// The frame rules: once per frame, in a fixed order, the title's automatic tone, the start overlay,
// the dot orbits, the tones' rings and the fading rings, the ring-on-dot win test, the answers of
// the special screens, and the states that fade a won level out, change the level, let the old dot
// glide to the new one and fade the new level in.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "app/Orbit.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "platform/URL.h"
#include "progress/CloudPlayerData.h"
#include "progress/GameCenter.h"
#include "progress/PlayerData.h"
#include "sprites/SpriteBatchRenderer.h"
#include "toolkit/Utils.h"

namespace {

const int titleTonePeriod = 400;     // frames between the title's automatic tones
const int fadingRingAlphaStep = 25;
const float winFadeStep = 3.0f;
const float winFadeFull = 255.0f;
const float fullAlpha = 255.0f;
const int ringSizeMargin = 100;       // the ring limit reaches this far past the design width
const int noRatePrompt = 1000;        // a level the game never reaches
const float achievementPercent = 100.0f;

// The step of the tutorial ring image per live ring per frame, by level and device class; levels
// without a row keep the step they had.
struct TutorialStep {
  int level;
  float phone1x, phone2x, tablet, tabletRetina;
};
const TutorialStep tutorialSteps[] = {
    {0, 0.101f, 0.091f, 0.101f, 0.101f},  {1, 0.071f, 0.061f, 0.081f, 0.081f},
    {2, 0.055f, 0.045f, 0.06f, 0.06f},    {3, 0.02f, 0.025f, 0.04f, 0.04f},
    {4, 0.131f, 0.121f, 0.141f, 0.141f},  {5, 0.035f, 0.03f, 0.04f, 0.04f},
    {creditsLevel, 0.03f, 0.071f, 0.081f, 0.081f},
};

const TutorialStep* tutorialStepOf(int level) {
  for (const TutorialStep& row : tutorialSteps) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

}  // namespace

void halvoria::update() {
  if (!dataReady) return;
  fireTitleTone();
  if (!fadeStartOverlay()) return;

  if (gameState == gamePlaying || gameState == gameWon || gameState == gameClearing) advanceRings();

  if (gameState == gamePlaying) {
    levelAlpha = fullAlpha;
    if (levelRead && levelWon()) winLevel();
    answerThankYou();
    answerRatePrompt();
    answerLevelSelect();
  }

  if (gameState == gameWon) advanceWonLevel();
  if (gameState == gameClearing) clearLevel();
  if (gameState == gameNextLevel) {
    if (!nextLevelLoaded) changeLevel();
    if (goalMoving) glideOldDots();
    if (!goalMoving) fadeInLevel();
  }
}

void halvoria::playToneSound(int type) {
  const int index = type - 1;
  if (index >= 0 && index < static_cast<int>(sounds.size())) sounds[index].play();
}

// The title fires its tone every 400 frames while the tone is idle. If the tone is busy at that
// moment the counter stays at 400 and the title fires no more until the level is loaded again.
void halvoria::fireTitleTone() {
  if (level != titleLevel || tutorialTimer >= titleTonePeriod) return;
  ++tutorialTimer;
  if (tutorialTimer != titleTonePeriod || tones.empty() || tones[0].state != toneIdle) return;
  tones[0].state = toneFired;  // not counted in fireCount
  playToneSound(tones[0].type);
  tutorialTimer = 0;
}

// Fades the start overlay; play begins in the frame it reaches 0. False while it still fades: the
// rest of the frame then does nothing.
bool halvoria::fadeStartOverlay() {
  if (gameState != gameFirstIntro && gameState != gameIntro) return true;
  if (introAlpha != 0.0f) introAlpha -= introFadeStep;
  if (introAlpha != 0.0f) return false;
  gameState = gamePlaying;
  return true;
}

// Rebuilds the ring queue: orbits while playing, every tone's ring, the fading rings.
void halvoria::advanceRings() {
  renderer->clearLayer(-1);
  if (gameState == gamePlaying) moveDots();
  for (button& tone : tones) advanceTone(tone);
  advanceFadingRings();
}

void halvoria::moveDots() {
  for (button& dot : goals) orbitStep(dot);
}

// One tone's frame: a fired tone starts a new ring (the old one fades out once the player has fired
// it twice or more), the press animation rearms it, and a live ring grows until half its diameter
// reaches the limit, after which it is no longer drawn but keeps its size for the win test.
void halvoria::advanceTone(button& tone) {
  const int m = deviceScale + 1;
  if (tone.state == toneFired) {
    if (tone.fireCount >= 2) {
      fadeOutCircles.push_back(
          fadeOutCircle{tone.drawPos, tone.burstSize, tone.red, tone.green, tone.blue, 255, tone.speed});
    }
    tone.burstActive = true;
    tone.burstSize = 0.0f;
    tone.state = toneRearming;
    tutorialGrow = 0.0f;
  }
  if (tone.state == toneRearming) {
    if (tone.pressRing < tone.radius) tone.pressRing += tone.pressRingStep;
    if (tone.pressRing >= tone.radius) {
      tone.pressRing = 0.0f;
      tone.state = toneIdle;
    }
  }
  if (!tone.burstActive) return;
  const int limit = (m + (isIpadRetina ? 1 : 0)) * (baseWidth + ringSizeMargin);
  if (0.5f * tone.burstSize < static_cast<float>(limit)) {
    tone.burstSize += tone.speed * static_cast<float>(m);
    renderer->setColor(tone.red, tone.green, tone.blue, static_cast<int>(levelAlpha));
    renderer->addCircle(tone.drawPos.x, tone.drawPos.y, 0.0f, tone.burstSize, static_cast<int>(ringWidth),
                        false, -1);
  }
  if (const TutorialStep* row = tutorialStepOf(level)) {
    tutorialGrowStep = isIpadRetina ? row->tabletRetina
                       : isIpad     ? row->tablet
                       : deviceScale == 0 ? row->phone1x
                                          : row->phone2x;
  }
  tutorialGrow += tutorialGrowStep;
}

// Fading rings keep growing with their own alpha, 230 down to 5 over ten frames, then go.
void halvoria::advanceFadingRings() {
  const int m = deviceScale + 1;
  for (fadeOutCircle& ring : fadeOutCircles) {
    ring.alpha -= fadingRingAlphaStep;
    if (ring.alpha < 1) continue;
    ring.size += ring.speed * static_cast<float>(m);
    renderer->setColor(ring.red, ring.green, ring.blue, ring.alpha);
    renderer->addCircle(ring.pos.x, ring.pos.y, 0.0f, ring.size, static_cast<int>(ringWidth), false, -1);
  }
  std::vector<fadeOutCircle> kept;
  for (const fadeOutCircle& ring : fadeOutCircles) {
    if (ring.alpha >= 0) kept.push_back(ring);
  }
  fadeOutCircles.swap(kept);
}

// The tone's ring, widened by a quarter of the line width on each side, lies strictly within the
// distances from the tone's centre that the dot image covers.
bool halvoria::ringLiesOnDot(const button& tone, const button& dot) const {
  const float d = tk::distance(dot.drawPos.x, dot.drawPos.y, tone.drawPos.x, tone.drawPos.y);
  const float g = goalTexture.getWidth();
  const float r = tone.burstSize;
  const float w = ringWidth;
  return 0.5f * r - 0.25f * w > d - 0.5f * g && 0.5f * r + 0.25f * w < d + 0.5f * g;
}

// Won when every ring lies on every dot; a level without tones or dots is so won at once.
bool halvoria::levelWon() const {
  for (const button& tone : tones) {
    for (const button& dot : goals) {
      if (!ringLiesOnDot(tone, dot)) return false;
    }
  }
  return true;
}

void halvoria::winLevel() {
  reportWinAchievements();
  gameState = gameWon;
  platform::Analytics::logEvent("BeatLevel", {{"Level", tk::toString<int>(level)}});
  // The rating prompt's own win keeps the level to continue with: its answers lead there.
  if (level != ratePromptLevel) lastLevel = level;
  for (const button& tone : tones) playToneSound(tone.type);
}

void halvoria::reportWinAchievements() {
  for (int entry : achievementLevels) {
    if (entry == level) reportAchievement(achievementPercent, "win" + tk::toString<int>(level));
  }
}

// The thank-you screen's tone leads back to the title.
void halvoria::answerThankYou() {
  if (level != thankYouLevel || tones.empty()) return;
  for (const button& dot : goals) {
    if (!ringLiesOnDot(tones[0], dot)) continue;
    jumpToLevel = true;
    targetLevel = titleLevel;
    level = noLevel;
    gameState = gameWon;
    playToneSound(tones[0].type);
  }
}

// The rating prompt: the first tone answers yes (the store's review page opens and the prompt is
// never shown again), the second no; both continue with the level the prompt stood before.
void halvoria::answerRatePrompt() {
  if (level != ratePromptLevel) return;
  for (size_t answer = 0; answer < 2 && answer < tones.size(); ++answer) {
    for (const button& dot : goals) {
      if (!ringLiesOnDot(tones[answer], dot)) continue;
      if (answer == 0) {
        if (const auto url = platform::NSURL::URLWithString(platform::settings().reviewUrl)) {
          platform::UIApplication::sharedApplication().openURL(*url);
        }
      }
      jumpToLevel = true;
      targetLevel = lastLevel;
      level = lastLevel;
      gameState = gameWon;
      if (answer == 0) {
        askToRate = false;
        rateLevels = {noRatePrompt};
        savePlayerData(*this);
        savePlayerDataToCloud(*this);
      }
      playToneSound(tones[answer].type);
    }
  }
}

// The level select's tone jumps to the level the knob chose.
void halvoria::answerLevelSelect() {
  if (level != levelSelectLevel || tones.empty()) return;
  for (const button& dot : goals) {
    if (!ringLiesOnDot(tones[0], dot)) continue;
    jumpToLevel = true;
    targetLevel = selectedLevel;
    gameState = gameWon;
    playToneSound(tones[0].type);
  }
}

// The win fade and flash; the level's rings fade out. The won state ends when the fade is full.
void halvoria::advanceWonLevel() {
  winFade += winFadeStep;
  if (winFade > winFadeFull) winFade = winFadeFull;
  winScale += 1.0f;
  if (!nextLevelLoaded) {
    levelAlpha -= fadeOutStep;
    if (levelAlpha <= 0.0f) levelAlpha = 0.0f;
  }
  if (winFade >= winFadeFull) gameState = gameClearing;
}

// The won level's dots stay behind to glide; everything else of it goes.
void halvoria::clearLevel() {
  previousGoals.insert(previousGoals.end(), goals.begin(), goals.end());
  fadeOutCircles.clear();
  tones.clear();
  goals.clear();
  gameState = gameNextLevel;
}

// The next level: the jump's target, or the level after, with the rating prompt inserted before each
// level of rateLevels reached by a win. The progress is saved before the level is loaded.
void halvoria::changeLevel() {
  if (jumpToLevel) {
    level = targetLevel;
  } else {
    level += 1;
    for (int rateLevel : rateLevels) {
      if (rateLevel == level) {
        lastLevel = rateLevel;
        level = ratePromptLevel;
      }
    }
  }
  savePlayerData(*this);
  savePlayerDataToCloud(*this);
  loadLevel();
  nextLevelLoaded = true;
  goalMoving = true;
  winFade = 0.0f;
  winScale = 0.0f;
  tutorialGrow = 0.0f;
}

// The old dots glide 3 % of the way to the new first dot per frame; the glide ends in the frame in
// which any one of them is within half a design pixel of it on both axes. With no dot to glide to,
// or none to glide, there is nothing to wait for.
void halvoria::glideOldDots() {
  if (goals.empty() || previousGoals.empty()) {
    goalMoving = false;
    return;
  }
  const tk::Vec3f target = goals[0].drawPos;
  const double e = 0.5 * (deviceScale + 1);
  for (button& dot : previousGoals) {
    tk::Vec3f& p = dot.drawPos;
    if (p.x < target.x - e || p.x > target.x + e || p.y < target.y - e || p.y > target.y + e) {
      p.x = goalFollow * target.x + (1.0f - goalFollow) * p.x;
      p.y = goalFollow * target.y + (1.0f - goalFollow) * p.y;
    } else {
      goalMoving = false;
    }
  }
}

void halvoria::fadeInLevel() {
  levelAlpha += fadeInStep;
  if (levelAlpha <= fullAlpha) return;
  levelAlpha = fullAlpha;
  gameState = gamePlaying;
  nextLevelLoaded = false;
  previousGoals.clear();
}
