#pragma once
// Where a level's items stand on one device class: wholly on screen for the whole orbit, clear of
// each other, of the level number, the menu icon and the texts (read back from the game's own
// drawing), and with no tap square reaching into the menu corner.
#include <string>
#include <vector>

#include "tools/levelcheck/Analysis.h"
#include "tools/levelcheck/Session.h"

// The pixels a level's words cover.
class Ink {
 public:
  Ink() = default;
  // Draws `level` with its dots and tones taken away and adds what shows to this ink.
  void add(Session& session, int level);

 private:
  friend class InkDistances;
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> covered_;
};

// How far every pixel is from the nearest ink of one level. One of these serves level after level,
// measured again for each, so that its map (four bytes a pixel) is made once, not once a level.
class InkDistances {
 public:
  void measure(const Ink& ink);
  // Distance in pixels from (x, y) to the nearest ink; large when there is none.
  float distance(float x, float y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<int> distance_;  // chamfer distance times 3
};

// A line per fault of the level on the session's device class.
std::vector<std::string> checkLayout(Session& session, int level, const LevelAnalysis& analysis,
                                     const InkDistances& ink);
