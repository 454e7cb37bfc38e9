// One frame of the game on the screen, in a fixed order: the level number and the menu icon, the
// screen texts, the tutorial rings, the dots, the tones with their press animation, the rings, the
// win flash, the dots over the rings, and the fading start overlay.
#include "app/DeviceClass.h"
#include "app/halvoria.h"

#include "sprites/SpriteBatchRenderer.h"
#include "toolkit/Graphics.h"
#include "toolkit/Utils.h"

namespace {

// The tutorial rings are drawn up to this level (the title and the first four tutorial levels).
constexpr int lastTutorialRingLevel = 4;

// A texture centred on the current origin.
void drawCentred(LinearTexture& texture) {
  texture.draw(static_cast<float>(-(texture.width / 2)), static_cast<float>(-(texture.height / 2)));
}

// One colour component of a tone, darkened by the win fade. Below 0 it is passed on as it is: the
// graphics library clamps the draw colour to 0.
int lessWinFade(int component, float winFade) {
  return static_cast<int>(static_cast<float>(component) - winFade);
}

void setToneColor(const button& tone, float winFade, int alpha) {
  tk::setDrawColor(lessWinFade(tone.red, winFade), lessWinFade(tone.green, winFade),
                   lessWinFade(tone.blue, winFade), alpha);
}

}  // namespace

void halvoria::draw() {
  if (!dataReady) {
    tk::setBackgroundColor(0, 0, 0, 255);
    return;
  }
  if (level >= firstTutorialLevel && level <= lastPlayLevel) drawLevelNumberAndMenu();
  drawScreenTexts();
  if (level <= tutorialLevels && gameState != gameClearing && level <= lastTutorialRingLevel) {
    drawTutorialRings(deviceScale == 0 ? tutorialGrow * 0.5f : tutorialGrow);
  }
  if (level == creditsLevel) drawTutorialRings(tutorialGrow);
  if (gameState == gameFirstIntro || gameState == gamePlaying || gameState == gameClearing) {
    drawDots(goals, 255);
  }
  if (gameState == gameNextLevel) drawDots(previousGoals, 255);
  for (const button& tone : tones) drawTone(tone);
  renderer->drawLayers(0, -1);
  if (gameState == gameWon) {
    drawWinFlash();
    drawDots(goals, 255);
  }
  if (gameState == gameIntro) drawDots(goals, static_cast<int>(levelAlpha));
  if (introAlpha != 0.0f) {
    tk::setDrawColor(255, 255, 255, static_cast<int>(introAlpha));
    overlayTexture.draw(0.0f, 0.0f);
  }
}

// The level number at the top left and the menu icon at the top right, on levels 1 to 100.
void halvoria::drawLevelNumberAndMenu() {
  const int m = deviceScale + 1;
  tk::setDrawColor(40, 40, 40, static_cast<int>(levelAlpha));
  messageFont.drawString(tk::toString<int>(level), static_cast<float>(2 * m),
                         static_cast<float>((isIpadRetina ? 28 : 23) * m));

  tk::setDrawColor(40, 40, 40, static_cast<int>(levelAlpha));
  const int menuW = menuTexture.width;
  if (isIpadRetina) {
    menuTexture.draw(static_cast<float>(baseWidth * ipadRetinaStretch * 2 - menuW - 20), 20.0f);
  } else if (isIpad) {
    menuTexture.draw(static_cast<float>(baseWidth * ipadStretch * m - menuW - 5 * m),
                     static_cast<float>(5 * m));
  } else {
    menuTexture.draw(static_cast<float>(m * baseWidth - 5 * m - menuW), static_cast<float>(5 * m));
  }
}

// The tutorial ring image on every tone, scaled by grow.
void halvoria::drawTutorialRings(float grow) {
  tk::setDrawColor(0, 0, 0, 255);
  for (const button& tone : tones) {
    tk::pushMatrix();
    tk::translate(tone.drawPos.x, tone.drawPos.y, 0.0f);
    tk::scale(grow, grow, 1.0f);
    drawCentred(tutBurstTexture);
    tk::popMatrix();
  }
}

void halvoria::drawDots(const std::vector<button>& dots, int alpha) {
  for (const button& dot : dots) {
    tk::setDrawColor(dot.red, dot.green, dot.blue, alpha);
    goalTexture.draw(dot.drawPos.x - static_cast<float>(goalTexture.width / 2),
                     dot.drawPos.y - static_cast<float>(goalTexture.height / 2));
  }
}

// An idle tone, or the press animation of a tone rearming; a fired tone shows nothing until its
// ring starts.
void halvoria::drawTone(const button& tone) {
  tk::pushMatrix();
  tk::translate(tone.drawPos.x, tone.drawPos.y, 0.0f);
  if (tone.state == toneIdle) {
    setToneColor(tone, winFade, static_cast<int>(levelAlpha));
    drawCentred(buttonTexture);
  } else if (tone.state == toneRearming) {
    const float press = tk::mapRange(tone.pressRing, 0.0f, tone.radius, 0.0f, 1.0f, false);
    const int fade = static_cast<int>(tk::mapRange(press, 0.0f, 1.0f, 255.0f, 0.0f, false));

    // The flash widens with the tone's speed.
    float sx = 0.0f, sy = 0.0f;
    if (deviceScale == 0) {
      sx = static_cast<float>(press * (tone.speed * 1.625));
      sy = static_cast<float>(press * (tone.speed * 1.65));
    } else if (deviceScale == 1) {
      sx = sy = static_cast<float>(press * (tone.speed * 3.25));
    } else if (deviceScale == 2) {
      sx = sy = static_cast<float>(press * (tone.speed * 2.25));
    }
    setToneColor(tone, winFade, fade);
    tk::pushMatrix();
    tk::scale(sx, sy, 1.0f);
    drawCentred(burstTexture);
    tk::popMatrix();

    // The button fades out while a copy of it grows back to full size.
    setToneColor(tone, winFade, fade);
    drawCentred(buttonTexture);
    tk::scale(press, press, 1.0f);
    setToneColor(tone, winFade, static_cast<int>(levelAlpha));
    drawCentred(buttonTexture);
  }
  tk::popMatrix();
}

// One flash image per tone, stacked on the first dot, each in its tone's colour. A level without a
// dot has nowhere to put it and shows none.
void halvoria::drawWinFlash() {
  if (tones.empty() || goals.empty()) return;
  const unsigned n = static_cast<unsigned>(tones.size());
  const float s = winScale - static_cast<float>((n - 1) / 2);
  for (const button& tone : tones) {
    setToneColor(tone, winFade, static_cast<int>(255u / n));
    tk::pushMatrix();
    tk::translate(goals[0].drawPos.x, goals[0].drawPos.y, 0.0f);
    tk::scale(s, s, 1.0f);
    drawCentred(burstTexture);
    tk::popMatrix();
  }
}
