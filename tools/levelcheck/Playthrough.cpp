/*
 * Plays the whole game through the game's own update and touch handlers by following each level's
 * planned taps, and records those taps as a frame-ordered script for the binary. playThrough
 * schedules a level's taps when it enters play and checks that the level ends in exactly the frame
 * its schedule predicts. It stops the second time the title starts playing, then watches it
 * untouched. FiringWatch is shared with checkUntouchedTitle: it turns the title tone's idle state,
 * sampled after each update, into the list of frames in which the tone fires.
 */
#include "tools/levelcheck/Playthrough.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace {

// Watches the title's own tone across updates and notes the frames it fires in.
struct FiringWatch {
  TitleFirings& out;
  bool wasIdle = true;
  // Call once after each update, with `frame` counted from the title's frame 0 of play. A firing
  // is an idle-to-busy change of tone 0. Frames below 0 only update wasIdle and are never
  // recorded.
  void after(const halvoria& app, int frame) {
    if (app.tones.empty()) return;
    const bool idle = app.tones[0].state == toneIdle;
    // At frame 0, wasIdle still holds the state before this update, so idleAtStart says whether
    // the tone was idle on entering play.
    if (frame == 0) out.idleAtStart = wasIdle;
    if (wasIdle && !idle && frame >= 0) out.frames.push_back(frame);
    wasIdle = idle;
  }
};

struct Pending {
  long frame;
  float x, y;
  // Each tap gets its group index as its finger, so two taps in one frame carry different finger
  // numbers in the script.
  int finger;  // taps in one frame are fingers of their own
};

}  // namespace

Playthrough playThrough(Session& session, const std::map<int, LevelPlan>& plans) {
  Playthrough result;
  halvoria& app = session.game();
  std::ostringstream script;
  script << "# A whole game from a first launch on " << session.device().name
         << ", made by the level checker.\n";
  std::vector<Pending> pending;
  std::vector<std::pair<long, std::string>> events;  // the script's lines by frame
  bool playing = false;
  long expectedWin = -1;
  int prompts = 0;
  int titles = 0;
  const long limit = 200000;
  for (long n = 0; n < limit; ++n) {
    // Taps are delivered before the update of their frame. The script writes the finger down in
    // that frame and up in the next.
    for (const Pending& p : pending) {
      if (p.frame != n) continue;
      session.tap(p.x, p.y);
      std::ostringstream down, up;
      down << n << " down " << p.x << " " << p.y << " " << p.finger << "\n";
      up << n + 1 << " up " << p.x << " " << p.y << " " << p.finger << "\n";
      events.emplace_back(n, down.str());
      events.emplace_back(n + 1, up.str());
    }
    const int stateBefore = app.gameState;
    session.update();
    if (!playing && app.gameState == gamePlaying) {
      playing = true;
      // Frame 0 of a level is the first update that moves its dots: the one that ends the start
      // overlay, or the one after the fade-in.
      const bool fromOverlay = stateBefore == gameFirstIntro || stateBefore == gameIntro;
      // Example: an overlay ending at n = 40 makes 40 frame 0. A fade-in reaching play at n = 40
      // makes 41 frame 0.
      const long start = fromOverlay ? n : n + 1;
      // The first title is the first launch. The second is the return after the thank-you screen,
      // where the run ends.
      if (app.level == titleLevel && ++titles == 2) {
        result.frames = start + 60;
        FiringWatch watch{result.titleAgain, app.tones.empty() || app.tones[0].state == toneIdle};
        for (long k = 0; k < untouchedTitleFrames; ++k) {
          session.update();
          watch.after(app, static_cast<int>(k));
          if (app.gameState != gamePlaying || app.level != titleLevel) {
            result.faults.push_back("back on the title, the game left it untouched after " + std::to_string(k) +
                                    " frames");
            break;
          }
        }
        break;
      }
      int key = app.level;
      // The rating prompt is answered "no" the first time it appears and "yes" every later time.
      if (key == ratePromptLevel) key = prompts++ == 0 ? noPlan : yesPlan;
      const auto plan = plans.find(key);
      if (plan == plans.end() || !plan->second.schedule.found) {
        result.faults.push_back("no schedule for level " + std::to_string(app.level));
        break;
      }
      // Taps of the previous level still pending are dropped, so they cannot land on this one.
      pending.clear();
      for (const Tap& tap : plan->second.schedule.taps) {
        const ToneGroup& g = plan->second.groups[tap.group];
        pending.push_back({start + tap.frame, g.x, g.y, tap.group});
      }
      expectedWin = start + plan->second.schedule.winFrame;
    }
    if (playing && app.gameState != gamePlaying) {
      playing = false;
      // A level that ends early or late stops the run: the later schedules would be offset from
      // the game.
      if (n != expectedWin) {
        result.faults.push_back("level " + std::to_string(app.level) + " ended in frame " + std::to_string(n) +
                                ", the schedule said " + std::to_string(expectedWin));
        break;
      }
    }
  }
  // frames stays 0 unless the title was reached a second time.
  if (result.frames == 0 && result.faults.empty()) result.faults.push_back("the game never came back to the title");
  // The binary reads a script in frame order.
  std::stable_sort(events.begin(), events.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& e : events) script << e.second;
  script << "# frames " << result.frames << "\n";
  result.script = script.str();
  return result;
}

std::vector<std::string> checkUntouchedTitle(Session& session, TitleFirings& firings) {
  halvoria& app = session.game();
  FiringWatch watch{firings};
  long start = -1;
  // The 51 extra frames allow for the start overlay before play begins. The firing frames are
  // counted from the first frame in play.
  for (long n = 0; n < untouchedTitleFrames + 51; ++n) {
    session.update();
    if (start < 0 && app.gameState == gamePlaying) start = n;
    if (start >= 0) watch.after(app, static_cast<int>(n - start));
    if (app.level != titleLevel || app.gameState == gameWon) {
      return {"a first launch left alone leaves the title after " + std::to_string(n) + " frames"};
    }
  }
  return {};
}
