#include "tools/levelcheck/Playthrough.h"

#include <sstream>

namespace {

struct Pending {
  long frame;
  float x, y;
};

}  // namespace

Playthrough playThrough(Session& session, const std::map<int, LevelPlan>& plans) {
  Playthrough result;
  halvoria& app = session.game();
  std::ostringstream script;
  script << "# A whole game from a first launch on " << session.device().name
         << ", made by the level checker.\n";
  std::vector<Pending> pending;
  bool playing = false;
  long expectedWin = -1;
  int prompts = 0;
  int titles = 0;
  const long limit = 200000;
  for (long n = 0; n < limit; ++n) {
    for (const Pending& p : pending) {
      if (p.frame != n) continue;
      session.tap(p.x, p.y);
      script << n << " down " << p.x << " " << p.y << "\n" << n + 1 << " up " << p.x << " " << p.y << "\n";
    }
    const int stateBefore = app.gameState;
    session.update();
    if (!playing && app.gameState == gamePlaying) {
      playing = true;
      // Frame 0 of a level is the first update that moves its dots: the one that ends the start
      // overlay, or the one after the fade-in.
      const bool fromOverlay = stateBefore == gameFirstIntro || stateBefore == gameIntro;
      const long start = fromOverlay ? n : n + 1;
      if (app.level == titleLevel && ++titles == 2) {
        result.frames = start + 60;
        for (long k = 0; k < untouchedTitleFrames; ++k) {
          session.update();
          if (app.gameState != gamePlaying || app.level != titleLevel) {
            result.faults.push_back("back on the title, the game left it untouched after " + std::to_string(k) +
                                    " frames");
            break;
          }
        }
        break;
      }
      int key = app.level;
      if (key == ratePromptLevel) key = prompts++ == 0 ? noPlan : yesPlan;
      const auto plan = plans.find(key);
      if (plan == plans.end() || !plan->second.schedule.found) {
        result.faults.push_back("no schedule for level " + std::to_string(app.level));
        break;
      }
      pending.clear();
      for (const Tap& tap : plan->second.schedule.taps) {
        const ToneGroup& g = plan->second.groups[tap.group];
        pending.push_back({start + tap.frame, g.x, g.y});
      }
      expectedWin = start + plan->second.schedule.winFrame;
    }
    if (playing && app.gameState != gamePlaying) {
      playing = false;
      if (n != expectedWin) {
        result.faults.push_back("level " + std::to_string(app.level) + " ended in frame " + std::to_string(n) +
                                ", the schedule said " + std::to_string(expectedWin));
        break;
      }
    }
  }
  if (result.frames == 0 && result.faults.empty()) result.faults.push_back("the game never came back to the title");
  script << "# frames " << result.frames << "\n";
  result.script = script.str();
  return result;
}

std::vector<std::string> checkUntouchedTitle(Session& session) {
  halvoria& app = session.game();
  for (long n = 0; n < untouchedTitleFrames + 51; ++n) {
    session.update();
    if (app.level != titleLevel || app.gameState == gameWon) {
      return {"a first launch left alone leaves the title after " + std::to_string(n) + " frames"};
    }
  }
  return {};
}
