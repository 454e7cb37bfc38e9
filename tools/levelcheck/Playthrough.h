#pragma once
// The whole game from a first launch, played by the checker's schedules through the game's own
// update and touch handlers: the title, the tutorials, the play levels, the completion screen,
// the credits and the thank-you screen, answering the rating prompt "no" the first time and "yes"
// the second. What it tapped becomes a script for the game binary (--script).
#include <map>
#include <string>
#include <vector>

#include "tools/levelcheck/Analysis.h"
#include "tools/levelcheck/Session.h"

struct LevelPlan {
  std::vector<ToneGroup> groups;
  Schedule schedule;
};

// The frames of play in which the title fires its own tone, left alone.
struct TitleFirings {
  std::vector<int> frames;
  bool idleAtStart = true;  // the tone is idle in the title's first playing frame
};

struct Playthrough {
  std::vector<std::string> faults;
  std::string script;  // the binary's --script text
  long frames = 0;     // frames after which the game is back on the title
  TitleFirings titleAgain;  // back on the title after the thank-you screen
};

// `plans` holds a plan per level; the rating prompt's answers under the keys yesPlan and noPlan.
constexpr int yesPlan = 1000 + ratePromptLevel;
constexpr int noPlan = 2000 + ratePromptLevel;
Playthrough playThrough(Session& fresh, const std::map<int, LevelPlan>& plans);

// Frames of a first launch left alone: the title must still be playing, unwon, after them.
constexpr long untouchedTitleFrames = 5 * 60 * 60;
// A line when the title is won or left without a touch within that time, on a fresh session;
// what the title's own tone did meanwhile.
std::vector<std::string> checkUntouchedTitle(Session& fresh, TitleFirings& firings);
