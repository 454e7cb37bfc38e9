#include "tools/levelcheck/Players.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// The generator's sequence is fixed by the standard; the draws below are our own, so the figures
// are the same with every library.
struct Dice {
  std::mt19937 engine;
  explicit Dice(std::uint32_t seed) : engine(seed) {}
  int between(int lo, int hi) { return lo + static_cast<int>(engine() % static_cast<std::uint32_t>(hi - lo + 1)); }
  double unit() { return (static_cast<double>(engine()) + 1.0) / 4294967297.0; }  // in (0, 1)
  double gaussian() { return std::sqrt(-2.0 * std::log(unit())) * std::cos(6.283185307179586 * unit()); }
};

std::uint32_t seedFor(int level, std::uint32_t player) { return 2654435761u * static_cast<std::uint32_t>(level + 1) ^ player; }

bool allOn(const LevelAnalysis& a, const std::vector<int>& last, int f) {
  for (size_t g = 0; g < last.size(); ++g) {
    if (!a.ringOnEveryDot(static_cast<int>(g), last[g], f)) return false;
  }
  return true;
}

// One try of the masher: the frame of the win within a minute, or -1.
int mash(const LevelAnalysis& a, Dice& dice) {
  const int groups = static_cast<int>(a.groups().size());
  std::vector<int> last(groups, -1), ready(groups, 0), idle;
  int next = dice.between(10, 60);
  for (int f = 0; f < minute; ++f) {
    if (f == next) {
      idle.clear();
      for (int g = 0; g < groups; ++g) {
        if (ready[g] <= f) idle.push_back(g);
      }
      if (!idle.empty()) {
        const int g = idle[dice.between(0, static_cast<int>(idle.size()) - 1)];
        last[g] = f;
        ready[g] = f + a.rearm();
      }
      next += dice.between(10, 60);
    }
    if (allOn(a, last, f)) return f;
  }
  return -1;
}

void playMasher(const LevelAnalysis& a, int level, PlayerFigures& out) {
  Dice dice(seedFor(level, 1));
  std::vector<int> won;
  for (int i = 0; i < masherTries; ++i) {
    const int f = mash(a, dice);
    if (f >= 0) won.push_back(f);
  }
  out.masherWins = static_cast<int>(won.size());
  if (!won.empty()) {
    std::sort(won.begin(), won.end());
    out.masherMedian = won[won.size() / 2];
  }
}

// Every tone tapped at once in frame s wins when, in some frame, every group's ring tapped in s
// lies on every dot: mark, for each frame, the tap frames that all groups' rings allow.
void playTogether(const LevelAnalysis& a, PlayerFigures& out) {
  const int groups = static_cast<int>(a.groups().size());
  std::vector<int> cover(minute + 1, 0);
  for (int f = 0; f < LevelAnalysis::frames; ++f) {
    int lo = 1, hi = std::min(f, minute - 1);
    for (int g = 0; g < groups && lo <= hi; ++g) {
      lo = std::max(lo, a.tapRange(g, f).first);
      hi = std::min(hi, a.tapRange(g, f).second);
    }
    if (lo > hi) continue;
    cover[lo] += 1;
    cover[hi + 1] -= 1;
  }
  int running = 0;
  for (int s = 1; s < minute; ++s) {
    running += cover[s];
    if (running <= 0) continue;
    ++out.togetherFrames;
    if (out.togetherFirst < 0) out.togetherFirst = s;
  }
}

void playGreedy(const LevelAnalysis& a, PlayerFigures& out) {
  const int groups = static_cast<int>(a.groups().size());
  const int rearm = std::max(1, a.rearm());
  std::vector<int> last(groups, 1);
  for (int f = 1; f < minute; ++f) {
    std::fill(last.begin(), last.end(), 1 + (f - 1) / rearm * rearm);
    if (allOn(a, last, f)) {
      out.greedyWin = f;
      return;
    }
  }
}

void playSkilled(const LevelAnalysis& a, int level, PlayerFigures& out) {
  const Schedule& best = a.best();
  if (!best.found) return;
  Dice dice(seedFor(level, 2));
  for (int i = 0; i < skilledTries; ++i) {
    std::vector<int> t(a.groups().size(), 1);
    int latest = 1;
    for (const Tap& tap : best.taps) {
      t[tap.group] = std::max(1, tap.frame + static_cast<int>(std::lround(skilledError * dice.gaussian())));
      latest = std::max(latest, t[tap.group]);
    }
    if (a.firstWin(t, latest) >= 0) ++out.skilledWins;
  }
}

}  // namespace

PlayerFigures playPlayers(const LevelAnalysis& a, int level) {
  PlayerFigures out;
  if (a.groups().empty()) return out;
  playMasher(a, level, out);
  playTogether(a, out);
  playGreedy(a, out);
  playSkilled(a, level, out);
  return out;
}

LevelMeasures measureLevel(const LevelAnalysis& a) {
  LevelMeasures out;
  const Schedule& best = a.best();
  std::vector<int> frames;
  for (const Tap& t : best.taps) frames.push_back(t.frame);
  std::sort(frames.begin(), frames.end());
  out.moments = static_cast<int>(std::unique(frames.begin(), frames.end()) - frames.begin());
  if (!frames.empty()) out.offsetSpan = frames.back() - frames.front();
  int can = 0;
  for (int f = 0; f < minute; ++f) {
    bool all = !a.groups().empty();
    for (size_t g = 0; g < a.groups().size() && all; ++g) {
      const std::pair<int, int> r = a.tapRange(static_cast<int>(g), f);
      all = r.first <= r.second;
    }
    can += all;
  }
  out.chances = can * 100 / minute;
  return out;
}

namespace {

// The frames tone 0 fires in around a single tap in frame s: by itself on the clock while it is
// idle, and by the tap when the tap lies on it and it is idle then (a tap comes before the update
// of its frame, so before a firing of the clock in that frame). The clock stops for good at a
// firing tone 0 is not idle for.
std::vector<int> titleToneFirings(const TitleClock& clock, int rearm, int s, bool tapFiresIt, int until) {
  std::vector<int> firings;
  const auto idle = [&](int f) { return firings.empty() || f >= firings.back() + rearm; };
  bool tapDone = false, clockRuns = true;
  for (int k = 0;; ) {
    const int next = clockRuns && clock.period > 0 ? clock.firstFire + k * clock.period : until;
    if (!tapDone && s <= next) {
      if (tapFiresIt && idle(s)) firings.push_back(s);
      tapDone = true;
      continue;
    }
    if (next >= until) break;
    if (idle(next)) {
      firings.push_back(next);
      ++k;
    } else {
      clockRuns = false;
    }
  }
  return firings;
}

int lastBefore(const std::vector<int>& firings, int f) {
  int last = -1;
  for (int x : firings) {
    if (x <= f) last = std::max(last, x);
  }
  return last;
}

}  // namespace

TitleTaps playTitleTaps(const std::vector<const LevelAnalysis*>& perTone, const std::vector<int>& underTap,
                        const TitleClock& clock, int until) {
  TitleTaps out;
  if (perTone.empty() || clock.firstFire < 0) return out;
  const int rearm = perTone[0]->rearm();
  const bool firesTone0 = std::find(underTap.begin(), underTap.end(), 0) != underTap.end();
  for (int s = 1; s <= until; ++s) {
    const std::vector<int> firings = titleToneFirings(clock, rearm, s, firesTone0, LevelAnalysis::frames);
    int won = -1;
    for (int f = s; f < LevelAnalysis::frames && won < 0; ++f) {
      bool all = perTone[0]->ringOnEveryDot(0, lastBefore(firings, f), f);
      for (size_t i = 1; i < perTone.size() && all; ++i) {
        const bool tapped = std::find(underTap.begin(), underTap.end(), static_cast<int>(i)) != underTap.end();
        all = perTone[i]->ringOnEveryDot(0, tapped ? s : -1, f);
      }
      if (all) won = f;
    }
    ++out.taps;
    out.winFrame.push_back(won);
    if (won >= 0) {
      ++out.wins;
    } else if (out.firstLoss < 0) {
      out.firstLoss = s;
    }
  }
  return out;
}
