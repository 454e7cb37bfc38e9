#pragma once
// Players of four kinds, played on a level's dot paths and ring sizes as the analysis recorded
// them (no game is run per try): how often each of them wins, seeded so every run gives the same
// figures.
//   masher    taps one random idle tone every 10 to 60 frames, 200 tries of a minute each
//   together  taps every tone at once, at each frame of the first minute in turn
//   greedy    taps every tone in the first playing frame and again each time it is re-armed
//   skilled   taps the best schedule, each tap off by a Gaussian error of 4 frames, 200 tries
// And the title's single taps: whether one tap on the title's tone wins, from every frame on.
#include <vector>

#include "tools/levelcheck/Analysis.h"

constexpr int minute = 3600;  // frames
constexpr int masherTries = 200;
constexpr int skilledTries = 200;
constexpr double skilledError = 4.0;  // frames, one standard deviation

struct PlayerFigures {
  int masherWins = 0;         // of masherTries
  int masherMedian = -1;      // frames from the start to the win, over the won tries
  int togetherFrames = 0;     // tap frames of the first minute at which tapping everything wins
  int togetherFirst = -1;     // the first of them
  int greedyWin = -1;         // the frame the greedy player wins in within a minute, or -1
  int skilledWins = 0;        // of skilledTries
};

PlayerFigures playPlayers(const LevelAnalysis& analysis, int level);

// What a level asks the player to work out, from its best schedule and its dot paths.
struct LevelMeasures {
  int moments = 0;     // distinct frames the best schedule taps in: an order to find
  int offsetSpan = 0;  // frames from its first tap to its last: offsets to read from speeds and distances
  int chances = 0;     // frames of the first minute in which every ring can lie on every dot, in percent
};

LevelMeasures measureLevel(const LevelAnalysis& analysis);

// When the title fires its first tone by itself, in frames of play: first, and then every period.
struct TitleClock {
  int firstFire = -1;
  int period = 0;
};

struct TitleTaps {
  int taps = 0;        // the single-tap frames looked at
  int wins = 0;        // those that win
  int firstLoss = -1;  // the first that does not, or -1
  std::vector<int> winFrame;  // [tap frame - 1]: the frame the title is won in, or -1
};

// Every single tap on tone 0's spot from frame 1 to `until`, with the title's own tone firing
// by `clock`. `perTone[i]` looks at title tone i alone.
TitleTaps playTitleTaps(const std::vector<const LevelAnalysis*>& perTone, const std::vector<int>& underTap,
                        const TitleClock& clock, int until);
