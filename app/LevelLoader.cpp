// The level loader: builds the current level's dots and tones from the level file and the tone file,
// scaled from the 480 by 320 design to the device class.
#include <cmath>
#include <string>
#include <vector>

#include "app/DeviceClass.h"
#include "app/halvoria.h"
#include "app/Orbit.h"
#include "platform/Log.h"
#include "toolkit/AssetFile.h"
#include "toolkit/DataPath.h"
#include "xmlsettings/XmlSettings.h"

namespace {

const char* const levelFile = "xml/levels.xml";
const char* const toneFile = "xml/buttons.xml";

// Downward shift of the two tablet classes, added as floats after the stretch.
const float ipadShift = 42.0f;
const float ipadRetinaShift = 84.0f;

const float quarterTurn = static_cast<float>(M_PI / 2.0);  // 1.5707964

// Ring speed adjustments of the tablets.
const double tabletSpeedStep = 0.3;
const double retinaSpeedFactor = 1.32;

// A double result stored as a float, rounded for certain. When the optimiser packs the x and y of
// a position into one vector step it may otherwise keep the unrounded double between a product and
// the stretch that follows it, and the tablets' positions would differ in the last bits.
float storedAsFloat(double value) {
  volatile float stored = static_cast<float>(value);
  return stored;
}

float stretched(float value, double factor) { return storedAsFloat(value * factor); }

// Reads element i of the level and sets its position, orbit and start values, scaled for the device
// class. Its type is read by the caller.
void readElement(const halvoria& app, XmlSettings& xml, int i, button& b) {
  const double x = xml.getAttribute("button", "x", 0.0, i);
  const double y = xml.getAttribute("button", "y", 0.0, i);
  const double xShaper = xml.getAttribute("button", "xShaper", 0.0, i);
  const double yShaper = xml.getAttribute("button", "yShaper", 0.0, i);
  const double shaperIncX = xml.getAttribute("button", "shaperIncX", 0.0, i);
  const double shaperIncY = xml.getAttribute("button", "shaperIncY", 0.0, i);
  const int xMath = xml.getAttribute("button", "xMath", 0, i);
  const int yMath = xml.getAttribute("button", "yMath", 0, i);
  xml.getAttribute("button", "damping", 0.0, i);   // read, without effect
  xml.getAttribute("button", "velocity", 0.0, i);  // read, without effect

  // The retina tablet scales by 2, not by deviceScale + 1, before its own stretch.
  const int m = app.isIpadRetina ? 2 : app.deviceScale + 1;
  b.homePos = tk::Vec3f(storedAsFloat(x * app.baseWidth * m), storedAsFloat(y * app.baseHeight * m), 0.0f);
  b.drawPos = b.homePos;
  b.shaper = tk::Vec3f(storedAsFloat(xShaper * m), storedAsFloat(yShaper * m), 0.0f);
  b.shaperInc = tk::Vec3f(storedAsFloat(shaperIncX * 2), storedAsFloat(shaperIncY * 2), 0.0f);
  b.math = tk::Vec3f(static_cast<float>(xMath), static_cast<float>(yMath), 0.0f);
  b.trig = tk::Vec3f(0.0f, 0.0f, 0.0f);
  b.phase = tk::Vec3f(0.0f, quarterTurn, 0.0f);
  b.burstSize = 0.0f;
  b.burstActive = false;
  b.fireCount = 0;
  b.state = toneIdle;

  if (app.isIpad || app.isIpadRetina) {
    const double stretch = app.isIpad ? ipadStretch : ipadRetinaStretch;
    const float shift = app.isIpad ? ipadShift : ipadRetinaShift;
    for (tk::Vec3f* p : {&b.homePos, &b.drawPos, &b.shaper}) {
      p->x = stretched(p->x, stretch);
      p->y = stretched(p->y, stretch);
    }
    b.shaperInc.x = stretched(b.shaperInc.x, ipadStretch);
    b.shaperInc.y = stretched(b.shaperInc.y, ipadStretch);
    b.homePos.y = b.homePos.y + shift;
    b.drawPos.y = b.drawPos.y + shift;
  }
}

// Speed, colour and press animation of one tone from its entry of the tone file.
void fillTone(const halvoria& app, XmlSettings& xml, button& tone) {
  static const float pressRingSteps[3] = {0.1f, 0.2f, 0.4f};
  const int t = tone.type;
  tone.speed = storedAsFloat(xml.getAttribute("button", "speed", 0.0, t) * 2);
  tone.red = xml.getAttribute("button", "red", 0, t);
  tone.green = xml.getAttribute("button", "green", 0, t);
  tone.blue = xml.getAttribute("button", "blue", 0, t);
  tone.radius = static_cast<float>(app.buttonTexture.width / 2);
  tone.pressRingStep = pressRingSteps[app.deviceScale < 0 ? 0 : app.deviceScale > 2 ? 2 : app.deviceScale];
  tone.pressRing = 0.0f;
  if (app.isIpad) {
    tone.speed = storedAsFloat(tone.speed + tabletSpeedStep);
  }
  if (app.isIpadRetina) {
    tone.speed = storedAsFloat(tone.speed + tabletSpeedStep);
    tone.speed = storedAsFloat(tone.speed * retinaSpeedFactor);
  }
}

// Whether the tone file has an entry for the type of every tone.
bool hasEveryEntry(XmlSettings& xml, const std::vector<button>& tones) {
  const int entries = xml.getNumTags("button");
  for (const button& tone : tones)
    if (tone.type >= entries) return false;
  return true;
}

}  // namespace

void halvoria::loadLevel() {
  if (level == creditsLevel) {
    creditsFont.loadFont(gameFontFile, deviceAssets(deviceScale).creditsFontSize, true, true, false,
                         fontSimplification, fontResolution);
  }
  tutorialTimer = 0;

  // A level that the file lacks, or that has no dot, could never be played: it is not won either.
  int dots = 0;
  XmlSettings xml;
  if (xml.loadFile(tk::resolveDataPath(levelFile), false) && xml.pushTag("level", level)) {
    const int n = xml.getNumTags("button");
    for (int i = 0; i < n; ++i) {
      button b{};
      b.type = xml.getAttribute("button", "type", 0, i);
      // A type that is neither a dot nor one of the thirteen tones has no sound and no tone-file
      // entry: such an element is left out of the level.
      if (b.type < dotType || b.type > toneTypes) continue;
      readElement(*this, xml, i, b);
      if (b.type == dotType) {
        orbitStep(b);  // the first step of its orbit
        b.red = 255;
        b.green = 255;
        b.blue = 255;
        goals.push_back(b);
        ++dots;
      } else {
        tones.push_back(b);
      }
    }
    xml.popTag();
    if (level == levelSelectLevel) selectedLevel = highestLevel / 2;
  }
  levelRead = dots > 0;
  if (!levelRead) platform::NSLog("Level %i could not be read from %s", level, levelFile);

  // A tone without its entry has no colour and no speed, so its ring never reaches a dot: say so,
  // as for the level. The file's type is checked first, so a pipe or a device is never opened.
  const std::string tonePath = tk::resolveDataPath(toneFile);
  const bool toneFileRead = tk::isAssetFile(tonePath) && xml.loadFile(tonePath, false);
  if (toneFileRead) {
    for (button& tone : tones) fillTone(*this, xml, tone);
  }
  if (!tones.empty() && !(toneFileRead && hasEveryEntry(xml, tones)))
    platform::NSLog("The tones of level %i could not be read from %s", level, toneFile);
  jumpToLevel = false;
}
