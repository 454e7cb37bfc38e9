/*
 * Geometry and range helpers, and one steady clock whose start point is shared by both
 * elapsed-time getters and the reset; it is taken at the first call to any of them.
 */
#include "toolkit/Utils.h"

#include <cfloat>
#include <chrono>
#include <cmath>

namespace tk {
namespace {

std::chrono::steady_clock::time_point& clockStart() {
  static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

}  // namespace

float distance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

// The early return avoids dividing by a near-zero range. Example: 5 in [0, 10] to [100, 200] gives
// 150; to [200, 100] with clamp, 12 gives 80, raised to 100 because low and high are ordered
// first.
float mapRange(float value, float inputMin, float inputMax, float outputMin, float outputMax, bool clamp) {
  if (std::fabs(inputMin - inputMax) < FLT_EPSILON) return outputMin;
  float out = (value - inputMin) / (inputMax - inputMin) * (outputMax - outputMin) + outputMin;
  if (clamp) {
    const float low = outputMin < outputMax ? outputMin : outputMax;
    const float high = outputMin < outputMax ? outputMax : outputMin;
    if (out < low) out = low;
    if (out > high) out = high;
  }
  return out;
}

unsigned long long getElapsedTimeMillis() {
  auto elapsed = std::chrono::steady_clock::now() - clockStart();
  return static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

float getElapsedTimef() {
  std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - clockStart();
  return elapsed.count();
}

void resetElapsedTimeCounter() { clockStart() = std::chrono::steady_clock::now(); }

}  // namespace tk
