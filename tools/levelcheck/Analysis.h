#pragma once
// What a level asks of the player's timing, read off the game's own frame rules: the dots' paths
// and every ring's size by age come from running `update`, and whether a ring lies on a dot from
// the game's own ring-on-dot test. From those, the schedule of taps that leaves the player the
// most room, and each tap's window: how many consecutive frames it can move, the others fixed,
// and still win.
#include <string>
#include <utility>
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
  // Frames of play looked at (a minute of play and the life of a ring tapped at its end), the
  // frames the best schedule is sought in, and how late one of its taps may come.
  static constexpr int frames = 5000;
  static constexpr int searchFrames = 1800;
  static constexpr int tapHorizon = 900;

  // `onlyTone` >= 0 looks at that tone alone (a special screen's answer).
  LevelAnalysis(Session& session, int level, int onlyTone = -1);

  const std::vector<ToneGroup>& groups() const { return groups_; }
  const DotPath& path() const { return path_; }
  const Schedule& best() const { return best_; }
  // Whether these tap frames (one per group) win within the frames searched; the win frame.
  bool wins(const std::vector<int>& tapFrames, int* winFrame = nullptr) const;
  // Whether group g's ring, tapped last in frame tapFrame (-1: never), lies on every dot in frame f.
  bool ringOnEveryDot(int g, int tapFrame, int f) const {
    return tapFrame < 0 ? untapped_[g][f] : lo_[g][f] <= tapFrame && tapFrame <= hi_[g][f];
  }
  // The tap frames of group g whose rings lie on every dot in frame f (first > second: none).
  std::pair<int, int> tapRange(int g, int f) const { return {lo_[g][f], hi_[g][f]}; }
  // The first frame from `from` on in which every group's ring, each tapped last in tapFrames[g],
  // lies on every dot, up to `until`; -1 when there is none.
  int firstWin(const std::vector<int>& tapFrames, int from, int until = frames) const;
  // Frames from a tap until the tone takes a tap again.
  int rearm() const { return rearm_; }
  // Plays the level through the game with these taps and returns the frame it was won, or -1.
  int play(const std::vector<int>& tapFrames) const;
  // Plays the best schedule and its window edges through the game; a line per disagreement.
  std::vector<std::string> prove() const;

 private:
  void traceDots();
  void traceRings();
  void findIntervals();
  void findBest();
  void measureRearm();
  void ageRange(int tone, int frame, int dot, int& ageLo, int& ageHi) const;
  void window(std::vector<int>& t, int g, Tap& tap) const;

  Session& session_;
  int level_;
  int onlyTone_;
  std::vector<int> tones_;                // the tones looked at
  std::vector<ToneGroup> groups_;
  DotPath path_;
  std::vector<std::vector<float>> size_;  // [tone][age - 1]: the ring's diameter
  // [group][frame]: the tap frames whose rings lie on every dot in that frame (lo > hi: none),
  // and whether the group's untapped tones do.
  std::vector<std::vector<int>> lo_, hi_;
  std::vector<std::vector<bool>> untapped_;
  int rearm_ = 0;
  Schedule best_;
};
