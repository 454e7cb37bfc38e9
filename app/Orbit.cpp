/*
 * Moves a dot one step along its orbit: the phase advances, each axis takes a sine, a cosine or
 * its previous value, and the scaled offset is added to the home position.
 */
#include "app/Orbit.h"

#include <cmath>

#include "app/halvoria.h"

namespace {

const double orbitDivisor = 2.5;

float orbitTrig(float mathValue, float phase, float unchanged) {
  if (mathValue == 0.0f) return sinf(phase);
  if (mathValue == 1.0f) return cosf(phase);
  // Any other math value keeps the previous trig, so an axis that starts at 0 stays at its home
  // coordinate.
  return unchanged;
}

}  // namespace

void orbitStep(button& dot) {
  dot.phase.x += dot.shaperInc.x;
  dot.phase.y += dot.shaperInc.y;
  dot.trig.x = orbitTrig(dot.math.x, dot.phase.x, dot.trig.x);
  dot.trig.y = orbitTrig(dot.math.y, dot.phase.y, dot.trig.y);
  const float productX = dot.shaper.x * dot.trig.x;
  const float productY = dot.shaper.y * dot.trig.y;
  dot.drawPos.x = static_cast<float>(dot.homePos.x + productX / orbitDivisor);
  dot.drawPos.y = static_cast<float>(dot.homePos.y + productY / orbitDivisor);
}
