// The words of the game: the title, the tutorial lines and the texts of the special screens, in
// English with the game's fonts or, in the seven other languages, as pre-rendered images. Each
// device class has its own places for them; the title, the credits and the selected level number
// are always set in the font.
#include <string>
#include <utility>

#include "app/DeviceClass.h"
#include "app/halvoria.h"
#include "toolkit/Graphics.h"
#include "toolkit/Utils.h"

namespace {

// The localized text images, by the item each replaces; images 0 to 4 are the lines of the
// tutorial levels 1 to 5.
constexpr size_t questionImage = 5;
constexpr size_t yesImage = 6;
constexpr size_t noImage = 7;
constexpr size_t completeImage = 8;
constexpr size_t thankYouImage = 9;
constexpr size_t levelSelectImage = 10;

const char* const tutorialLines[tutorialLevels] = {
    "tap a color to release a burst",
    "the burst must hit the white dot",
    "lower tones release slower bursts",
    "higher tones release faster bursts",
    "bursts must touch the dot at the same time",
};
// The last tutorial line as the 1x phone sets it, on two lines.
const char* const lastLineTop = "bursts must touch the dot";
const char* const lastLineBottom = "at the same time";

bool isLocalized(const std::string& code) {
  for (const char* other : {"es", "fr", "de", "it", "ko", "ja", "zh"}) {
    if (code == other) return true;
  }
  return false;
}

// A height on the screen: a fixed line that the item is centred on, or an offset from the first
// dot's y where the item's baseline (a text) or top (an image) is put as it is.
struct Height {
  double value;
  bool fromDot;
};

Height fixed(double y) { return {y, false}; }
Height fromDot(double offset) { return {offset, true}; }

// Where the items of one device class go.
struct TextPlaces {
  double centreX;  // the middle of the screen, for every centred item
  Height complete, completeImage;
  Height thankYou, thankYouImage;
  Height question, questionImage;
  Height levelSelect, levelSelectImage;
  double titleY;
  double lineX[tutorialLevels];  // the English tutorial lines
  double lineY[tutorialLevels];
  double lineImageY;             // their images
  int lastLineSplit;             // above 0: the last line as two lines this far above and below
  int answerGap;                 // "yes" and "no" sit this far below the bottom of their tones
  int numberLift;                // the selected number's baseline: dot.y - bh + numberLift - h
  double creditsX, creditsY;
  int thankYouShade;
};

// The 1x and the 2x phone, in integers.
TextPlaces phonePlaces(int m, int baseWidth, int baseHeight) {
  const bool small = m == 1;
  const int lineY = ((baseHeight - 2 * m) / 2) * m;
  TextPlaces p{};
  p.centreX = m * (baseWidth / 2);
  p.complete = p.completeImage = fixed(((baseHeight - 75 - 2 * m) / 2) * m);
  p.thankYou = fixed(((baseHeight - 2 * m - 115 * m) / 2) * m);
  p.thankYouImage = fixed(small ? ((baseHeight - 142 * m) / 2) * m : ((baseHeight - 77 * m) / 2) * m);
  p.question = fixed(((baseHeight - 2 * m - 110 * m) / 2) * m);
  p.questionImage = fixed(small ? ((baseHeight - 152 * m) / 2) * m : ((baseHeight - 112 * m) / 2) * m);
  p.levelSelect = fixed(small ? ((baseHeight - 2 * m - 220 * m) / 2) * m
                              : ((baseHeight - 2 * m - 110 * m) / 2) * m);
  p.levelSelectImage = fixed(small ? ((baseHeight - 202 * m) / 2) * m : ((baseHeight - 102 * m) / 2) * m);
  p.titleY = (baseHeight / 2) * m;
  for (int k = 0; k < tutorialLevels; ++k) {
    p.lineX[k] = p.centreX;
    p.lineY[k] = lineY;
  }
  p.lineImageY = lineY;
  if (small) {
    p.lineY[0] = (baseHeight / 2) * m;       // the first line sits a pixel lower,
    p.lineX[3] = m * ((baseWidth + 4) / 2);  // the fourth a little to the right,
    p.lastLineSplit = 18 * m;                // and the last one is two lines
  }
  p.answerGap = 2 * m;
  p.numberLift = 40 * m;
  p.creditsX = 20 * m;
  p.creditsY = 40 * m;
  p.thankYouShade = small ? 60 : 255;
  return p;
}

// The 768-wide tablet: the phone layout widened to its screen.
TextPlaces tabletPlaces(int baseWidth, int baseHeight) {
  const int m = 2;
  const double lineY = (baseHeight * 1.2 - 2 * m) * 0.5 * m;
  TextPlaces p{};
  p.centreX = baseWidth * ipadStretch * 0.5 * m;
  p.complete = p.completeImage = fixed(((baseHeight - 75 - 2 * m) / 2) * m);
  p.thankYou = p.thankYouImage = fixed(((baseHeight - 115 - 2 * m) / 2) * m);
  p.question = fixed(((baseHeight - 2 * m - 110 * m) / 2) * m);
  p.questionImage = fixed(((baseHeight - 112 * m) / 2) * m);
  p.levelSelect = fixed(((baseHeight - 2 * m - 110 * m) / 2) * m);
  p.levelSelectImage = fromDot(-350);
  p.titleY = (baseHeight / 2) * m * 1.2;
  for (int k = 0; k < tutorialLevels; ++k) {
    p.lineX[k] = p.centreX;
    p.lineY[k] = lineY;
  }
  p.lineImageY = lineY;
  p.answerGap = 2 * m;
  p.numberLift = 40 * m;
  p.creditsX = m * 21.3333334;
  p.creditsY = 40 * m;
  p.thankYouShade = 60;
  return p;
}

// The retina tablet: most special-screen items hang from the first dot.
TextPlaces retinaTabletPlaces(int baseWidth, int baseHeight) {
  const double halfX = baseWidth * ipadRetinaStretch * 0.5;
  const double halfLineY = (baseHeight * 2.4 - 4) * 0.5;
  TextPlaces p{};
  p.centreX = halfX + halfX;
  p.complete = fromDot(-200);
  p.completeImage = fromDot(-400);
  p.thankYou = fromDot(-200);
  p.thankYouImage = fromDot(-400);
  p.question = fromDot(-350);
  p.questionImage = fromDot(-500);
  p.levelSelect = fixed(((baseHeight - 224) / 2) * 2);
  p.levelSelectImage = fromDot(-700);
  p.titleY = ((baseHeight / 2) * 2) * 2.4;
  for (int k = 0; k < tutorialLevels; ++k) {
    p.lineX[k] = p.centreX;
    p.lineY[k] = halfLineY + halfLineY;
  }
  p.lineImageY = halfLineY + halfLineY;
  p.answerGap = 4;
  p.numberLift = 80;
  p.creditsX = 170.666672;
  p.creditsY = 240;
  p.thankYouShade = 60;
  return p;
}

TextPlaces placesFor(const halvoria& app) {
  if (app.isIpadRetina) return retinaTabletPlaces(app.baseWidth, app.baseHeight);
  if (app.isIpad) return tabletPlaces(app.baseWidth, app.baseHeight);
  return phonePlaces(app.deviceScale + 1, app.baseWidth, app.baseHeight);
}

// Draws the texts and images of one frame's screen.
class ScreenTexts {
 public:
  explicit ScreenTexts(halvoria& app)
      : app(app), places(placesFor(app)), localized(isLocalized(app.languageCode)) {}

  void complete();
  void credits();
  void thankYou();
  void ratePrompt();
  void levelSelect();
  void titleAndTutorialLine();

 private:
  void shade(int v) const { tk::setDrawColor(v, v, v, static_cast<int>(app.levelAlpha)); }
  const button* firstDot() const { return app.goals.empty() ? nullptr : &app.goals[0]; }
  const button* tone(size_t i) const { return i < app.tones.size() ? &app.tones[i] : nullptr; }
  tk::Image* langImage(size_t i) { return i < app.langImages.size() ? &app.langImages[i] : nullptr; }

  // A text centred on (x, y), or with its baseline at the height taken from the first dot.
  void text(tk::TrueTypeFont& font, const std::string& s, double x, Height y);
  // A localized image centred on (x, y), or with its top at the height taken from the first dot.
  void image(size_t i, double x, Height y);
  // "yes" or "no" (or their images) below a tone.
  void answer(const char* s, size_t imageIndex, size_t toneIndex);

  halvoria& app;
  const TextPlaces places;
  const bool localized;
};

void ScreenTexts::text(tk::TrueTypeFont& font, const std::string& s, double x, Height y) {
  const button* dot = firstDot();
  if (y.fromDot && !dot) return;
  const float w = font.stringWidth(s);
  const float h = font.stringHeight(s);
  const float left = static_cast<float>(x + w * -0.5f);
  const float baseline = y.fromDot ? dot->drawPos.y + static_cast<float>(y.value)
                                   : static_cast<float>(y.value + h * 0.5f);
  font.drawString(s, left, baseline);
}

void ScreenTexts::image(size_t i, double x, Height y) {
  tk::Image* img = langImage(i);
  const button* dot = firstDot();
  if (!img || (y.fromDot && !dot)) return;
  const int iw = static_cast<int>(img->getWidth());
  const int ih = static_cast<int>(img->getHeight());
  const float left = static_cast<float>(x - iw / 2);
  const float top = y.fromDot ? dot->drawPos.y + static_cast<float>(y.value)
                              : static_cast<float>(y.value - ih / 2);
  img->draw(left, top);
}

void ScreenTexts::answer(const char* s, size_t imageIndex, size_t toneIndex) {
  const button* t = tone(toneIndex);
  if (!t) return;
  const float below = t->drawPos.y + static_cast<float>(app.buttonTexture.height) +
                      static_cast<float>(places.answerGap);
  if (localized) {
    tk::Image* img = langImage(imageIndex);
    if (!img) return;
    const int iw = static_cast<int>(img->getWidth());
    const int ih = static_cast<int>(img->getHeight());
    img->draw(t->drawPos.x - static_cast<float>(iw / 2), below - static_cast<float>(ih / 2));
  } else {
    app.messageFont.drawString(s, t->drawPos.x + app.messageFont.stringWidth(s) * -0.5f, below);
  }
}

void ScreenTexts::complete() {
  shade(255);
  if (localized) {
    image(completeImage, places.centreX, places.completeImage);
  } else {
    text(app.messageFont, "COMPLETE", places.centreX, places.complete);
  }
}

void ScreenTexts::credits() {
  shade(80);
  if (app.credits.empty()) return;
  app.creditsFont.drawString(app.credits[0], static_cast<float>(places.creditsX),
                             static_cast<float>(places.creditsY));
}

void ScreenTexts::thankYou() {
  shade(places.thankYouShade);
  if (localized) {
    image(thankYouImage, places.centreX, places.thankYouImage);
  } else {
    text(app.messageFont, "Thank you for playing!", places.centreX, places.thankYou);
  }
}

void ScreenTexts::ratePrompt() {
  shade(150);
  if (localized) {
    image(questionImage, places.centreX, places.questionImage);
  } else {
    text(app.messageFont, "Would you consider rating Halvoria?", places.centreX, places.question);
  }
  answer("yes", yesImage, 0);
  answer("no", noImage, 1);
}

void ScreenTexts::levelSelect() {
  shade(150);
  if (localized) {
    image(levelSelectImage, places.centreX, places.levelSelectImage);
  } else {
    text(app.tutorialFont, "move the white dot to select a level", places.centreX, places.levelSelect);
    shade(200);
  }
  const button* dot = firstDot();
  if (!dot) return;
  const std::string number = tk::toString<int>(app.selectedLevel);
  const float w = app.tutorialFont.stringWidth(number);
  const float h = app.tutorialFont.stringHeight(number);
  app.tutorialFont.drawString(number, dot->drawPos.x + w * -0.5f,
                              dot->drawPos.y - static_cast<float>(app.buttonTexture.height) +
                                  static_cast<float>(places.numberLift) - h);
}

void ScreenTexts::titleAndTutorialLine() {
  shade(255);
  if (app.level == titleLevel) {
    text(app.titleFont, "HALVORIA", places.centreX, fixed(places.titleY));
    return;
  }
  if (app.level < firstTutorialLevel) return;
  const int k = app.level - firstTutorialLevel;
  if (localized) {
    image(static_cast<size_t>(k), places.centreX, fixed(places.lineImageY));
  } else if (app.level == tutorialLevels && places.lastLineSplit > 0) {
    const float split = static_cast<float>(places.lastLineSplit);
    for (const auto& [line, offset] : {std::pair{lastLineTop, -split}, std::pair{lastLineBottom, split}}) {
      const float w = app.tutorialFont.stringWidth(line);
      const float h = app.tutorialFont.stringHeight(line);
      app.tutorialFont.drawString(line, static_cast<float>(places.lineX[k] + w * -0.5f),
                                  static_cast<float>(places.lineY[k] + h * 0.5f) + offset);
    }
  } else {
    text(app.tutorialFont, tutorialLines[k], places.lineX[k], fixed(places.lineY[k]));
  }
}

}  // namespace

// The screen-text step of the frame. The level matches at most one of the special screens; the
// title and the tutorial lines are hidden while a level is being cleared.
void halvoria::drawScreenTexts() {
  ScreenTexts texts(*this);
  if (level == completeLevel) texts.complete();
  if (level == creditsLevel) texts.credits();
  if (level == thankYouLevel) texts.thankYou();
  if (level == ratePromptLevel) texts.ratePrompt();
  if (level == levelSelectLevel) texts.levelSelect();
  if (level <= tutorialLevels && gameState != gameClearing) texts.titleAndTutorialLine();
}
