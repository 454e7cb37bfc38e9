// Touch input: a touch fires every idle tone under the finger, the top-right corner of the play
// levels opens the level select, and on the level select the dot is a slider knob that follows the
// finger. Handlers only mark tones, move the knob or set the jump; update does the rest next frame.
#include "app/DeviceClass.h"
#include "app/halvoria.h"

#include "toolkit/Events.h"
#include "toolkit/Utils.h"

namespace {

const int toneReach = 50;       // half the side of a tone's hit square, in design pixels
const int menuCornerSize = 25;  // side of the menu corner, in design pixels

// The slider's margins from the screen's sides and its gap above the tone's image.
const int sliderMargin = 50;
const double ipadSliderMargin = 53.3333335;
const double ipadRetinaSliderMargin = 106.666667;
const int sliderGap = 10;

// One set of slider limits. A touch between `left` and `right` above `height` moves the knob to it;
// a touch left of `leftReach` or right of `right` puts the knob at the end of that side. With
// `sidesNeedHeight` the two sides also need the touch above `height`.
struct SliderRule {
  double left;
  double right;
  float height;
  double leftReach;
  bool sidesNeedHeight;
};

int factor(const halvoria& app) { return app.deviceScale + 1; }

// The first dot is the knob: its home and its drawn position move together, its y stays.
void moveKnob(halvoria& app, float x) {
  app.goals[0].homePos.x = x;
  app.goals[0].drawPos.x = x;
}

void applySliderRule(halvoria& app, const SliderRule& rule, float x, float y) {
  const double at = x;
  const bool above = y < rule.height;
  const bool sideAllowed = above || !rule.sidesNeedHeight;
  if (at >= rule.left && at <= rule.right && above) {
    moveKnob(app, x);
    app.selectedLevel = static_cast<int>(tk::mapRange(x, static_cast<float>(rule.left), static_cast<float>(rule.right),
                                                      0.0f, static_cast<float>(app.highestLevel), true));
  } else if (at < rule.leftReach && sideAllowed) {
    moveKnob(app, static_cast<float>(rule.left));
    app.selectedLevel = 0;
  } else if (at > rule.right && sideAllowed) {
    moveKnob(app, static_cast<float>(rule.right));
    app.selectedLevel = app.highestLevel;
  }
}

// The phones and, with m = 3, the retina tablet: integer limits.
SliderRule phoneRule(const halvoria& app, float heightBase, bool goingDown) {
  const int m = factor(app);
  const int left = sliderMargin * m;
  return {static_cast<double>(left), static_cast<double>((app.baseWidth - sliderMargin) * m),
          heightBase - static_cast<float>(sliderGap * m), static_cast<double>(left), !goingDown};
}

// The 768-wide tablet: limits stretched like its levels. Going down, the left side is reached
// left of the phone's margin.
SliderRule ipadRule(const halvoria& app, float heightBase, bool goingDown) {
  const int m = factor(app);
  const double left = ipadSliderMargin * m;
  const double right = app.baseWidth * ipadStretch * m - ipadSliderMargin * m;
  const double leftReach = goingDown ? static_cast<double>(sliderMargin * m) : left;
  return {left, right, heightBase - static_cast<float>(sliderGap * m), leftReach, !goingDown};
}

// The retina tablet: limits stretched like its levels, by deviceScale (2), not by m.
SliderRule ipadRetinaRule(const halvoria& app, float heightBase) {
  const int s = app.deviceScale;
  const double left = ipadRetinaSliderMargin * s;
  const double right = app.baseWidth * ipadRetinaStretch * s - ipadRetinaSliderMargin * s;
  return {left, right, heightBase - static_cast<float>(sliderGap * s), left, true};
}

// The level-select slider, by the rule of the device class. The retina tablet follows its own
// track alone: the phone rule's ends (150 and 1290) lie off that track, so a knob put there would
// not stand where its level is.
void moveSlider(halvoria& app, float x, float y, bool goingDown) {
  if (app.tones.empty() || app.goals.empty()) return;  // a level select without tone or knob
  const float heightBase = app.tones[0].drawPos.y - static_cast<float>(app.buttonTexture.width);
  if (app.isIpadRetina) {
    applySliderRule(app, ipadRetinaRule(app, heightBase), x, y);
  } else if (app.isIpad) {
    applySliderRule(app, ipadRule(app, heightBase, goingDown), x, y);
  } else {
    applySliderRule(app, phoneRule(app, heightBase, goingDown), x, y);
  }
}

// Every idle tone whose square holds the touch fires and sounds at once.
void fireTonesUnder(halvoria& app, float x, float y) {
  const float reach = static_cast<float>(toneReach * factor(app));
  for (button& tone : app.tones) {
    const bool inside = x >= tone.drawPos.x - reach && x <= tone.drawPos.x + reach &&
                        y >= tone.drawPos.y - reach && y <= tone.drawPos.y + reach;
    if (!inside || tone.state != toneIdle) continue;
    tone.fireCount += 1;
    tone.state = toneFired;
    app.playToneSound(tone.type);
  }
}

// The corner of the menu icon: the top-right square of the screen's width. The tablets' screens are
// their stretched design width (the retina tablet's the design width times 2, as its icon).
bool inMenuCorner(const halvoria& app, float x, float y) {
  const int m = factor(app);
  const int size = menuCornerSize * m;
  if (!(y < static_cast<float>(size))) return false;
  if (app.isIpadRetina) return x > app.baseWidth * ipadRetinaStretch * 2 - size;
  if (app.isIpad) return x > app.baseWidth * ipadStretch * m - size;
  return x > static_cast<float>(app.baseWidth * m - size);
}

// Leaves the level through the won state, towards the level select, with the knob half way.
void openLevelSelect(halvoria& app) {
  app.lastLevel = app.level;
  app.jumpToLevel = true;
  app.targetLevel = levelSelectLevel;
  app.selectedLevel = app.highestLevel / 2;
  app.gameState = gameWon;
}

bool showsMenu(int level) { return level >= firstTutorialLevel && level <= lastPlayLevel; }

}  // namespace

void halvoria::touchDown(tk::TouchEventArgs& touch) {
  if (gameState != gamePlaying) return;
  fireTonesUnder(*this, touch.x, touch.y);
  if (showsMenu(level) && inMenuCorner(*this, touch.x, touch.y)) {
    openLevelSelect(*this);
    return;
  }
  if (level == levelSelectLevel) moveSlider(*this, touch.x, touch.y, true);
}

void halvoria::touchMoved(tk::TouchEventArgs& touch) {
  if (gameState != gamePlaying || level != levelSelectLevel) return;
  moveSlider(*this, touch.x, touch.y, false);
}

// Lifting, double-tapping and cancelling change nothing: the second tap of a double tap still
// arrives as its own touch down.
void halvoria::touchUp(tk::TouchEventArgs&) {}
void halvoria::touchDoubleTap(tk::TouchEventArgs&) {}
void halvoria::touchCancelled(tk::TouchEventArgs&) {}
