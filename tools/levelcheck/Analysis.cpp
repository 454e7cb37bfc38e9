/*
 * Builds a level's timing tables by running the game's own update and ring-on-dot test on copies
 * of its buttons. The constructor groups tones by position and then needs this order: dot paths
 * and ring sizes first, then per-group tap-frame intervals from both, then the best schedule from
 * the intervals, and the rearm time apart. Each stage restarts the level through the shared
 * session, so the session's game state is overwritten as a side effect. The public queries then
 * work from the stored tables alone, except play and prove, which restart the level and run it
 * again.
 */
#include "tools/levelcheck/Analysis.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "toolkit/Utils.h"

// With no taps this stays INT_MAX, and anyTime below returns true.
int Schedule::narrowest() const {
  int n = INT_MAX;
  for (const Tap& t : taps) n = std::min(n, t.window());
  return n;
}

bool Schedule::anyTime() const {
  for (const Tap& t : taps) {
    if (!t.anyTime) return false;
  }
  return true;
}

LevelAnalysis::LevelAnalysis(Session& session, int level, int onlyTone)
    : session_(session), level_(level), onlyTone_(onlyTone) {
  // Loads the level so that the tone list and positions can be read; each later stage restarts it
  // again.
  session_.startLevel(level_);
  const halvoria& app = session_.game();
  for (int i = 0; i < static_cast<int>(app.tones.size()); ++i) {
    if (onlyTone_ >= 0 && i != onlyTone_) continue;
    tones_.push_back(i);
    const button& t = app.tones[i];
    // Positions are compared exactly, so tones only a fraction of a pixel apart form separate
    // groups.
    auto same = std::find_if(groups_.begin(), groups_.end(), [&](const ToneGroup& g) {
      return g.x == t.drawPos.x && g.y == t.drawPos.y;
    });
    if (same == groups_.end()) {
      groups_.push_back(ToneGroup{{i}, t.drawPos.x, t.drawPos.y});
    } else {
      same->tones.push_back(i);
    }
  }
  traceDots();
  traceRings();
  findIntervals();
  findBest();
  measureRearm();
}

// The dots' paths in untouched play.
void LevelAnalysis::traceDots() {
  session_.startLevel(level_);
  halvoria& app = session_.game();
  path_.at.reserve(frames);
  for (int f = 0; f < frames; ++f) {
    if (app.gameState == gamePlaying) {
      session_.update();
      // Once the game leaves playing, updates stop and later frames repeat the final dot
      // positions, so path_.at always holds `frames` entries.
      if (app.gameState != gamePlaying && path_.wonWithoutTapAt < 0) path_.wonWithoutTapAt = f;
    }
    std::vector<tk::Vec3f> dots;
    for (const button& d : app.goals) dots.push_back(d.drawPos);
    path_.at.push_back(dots);
  }
  // A dot counts as moving if it ever strays more than 0.01 px on either axis from its frame-0
  // position.
  for (size_t j = 0; j < path_.at[0].size(); ++j) {
    bool moves = false;
    for (const auto& frame : path_.at) {
      if (std::fabs(frame[j].x - path_.at[0][j].x) > 0.01f || std::fabs(frame[j].y - path_.at[0][j].y) > 0.01f) {
        moves = true;
        break;
      }
    }
    if (moves) ++path_.movingDots;
  }
  path_.moving = path_.movingDots > 0;
}

// Every ring's diameter by age, from tones fired together with the dots sent out of reach.
void LevelAnalysis::traceRings() {
  session_.startLevel(level_);
  halvoria& app = session_.game();
  for (button& d : app.goals) {
    // Moved far away so that no ring can reach a dot and the level cannot end while the rings
    // grow.
    d.homePos = d.drawPos = tk::Vec3f(1.0e6f, 1.0e6f, 0.0f);
    d.shaper = tk::Vec3f(0.0f, 0.0f, 0.0f);
  }
  for (button& t : app.tones) {
    t.state = toneFired;
    t.fireCount = 1;
  }
  size_.assign(app.tones.size(), std::vector<float>());
  bool growing = true;
  // Recording stops after the first frame in which no ring changed size; that frame's sizes are
  // still pushed. Frame 0's sizes belong to age 1.
  for (int f = 0; f < frames && growing; ++f) {
    session_.update();
    growing = false;
    for (size_t i = 0; i < app.tones.size(); ++i) {
      const float size = app.tones[i].burstSize;
      growing = growing || size_[i].empty() || size != size_[i].back();
      size_[i].push_back(size);
    }
  }
  // A ring at the size limit keeps its size for good.
  for (std::vector<float>& size : size_) size.resize(frames, size.empty() ? 0.0f : size.back());
  session_.startLevel(level_);  // leaves the level as loaded for the ring tests below
}

// The ages of the tone's ring that lie on the dot in that frame, narrowed into [ageLo, ageHi].
void LevelAnalysis::ageRange(int tone, int frame, int dot, int& ageLo, int& ageHi) const {
  const halvoria& app = session_.game();
  // Copies, so that burstSize and drawPos can be set without touching the game.
  button t = app.tones[tone];
  button d = app.goals[dot];
  d.drawPos = path_.at[frame][dot];
  const std::vector<float>& size = size_[tone];
  const int ages = static_cast<int>(size.size());
  const auto on = [&](int age) {
    t.burstSize = size[age - 1];
    return app.ringLiesOnDot(t, d);
  };
  const float dist = tk::distance(d.drawPos.x, d.drawPos.y, t.drawPos.x, t.drawPos.y);
  // The age whose ring is nearest the dot's distance; the ages on the dot surround it.
  const int first = static_cast<int>(std::lower_bound(size.begin(), size.end(), 2.0f * dist) - size.begin()) + 1;
  int found = -1;
  // Only the two ages on either side of that estimate are tried, as a starting point for the scan
  // below.
  for (int a = std::max(1, first - 2); a <= std::min(ages, first + 2) && found < 0; ++a) {
    if (on(a)) found = a;
  }
  // No age fits, so the range is made empty (1 > 0) and the caller stops narrowing.
  if (found < 0) {
    ageLo = 1;
    ageHi = 0;
    return;
  }
  // The run grows outward from the age found, one age at a time, until the test fails.
  int a0 = found, a1 = found;
  while (a0 > 1 && on(a0 - 1)) --a0;
  while (a1 < ages && on(a1 + 1)) ++a1;
  // Intersecting keeps only the ages that suit every dot and every tone seen so far.
  ageLo = std::max(ageLo, a0);
  ageHi = std::min(ageHi, a1);
}

void LevelAnalysis::findIntervals() {
  const halvoria& app = session_.game();
  const int groups = static_cast<int>(groups_.size());
  lo_.assign(groups, std::vector<int>(frames, 1));
  hi_.assign(groups, std::vector<int>(frames, 0));
  untapped_.assign(groups, std::vector<bool>(frames, false));
  for (int g = 0; g < groups; ++g) {
    for (int f = 0; f < frames; ++f) {
      int ageLo = 1, ageHi = f + 1;  // a tap in frame t gives the ring age f - t + 1 in frame f
      bool untapped = true;
      for (int i : groups_[g].tones) {
        button t = app.tones[i];
        // A size of 0 tests a ring that was never tapped; this feeds untapped_.
        t.burstSize = 0.0f;
        for (size_t j = 0; j < app.goals.size(); ++j) {
          button d = app.goals[j];
          d.drawPos = path_.at[f][j];
          untapped = untapped && app.ringLiesOnDot(t, d);
          // Once the range is empty, further dots cannot refill it, so their tests are skipped.
          if (ageLo <= ageHi) ageRange(i, f, static_cast<int>(j), ageLo, ageHi);
        }
      }
      untapped_[g][f] = untapped;
      if (ageLo > ageHi) continue;
      // A tap in frame t gives age f - t + 1, so the age range reverses into tap frames. Example:
      // f = 100 and ages 20..25 give taps 76..81. Tap frames below 1 are cut off.
      lo_[g][f] = std::max(1, f - ageHi + 1);
      hi_[g][f] = f - ageLo + 1;
    }
  }
}

bool LevelAnalysis::wins(const std::vector<int>& t, int* winFrame) const {
  const int latest = *std::max_element(t.begin(), t.end());
  // No ring can lie on its dot before the latest tap, so the search starts there.
  const int f = firstWin(t, std::max(0, latest), searchFrames);
  if (f >= 0 && winFrame) *winFrame = f;
  return f >= 0;
}

int LevelAnalysis::firstWin(const std::vector<int>& t, int from, int until) const {
  for (int f = std::max(0, from); f < std::min(until, frames); ++f) {
    bool all = true;
    for (size_t g = 0; g < groups_.size() && all; ++g) all = ringOnEveryDot(static_cast<int>(g), t[g], f);
    if (all) return f;
  }
  return -1;
}

// Taps a tone and counts the frames until it takes a tap again, with the dots out of reach.
void LevelAnalysis::measureRearm() {
  session_.startLevel(level_);
  halvoria& app = session_.game();
  // With no tone, rearm_ keeps its last value.
  if (tones_.empty()) return;
  for (button& d : app.goals) {
    d.homePos = d.drawPos = tk::Vec3f(1.0e6f, 1.0e6f, 0.0f);
    d.shaper = tk::Vec3f(0.0f, 0.0f, 0.0f);
  }
  const button& tone = app.tones[tones_[0]];
  session_.tap(tone.drawPos.x, tone.drawPos.y);
  rearm_ = 0;
  // rearm_ is always at least 1. It stops at idle, at the end of play, or at `frames`.
  do {
    session_.update();
    ++rearm_;
  } while (app.gameState == gamePlaying && app.tones[tones_[0]].state != toneIdle && rearm_ < frames);
  session_.startLevel(level_);
}

// The run of tap frames for group g that still win with the other taps where they are.
void LevelAnalysis::window(std::vector<int>& t, int g, Tap& tap) const {
  int latest = 0;
  for (size_t h = 0; h < t.size(); ++h) {
    if (static_cast<int>(h) != g) latest = std::max(latest, t[h]);
  }
  // A difference array over tap frames: each qualifying win frame adds +1 at the start of g's
  // range and -1 just past its end.
  std::vector<int> cover(tapHorizon + 1, 0);
  for (int f = latest; f < searchFrames; ++f) {
    bool others = true;
    for (size_t h = 0; h < t.size() && others; ++h) {
      if (static_cast<int>(h) != g) others = lo_[h][f] <= t[h] && t[h] <= hi_[h][f];
    }
    // Capped below tapHorizon so the +1 and -1 indices stay inside cover.
    const int hi = std::min(tapHorizon - 1, hi_[g][f]);
    if (!others || lo_[g][f] > hi) continue;
    cover[lo_[g][f]] += 1;
    cover[hi + 1] -= 1;
  }
  // After this prefix sum, cover[k] > 0 means a tap of g in frame k wins in at least one frame
  // with the other taps unchanged.
  for (int i = 1; i <= tapHorizon; ++i) cover[i] += cover[i - 1];
  int a = t[g], b = t[g];
  // The current tap frame itself does not win here, so the window is empty and window() gives 0.
  if (cover[a] <= 0) {
    tap.windowFirst = tap.windowLast = t[g];
    tap.windowLast -= 1;  // an empty window
    return;
  }
  while (a > 1 && cover[a - 1] > 0) --a;
  while (b < tapHorizon - 1 && cover[b + 1] > 0) ++b;
  tap.windowFirst = a;
  tap.windowLast = b;
  tap.anyTime = a == 1 && b == tapHorizon - 1;
}

// Tries, for each frame in which every group can have its ring on every dot, the taps at the
// middle of their ranges, and keeps the schedule whose narrowest window is widest.
void LevelAnalysis::findBest() {
  const int groups = static_cast<int>(groups_.size());
  if (groups == 0) return;
  int bestScore = -1;
  std::vector<int> last;
  for (int f = 0; f < searchFrames; ++f) {
    std::vector<int> t(groups);
    bool all = true;
    for (int g = 0; g < groups && all; ++g) {
      const int hi = std::min(tapHorizon - 1, hi_[g][f]);
      all = lo_[g][f] <= hi;
      // The middle of each group's range, as the tap farthest from both edges in this frame.
      if (all) t[g] = (lo_[g][f] + hi) / 2;
    }
    // Neighbouring win frames often give the same taps, and these are skipped without recomputing
    // their windows.
    if (!all || t == last) continue;
    last = t;
    // Still dots: every frame asks the same of the player; take the first with room before the taps.
    if (!path_.moving && *std::min_element(t.begin(), t.end()) < 30) continue;
    Schedule s;
    s.found = true;
    int score = INT_MAX;
    // Stops as soon as one window proves this schedule no better than the best so far.
    for (int g = 0; g < groups && score > bestScore; ++g) {
      Tap tap;
      tap.group = g;
      tap.frame = t[g];
      window(t, g, tap);
      score = std::min(score, tap.window());
      s.taps.push_back(tap);
    }
    if (score <= bestScore) continue;
    wins(t, &s.winFrame);
    bestScore = score;
    best_ = s;
    // With still dots, the first accepted schedule is kept.
    if (!path_.moving) break;
  }
}

int LevelAnalysis::play(const std::vector<int>& t) const {
  session_.startLevel(level_);
  halvoria& app = session_.game();
  for (int f = 0; f < searchFrames; ++f) {
    for (size_t g = 0; g < groups_.size(); ++g) {
      // Taps come before the update of their frame, as the tables assume.
      if (t[g] == f) session_.tap(groups_[g].x, groups_[g].y);
    }
    session_.update();
    // Returns the first frame after whose update the game is no longer playing.
    if (app.gameState != gamePlaying) return f;
  }
  return -1;
}

std::vector<std::string> LevelAnalysis::prove() const {
  std::vector<std::string> faults;
  if (!best_.found) return faults;
  std::vector<int> t;
  for (const Tap& tap : best_.taps) t.push_back(tap.frame);
  const int won = play(t);
  if (won != best_.winFrame) {
    faults.push_back("the game won the schedule in frame " + std::to_string(won) + ", the checker expected " +
                     std::to_string(best_.winFrame));
  }
  for (const Tap& tap : best_.taps) {
    const auto check = [&](int frame, bool shouldWin) {
      // Edges outside the tap horizon cannot be tested, so they are skipped.
      if (frame < 1 || frame >= tapHorizon) return;
      std::vector<int> moved = t;
      moved[tap.group] = frame;
      if ((play(moved) >= 0) != shouldWin) {
        faults.push_back("tap " + std::to_string(tap.group) + " in frame " + std::to_string(frame) +
                         (shouldWin ? " does not win" : " wins") + ", against the checker's window");
      }
    };
    check(tap.windowFirst, true);
    check(tap.windowLast, true);
    // An anyTime window has no frame beyond its edges, so no losing tap is expected there.
    if (!tap.anyTime) {
      check(tap.windowFirst - 1, false);
      check(tap.windowLast + 1, false);
    }
  }
  return faults;
}
