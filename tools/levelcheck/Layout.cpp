/*
 * Checks a level's placement against the game's own drawing and dot paths. Ink renders the level
 * without its items to mark word pixels; InkDistances turns that mask into a chamfer distance map;
 * checkLayout then tests tone positions, every recorded dot position from a LevelAnalysis, and,
 * for play levels, taps that reach into the menu corner, restarting the level through the session
 * as it goes. Each fault is returned as one line of text.
 */
#include "tools/levelcheck/Layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "toolkit/Utils.h"

void Ink::add(Session& session, int level) {
  halvoria& app = session.game();
  session.startLevel(level);
  app.tones.clear();
  app.goals.clear();
  const std::vector<unsigned char>& rgba = session.render();
  width_ = session.width();
  height_ = session.height();
  // resize keeps the marks already set, so repeated calls build up ink across levels of the same
  // size.
  covered_.resize(static_cast<size_t>(width_) * height_, 0);
  for (size_t i = 0; i < covered_.size(); ++i) {
    // A pixel counts as ink if any colour channel exceeds 8; alpha is ignored.
    if (rgba[i * 4] > 8 || rgba[i * 4 + 1] > 8 || rgba[i * 4 + 2] > 8) covered_[i] = 1;
  }
}

void InkDistances::measure(const Ink& ink) {
  width_ = ink.width_;
  height_ = ink.height_;
  // Far enough to beat any real distance, and small enough that adding 4 cannot overflow.
  const int far = 1 << 28;
  distance_.resize(ink.covered_.size());
  for (size_t i = 0; i < ink.covered_.size(); ++i) distance_[i] = ink.covered_[i] ? 0 : far;
  auto at = [&](int x, int y) -> int& { return distance_[static_cast<size_t>(y) * width_ + x]; };
  // Forward pass over the left, upper and both upper diagonal neighbours, at 3 per straight step
  // and 4 per diagonal step; the backward pass below covers the other four.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int& d = at(x, y);
      if (x > 0) d = std::min(d, at(x - 1, y) + 3);
      if (y > 0) d = std::min(d, at(x, y - 1) + 3);
      if (x > 0 && y > 0) d = std::min(d, at(x - 1, y - 1) + 4);
      if (x + 1 < width_ && y > 0) d = std::min(d, at(x + 1, y - 1) + 4);
    }
  }
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = width_ - 1; x >= 0; --x) {
      int& d = at(x, y);
      if (x + 1 < width_) d = std::min(d, at(x + 1, y) + 3);
      if (y + 1 < height_) d = std::min(d, at(x, y + 1) + 3);
      if (x + 1 < width_ && y + 1 < height_) d = std::min(d, at(x + 1, y + 1) + 4);
      if (x > 0 && y + 1 < height_) d = std::min(d, at(x - 1, y + 1) + 4);
    }
  }
}

float InkDistances::distance(float x, float y) const {
  // With no map measured, every point counts as far from ink.
  if (width_ == 0) return 1.0e9f;
  const int ix = std::clamp(static_cast<int>(x), 0, width_ - 1);
  const int iy = std::clamp(static_cast<int>(y), 0, height_ - 1);
  // Out-of-range points use the nearest edge pixel. Dividing by 3 gives pixels. Example: a stored
  // 4, one diagonal step, gives 1.33.
  return distance_[static_cast<size_t>(iy) * width_ + ix] / 3.0f;
}

namespace {

std::string at(const tk::Vec3f& p) {
  std::ostringstream s;
  s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
  return s.str();
}

bool onScreen(const tk::Vec3f& p, float r, const Session& s) {
  // The bounding square of the circle must lie inside the screen.
  return p.x - r >= 0.0f && p.y - r >= 0.0f && p.x + r <= s.width() && p.y + r <= s.height();
}

}  // namespace

std::vector<std::string> checkLayout(Session& session, int level, const LevelAnalysis& analysis,
                                     const InkDistances& ink) {
  std::vector<std::string> faults;
  session.startLevel(level);
  halvoria& app = session.game();
  // Copied, because the menu test below restarts the level.
  const std::vector<button> tones = app.tones;
  const int m = session.m();
  const float toneR = app.buttonTexture.getWidth() * 0.5f;
  const float dotR = app.goalTexture.getWidth() * 0.5f;
  const float margin = 2.0f * m;
  const float square = 50.0f * m;  // half the side of the square a touch fires a tone in

  for (size_t i = 0; i < tones.size(); ++i) {
    const tk::Vec3f& p = tones[i].drawPos;
    const std::string name = "tone " + std::to_string(i) + " at " + at(p);
    if (!onScreen(p, toneR, session)) faults.push_back(name + " is not wholly on screen");
    if (ink.distance(p.x, p.y) < toneR + margin) faults.push_back(name + " touches the screen's words");
    for (size_t k = i + 1; k < tones.size(); ++k) {
      const tk::Vec3f& q = tones[k].drawPos;
      if (p.x == q.x && p.y == q.y) continue;  // one spot, one tap: tones meant to fire together
      // Squares with half-side `square` overlap when their centres are within twice that on both
      // axes.
      if (std::fabs(p.x - q.x) <= 2.0f * square && std::fabs(p.y - q.y) <= 2.0f * square) {
        faults.push_back(name + " and tone " + std::to_string(k) + " have overlapping tap squares");
      }
    }
  }

  const DotPath& path = analysis.path();
  for (size_t j = 0; !path.at.empty() && j < path.at[0].size(); ++j) {
    const std::string name = "dot " + std::to_string(j);
    bool offScreen = false, overWords = false;
    std::vector<bool> overTone(tones.size(), false), overDot(path.at[0].size(), false);
    // Each fault kind is reported once per dot, or once per dot and tone or dot pair, at the first
    // frame it occurs.
    for (const auto& frame : path.at) {
      const tk::Vec3f& p = frame[j];
      if (!offScreen && !onScreen(p, dotR, session)) {
        offScreen = true;
        faults.push_back(name + " leaves the screen at " + at(p));
      }
      if (!overWords && ink.distance(p.x, p.y) < dotR + margin) {
        overWords = true;
        faults.push_back(name + " runs over the screen's words at " + at(p));
      }
      for (size_t i = 0; i < tones.size(); ++i) {
        const tk::Vec3f& t = tones[i].drawPos;
        if (!overTone[i] && tk::distance(p.x, p.y, t.x, t.y) < toneR + dotR + margin) {
          overTone[i] = true;
          faults.push_back(name + " runs over tone " + std::to_string(i) + " at " + at(p));
        }
      }
      for (size_t k = j + 1; k < frame.size(); ++k) {
        if (!overDot[k] && tk::distance(p.x, p.y, frame[k].x, frame[k].y) < 2.0f * dotR + margin) {
          overDot[k] = true;
          faults.push_back(name + " runs into dot " + std::to_string(k) + " at " + at(p));
        }
      }
    }
  }

  if (level >= firstTutorialLevel && level <= lastPlayLevel) {
    for (size_t i = 0; i < tones.size(); ++i) {
      session.startLevel(level);
      const tk::Vec3f& p = tones[i].drawPos;
      session.tap(p.x + square, p.y - square);  // the square's corner nearest the menu corner
      // The fault is read from the game requesting a jump to the level select.
      if (app.jumpToLevel && app.targetLevel == levelSelectLevel) {
        faults.push_back("tone " + std::to_string(i) + "'s tap square reaches into the menu corner");
      }
    }
    // Restarts the level after the last tap, leaving it as loaded.
    session.startLevel(level);
  }
  return faults;
}
