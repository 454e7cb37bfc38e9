#pragma once
// Small helpers: distance, linear mapping, text of a value, the clock.
#include <sstream>
#include <string>

namespace tk {

// Euclidean distance of two points, in single precision.
float distance(float x1, float y1, float x2, float y2);

// Maps value from [inputMin, inputMax] to [outputMin, outputMax]; with clamp the result stays in
// the output range. An input range narrower than FLT_EPSILON gives outputMin.
float mapRange(float value, float inputMin, float inputMax, float outputMin, float outputMax,
               bool clamp = false);

// The text of a value as the standard stream writes it (decimal for integers).
template <class T>
std::string toString(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Time since the clock was last reset (runApp resets it at start).
float getElapsedTimef();
unsigned long long getElapsedTimeMillis();
void resetElapsedTimeCounter();

}  // namespace tk
