#pragma once
// What a level asks of the player's timing, read off the game's own frame rules: the dots' paths
// and every ring's size by age come from running `update`, and whether a ring lies on a dot from
// the game's own ring-on-dot test. From those, the schedule of taps that leaves the player the
// most room, and each tap's window: how many consecutive frames it can move, the others fixed,
// and still win.
#include <string>
#include <vector>

#include "tools/levelcheck/Session.h"

// Tones that stand at one spot fire together: one tap is one group.
struct ToneGroup {
  std::vector<int> tones;
  float x = 0.0f;
  float y = 0.0f;
};

struct Tap {
  int group = 0;
  int frame = 0;        // frames after the level's first playing frame
  int windowFirst = 0;  // the frames this tap can move to, the others fixed, and still win
  int windowLast = 0;
  bool anyTime = false; // the window spans the whole tap horizon
  int window() const { return windowLast - windowFirst + 1; }
};

struct Schedule {
  bool found = false;
  std::vector<Tap> taps;
  int winFrame = -1;  // the first frame in which every ring lies on every dot
  int narrowest() const;
  bool anyTime() const;  // every tap may come at any time
};

struct DotPath {
  std::vector<std::vector<tk::Vec3f>> at;  // [frame][dot]: drawPos after that frame's update
  int wonWithoutTapAt = -1;                // the frame a level was won untouched, or -1
  bool moving = false;
  int movingDots = 0;
};

class LevelAnalysis {
 public:
  // Frames of play looked at, and how late a tap may come.
  static constexpr int frames = 1800;
  static constexpr int tapHorizon = 900;

  // `onlyTone` >= 0 looks at that tone alone (a special screen's answer).
  LevelAnalysis(Session& session, int level, int onlyTone = -1);

  const std::vector<ToneGroup>& groups() const { return groups_; }
  const DotPath& path() const { return path_; }
  const Schedule& best() const { return best_; }
  // Whether these tap frames (one per group) win within the frames looked at; the win frame.
  bool wins(const std::vector<int>& tapFrames, int* winFrame = nullptr) const;
  // Plays the level through the game with these taps and returns the frame it was won, or -1.
  int play(const std::vector<int>& tapFrames) const;
  // Plays the best schedule and its window edges through the game; a line per disagreement.
  std::vector<std::string> prove() const;

 private:
  void traceDots();
  void traceRings();
  void findIntervals();
  void findBest();
  bool ringOn(int tone, int age, int frame, int dot) const;
  void window(std::vector<int>& t, int g, Tap& tap) const;

  Session& session_;
  int level_;
  int onlyTone_;
  std::vector<int> tones_;                // the tones looked at
  std::vector<ToneGroup> groups_;
  DotPath path_;
  std::vector<std::vector<float>> size_;  // [tone][age - 1]: the ring's diameter
  // [group][frame]: the tap frames whose rings lie on every dot in that frame (lo > hi: none).
  std::vector<std::vector<int>> lo_, hi_;
  Schedule best_;
};
