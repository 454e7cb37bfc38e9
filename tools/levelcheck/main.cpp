// The level checker: proves on every device class that every level can be won by a person's taps
// and stands where it should, and writes what it found for the level designers:
//   levels-DEVICE.tsv          a row per level: tones, dots, motion, the narrowest tap window, the
//                              time from the first tap to the win, the taps, and any fault
//   playthrough-DEVICE.script  the whole game played by those taps, for the binary's --script
//   level-curve.md             the narrowest window by level and class (with --device all, which
//                              checks the classes side by side, a process each)
// It exits with 1 when a level has a fault.
//
// Usage: halvoria-levelcheck [--device NAME|all] [--data DIR] [--out DIR] [--quick | --curve]
// --quick looks at the levels alone: no whole game, and the tutorials' words in English only.
// --curve checks nothing: it writes level-curve.md from the classes' tables already in DIR, as
// --device all does after checking them (so each class can be checked on its own, side by side).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levelcheck/Analysis.h"
#include "tools/levelcheck/Layout.h"
#include "tools/levelcheck/Players.h"
#include "tools/levelcheck/Playthrough.h"
#include "tools/levelcheck/Session.h"

namespace {

const int narrowestAllowed = 6;         // a person's timing at 60 frames per second
const int firstLevelNotWonGreedily = 16;  // from here on, tapping everything greedily must not win
const int slowerTutorial = 3, fasterTutorial = 4;
const int titleTapFrames = 2400;      // six turns of the title's own tone
const int titleTapWinsAllowed = 57;    // percent of single taps on the title that must win
const char* const languages[] = {"es", "fr", "it", "de", "ko", "ja", "zh"};

struct Row {
  int level = 0;
  int tones = 0, dots = 0, movingDots = 0;
  Schedule schedule;
  std::vector<ToneGroup> groups;
  PlayerFigures players;
  LevelMeasures measures;
  std::vector<int> types;  // of the tones, in order
  std::vector<std::string> faults;
};

std::string percent(int wins, int tries) {
  std::ostringstream out;
  out << wins * 100.0 / tries;
  return out.str();
}

std::string framesOrDash(int f) { return f < 0 ? "-" : std::to_string(f); }

std::string typesText(const std::vector<int>& types) {
  std::string s;
  for (int t : types) s += (s.empty() ? "" : " ") + std::to_string(t);
  return s;
}

std::string playersText(const PlayerFigures& p) {
  return percent(p.masherWins, masherTries) + "\t" + framesOrDash(p.masherMedian) + "\t" +
         std::to_string(p.togetherFrames) + "\t" + framesOrDash(p.greedyWin) + "\t" +
         percent(p.skilledWins, skilledTries);
}

std::string windowText(const Schedule& s) {
  if (!s.found) return "-";
  return s.anyTime() ? "any" : std::to_string(s.narrowest());
}

std::string tapsText(const Row& r) {
  std::ostringstream out;
  for (const Tap& t : r.schedule.taps) {
    if (out.tellp() > 0) out << " ";
    out << "t" << r.groups[t.group].tones[0] << "@" << t.frame << "[" << t.windowFirst << "-" << t.windowLast << "]";
  }
  return out.str();
}

std::string join(const std::vector<std::string>& v, const char* sep) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : sep) + x;
  return s;
}

// A play level asks for thought: tapping every tone together never wins it, in any frame of its
// first minute, nor (from level 16) tapping them again as soon as they are re-armed, nor any tap;
// the masher wins at most 50 % of its tries on levels 6 to 15, 20 % on 16 to 30 and 5 % from 31
// on; and the timing stays humane: the skilled player wins at least 85 % on 6 to 30, 60 % after.
// A share within half a point of its bound (one try in 200) fails too: a change in the players'
// draws must not be able to carry a level over its bound, so the bound the checker holds is the
// bound less that margin (the designer keeps two points).
void judgePlayers(Row& row) {
  if (row.level <= tutorialLevels || row.level > lastPlayLevel) return;
  const PlayerFigures& p = row.players;
  const int masherMost = row.level <= 15 ? 50 : row.level <= 30 ? 20 : 5;
  if (p.masherWins * 200 >= (2 * masherMost - 1) * masherTries) {
    row.faults.push_back("the masher wins " + percent(p.masherWins, masherTries) + " % of its tries, within half a point of " +
                         std::to_string(masherMost) + " % or over");
  }
  const int skilledLeast = row.level <= 30 ? 85 : 60;
  if (p.skilledWins * 200 <= (2 * skilledLeast + 1) * skilledTries) {
    row.faults.push_back("the skilled player wins only " + percent(p.skilledWins, skilledTries) + " % of its tries, within half a point of " +
                         std::to_string(skilledLeast) + " % or under");
  }
  if (p.togetherFrames > 0) {
    row.faults.push_back("won by tapping every tone together in " + std::to_string(p.togetherFrames) +
                         " frames of the first minute, from frame " + std::to_string(p.togetherFirst));
  }
  if (row.level >= firstLevelNotWonGreedily && p.greedyWin >= 0) {
    row.faults.push_back("won in frame " + std::to_string(p.greedyWin) +
                         " by tapping every tone again as soon as it is re-armed");
  }
  if (row.schedule.found && row.schedule.anyTime()) row.faults.push_back("won by any tap");
}

void judge(Row& row, const LevelAnalysis& a, bool answer) {
  const Schedule& s = row.schedule;
  if (a.path().at.empty() || a.path().at[0].empty()) row.faults.push_back("no dot");
  if (a.path().wonWithoutTapAt >= 0) {
    row.faults.push_back("won without a tap in frame " + std::to_string(a.path().wonWithoutTapAt));
  }
  if (!s.found) {
    row.faults.push_back(answer ? "the answer cannot be given" : "cannot be won");
    return;
  }
  if (!s.anyTime() && s.narrowest() < narrowestAllowed) {
    row.faults.push_back("narrowest window " + std::to_string(s.narrowest()) + " frames");
  }
  // The last tutorial teaches that bursts must touch the dot at the same time: its tones tapped
  // together, at any moment, must not win there.
  if (row.level == tutorialLevels && !answer && row.players.togetherFrames > 0) {
    row.faults.push_back("its tones tapped together win from frame " + std::to_string(row.players.togetherFirst));
  }
  judgePlayers(row);
  for (const std::string& f : a.prove()) row.faults.push_back(f);
}

// Colour tells a tone's speed, so a level shows two tones of one type only where the same speed is
// the point: their rings must reach the dots at once from as far away, so the best schedule taps them
// in one frame (as two tones on the mirror line of two dots, as far from both). Two tones of one
// type tapped at different moments ask the player to tell them apart by place alone.
void judgeTypes(Row& row) {
  if (row.level > lastPlayLevel || !row.schedule.found) return;
  std::map<int, int> frameOfTone;
  for (const Tap& t : row.schedule.taps) {
    for (int tone : row.groups[t.group].tones) frameOfTone[tone] = t.frame;
  }
  for (size_t i = 0; i < row.types.size(); ++i) {
    for (size_t j = i + 1; j < row.types.size(); ++j) {
      const int a = static_cast<int>(i), b = static_cast<int>(j);
      if (row.types[i] != row.types[j] || !frameOfTone.count(a) || !frameOfTone.count(b)) continue;
      if (frameOfTone[a] != frameOfTone[b]) {
        row.faults.push_back("tones " + std::to_string(a) + " and " + std::to_string(b) + " are of one type (" +
                             std::to_string(row.types[i]) + ") but tapped at different moments");
      }
    }
  }
}

// The tutorials on the speeds of tones show the difference: two tones of different speeds.
void judgeTutorial(Row& row, const std::vector<button>& tones) {
  if (row.level != slowerTutorial && row.level != fasterTutorial) return;
  for (const button& t : tones) {
    if (t.speed != tones[0].speed) return;
  }
  row.faults.push_back("shows no second speed of tone");
}

Row analyse(Session& session, int level, int onlyTone, const InkDistances& ink) {
  LevelAnalysis a(session, level, onlyTone);
  Row row;
  row.level = level;
  row.tones = static_cast<int>(session.game().tones.size());
  row.dots = a.path().at.empty() ? 0 : static_cast<int>(a.path().at[0].size());
  row.movingDots = a.path().movingDots;
  row.schedule = a.best();
  row.groups = a.groups();
  row.players = playPlayers(a, level);
  row.measures = measureLevel(a);
  for (const button& t : session.game().tones) row.types.push_back(t.type);
  judge(row, a, onlyTone >= 0);
  judgeTutorial(row, session.game().tones);
  if (onlyTone < 0) judgeTypes(row);
  if (onlyTone <= 0) {
    for (const std::string& f : checkLayout(session, level, a, ink)) row.faults.push_back(f);
  }
  return row;
}

// The words of every screen a level's items must stay clear of, in every language.
std::map<int, Ink> screenWords(const Device& device, const std::string& data, Session& english, bool quick) {
  std::map<int, Ink> words;
  for (int level = titleLevel; level <= lastPlayLevel; ++level) words[level].add(english, level);
  if (quick) return words;
  for (const char* language : languages) {
    Session s(device, data, language);
    if (!s.ok()) continue;
    for (int level = firstTutorialLevel; level <= tutorialLevels; ++level) words[level].add(s, level);
  }
  return words;
}

// The tone types of levels 61 to 100: how many tones, how many of the two commonest types, and
// the levels that repeat a type.
struct LateTypes {
  int tones = 0, twoCommonest = 0;
  std::vector<int> repeats;
};

LateTypes lateTypes(const std::vector<Row>& rows) {
  LateTypes out;
  std::map<int, int> count;
  for (const Row& r : rows) {
    if (r.level < 61 || r.level > lastPlayLevel) continue;
    std::map<int, int> here;
    for (int t : r.types) {
      ++count[t];
      ++out.tones;
      if (++here[t] == 2) out.repeats.push_back(r.level);
    }
  }
  std::vector<int> counts;
  for (const auto& c : count) counts.push_back(c.second);
  std::sort(counts.rbegin(), counts.rend());
  for (size_t i = 0; i < counts.size() && i < 2; ++i) out.twoCommonest += counts[i];
  out.repeats.erase(std::unique(out.repeats.begin(), out.repeats.end()), out.repeats.end());
  return out;
}

// Colour tells a tone's speed: no two types make more than 40 % of the late levels' tones.
std::vector<std::string> checkLateTypes(const std::vector<Row>& rows) {
  const LateTypes t = lateTypes(rows);
  if (t.twoCommonest * 100 <= 40 * t.tones) return {};
  return {"two tone types make " + std::to_string(t.twoCommonest) + " of the " + std::to_string(t.tones) +
          " tones of levels 61 to 100"};
}

const int curveRanges[][2] = {{6, 15}, {16, 30}, {31, 45}, {46, 60}, {61, 80}, {81, 100}};

int median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The measures of what must be worked out that rise through the game: how many tones (speeds and
// places to read), dots (every ring on every dot: more distances to match at once), moving dots (a
// moment to wait for) and tap moments of the best schedule (an order of taps to find). The median of
// each over a range of levels never falls below the range before it, on every class; nor does the
// mean of the tones and of the tap moments over the range's play levels outside the breathers (every
// level ending in 4): a median holds while most of a range's levels ask less than before, a mean
// does not.
struct CurveMeasure {
  const char* name;
  int (*of)(const Row&);
  bool meanHeld;  // its mean over the play levels outside the breathers never falls either
};

int tonesOf(const Row& r) { return r.tones; }
int momentsOf(const Row& r) { return r.measures.moments; }

const CurveMeasure curveMeasures[] = {
    {"tones", tonesOf, true},
    {"dots", [](const Row& r) { return r.dots; }, false},
    {"moving dots", [](const Row& r) { return r.movingDots; }, false},
    {"tap moments", momentsOf, true},
};

// A breather: an idea in an easy setting, which the means of a range leave out.
bool isBreather(int level) { return level >= 14 && level % 10 == 4; }

// The sum and the count of a measure over a range's play levels outside the breathers.
struct MeanOf {
  int sum = 0, count = 0;
  bool below(const MeanOf& other) const { return sum * other.count < other.sum * count; }
  std::string text() const {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << (count ? static_cast<double>(sum) / count : 0.0);
    return out.str();
  }
};

// The median of a measure over every level of a range.
int medianOver(const std::vector<Row>& rows, const int range[2], int (*of)(const Row&)) {
  std::vector<int> v;
  for (const Row& r : rows) {
    if (r.level >= range[0] && r.level <= range[1]) v.push_back(of(r));
  }
  return median(v);
}

MeanOf meanOver(const std::vector<Row>& rows, const int range[2], int (*of)(const Row&)) {
  MeanOf m;
  for (const Row& r : rows) {
    if (r.level < range[0] || r.level > range[1] || isBreather(r.level)) continue;
    m.sum += of(r);
    ++m.count;
  }
  return m;
}

std::string fallText(const char* what, const char* name, const std::string& here, const int range[2],
                     const std::string& before) {
  return std::string("the ") + what + " of " + name + " falls to " + here + " on levels " + std::to_string(range[0]) +
         " to " + std::to_string(range[1]) + ", from " + before + " before them";
}

std::vector<std::string> checkRisingMeasures(const std::vector<Row>& rows) {
  std::vector<std::string> faults;
  for (const CurveMeasure& m : curveMeasures) {
    int before = -1;
    MeanOf meanBefore;
    for (const auto& range : curveRanges) {
      const int here = medianOver(rows, range, m.of);
      if (here < before) {
        faults.push_back(fallText("median", m.name, std::to_string(here), range, std::to_string(before)));
      }
      before = here;
      const MeanOf mean = meanOver(rows, range, m.of);
      if (m.meanHeld && mean.below(meanBefore)) {
        faults.push_back(fallText("mean", m.name, mean.text(), range, meanBefore.text()));
      }
      meanBefore = mean;
    }
  }
  return faults;
}

// Single taps on the title after one way onto it.
struct TitleEntry {
  std::string after;
  TitleTaps taps;
  std::vector<std::string> faults;
};

// Plays a sample of the single taps from a first launch through the game; a line per tap whose
// outcome differs from the figures'.
std::vector<std::string> proveTitleTaps(Session& session, const TitleTaps& taps) {
  std::vector<std::string> faults;
  halvoria& app = session.game();
  for (int s = 1; s <= static_cast<int>(taps.winFrame.size()); s += 97) {
    const int expected = taps.winFrame[s - 1];
    session.firstLaunch();
    while (app.gameState != gamePlaying) session.update();  // frame 0
    int won = -1;
    const float x = app.tones[0].drawPos.x, y = app.tones[0].drawPos.y;
    for (int f = 1; f < LevelAnalysis::frames && won < 0 && (expected < 0 || f <= expected); ++f) {
      if (f == s) session.tap(x, y);
      session.update();
      if (app.gameState != gamePlaying) won = f;
    }
    if (won != expected) {
      faults.push_back("a first launch tapped in frame " + std::to_string(s) + " is won in frame " +
                       std::to_string(won) + ", the checker expected " + std::to_string(expected));
    }
  }
  return faults;
}

// The title's tones alone, one analysis each, and the tones one tap on tone 0 fires.
std::vector<TitleEntry> titleTaps(Session& session, const std::vector<std::pair<std::string, TitleFirings>>& ways) {
  std::vector<std::unique_ptr<LevelAnalysis>> alone;
  std::vector<const LevelAnalysis*> perTone;
  session.startLevel(titleLevel);
  const std::vector<button> tones = session.game().tones;
  std::vector<int> underTap;
  for (size_t i = 0; i < tones.size(); ++i) {
    alone.push_back(std::make_unique<LevelAnalysis>(session, titleLevel, static_cast<int>(i)));
    perTone.push_back(alone.back().get());
    if (tones[i].drawPos.x == tones[0].drawPos.x && tones[i].drawPos.y == tones[0].drawPos.y) underTap.push_back(i);
  }
  std::vector<TitleEntry> entries;
  for (const auto& way : ways) {
    TitleEntry e;
    e.after = way.first;
    const std::vector<int>& fired = way.second.frames;
    if (!way.second.idleAtStart) e.faults.push_back("after " + way.first + " the title's tone fires before play");
    if (fired.size() < 2) {
      e.faults.push_back("after " + way.first + " the title's tone does not fire by itself every while");
    } else {
      e.taps = playTitleTaps(perTone, underTap, TitleClock{fired[0], fired[1] - fired[0]}, titleTapFrames);
      if (e.taps.wins * 100 < titleTapWinsAllowed * e.taps.taps) {
        e.faults.push_back("after " + way.first + " one tap on the title wins from " + std::to_string(e.taps.wins) +
                           " of " + std::to_string(e.taps.taps) + " frames");
      }
    }
    if (entries.empty()) {
      for (const std::string& f : proveTitleTaps(session, e.taps)) e.faults.push_back(f);
    }
    entries.push_back(e);
  }
  return entries;
}

struct DeviceResult {
  std::vector<Row> rows;
  std::vector<TitleEntry> title;
  int faults = 0;
};

DeviceResult checkDevice(const Device& device, const std::string& data, const std::string& out, bool quick) {
  DeviceResult result;
  Session session(device, data);
  if (!session.ok()) {
    std::cerr << device.name << ": no offscreen surface\n";
    result.faults = 1;
    return result;
  }
  const std::map<int, Ink> words = screenWords(device, data, session, quick);
  const Ink none;
  InkDistances ink;
  std::map<int, LevelPlan> plans;
  for (int level = titleLevel; level < levelCount; ++level) {
    const auto w = words.find(level);
    ink.measure(w == words.end() ? none : w->second);
    if (level == ratePromptLevel) {
      for (int answer : {0, 1}) {
        Row row = analyse(session, level, answer, ink);
        plans[answer == 0 ? yesPlan : noPlan] = {row.groups, row.schedule};
        result.rows.push_back(row);
      }
      continue;
    }
    Row row = analyse(session, level, -1, ink);
    plans[level] = {row.groups, row.schedule};
    result.rows.push_back(row);
  }

  Playthrough game;
  if (!quick) {
    Session fresh(device, data);
    game = playThrough(fresh, plans);
    Session left(device, data);
    TitleFirings firstLaunch;
    for (const std::string& f : checkUntouchedTitle(left, firstLaunch)) game.faults.push_back(f);
    result.title = titleTaps(session, {{"a first launch", firstLaunch}, {"the thank-you screen", game.titleAgain}});
    for (const TitleEntry& e : result.title) {
      for (const std::string& f : e.faults) game.faults.push_back(f);
    }
  }
  for (const std::string& f : checkLateTypes(result.rows)) game.faults.push_back(f);
  for (const std::string& f : checkRisingMeasures(result.rows)) game.faults.push_back(f);
  const std::vector<std::string>& gameFaults = game.faults;

  std::ofstream tsv(out + "/levels-" + device.name + ".tsv");
  tsv << "level\ttones\tdots\tmoving dots\tnarrowest window\tfirst tap to win\ttaps\tmasher wins %\t"
         "masher median frames\ttogether winning frames\tgreedy win frame\tskilled wins %\ttap moments\t"
         "offset span\twin frames %\ttone types\tfaults\n";
  for (const Row& r : result.rows) {
    const Schedule& s = r.schedule;
    int firstTap = s.found && !s.taps.empty() ? s.taps[0].frame : 0;
    for (const Tap& t : s.taps) firstTap = std::min(firstTap, t.frame);
    tsv << r.level << "\t" << r.tones << "\t" << r.dots << "\t" << r.movingDots << "\t" << windowText(s) << "\t"
        << (s.found ? std::to_string(s.winFrame - firstTap) : "-") << "\t" << tapsText(r) << "\t"
        << playersText(r.players) << "\t" << r.measures.moments << "\t" << r.measures.offsetSpan << "\t"
        << r.measures.chances << "\t" << typesText(r.types) << "\t" << join(r.faults, "; ") << "\n";
    for (const std::string& f : r.faults) std::cerr << device.name << " level " << r.level << ": " << f << "\n";
    result.faults += static_cast<int>(r.faults.size());
  }
  if (!quick) {
    std::ofstream title(out + "/title-" + device.name + ".tsv");
    title << "after\twins\ttaps\n";
    for (const TitleEntry& e : result.title) title << e.after << "\t" << e.taps.wins << "\t" << e.taps.taps << "\n";
  }
  for (const TitleEntry& e : result.title) {
    std::cout << device.name << ": one tap on the title after " << e.after << " wins from " << e.taps.wins << " of "
              << e.taps.taps << " frames\n";
  }
  for (const std::string& f : gameFaults) std::cerr << device.name << " whole game: " << f << "\n";
  result.faults += static_cast<int>(gameFaults.size());
  if (!quick) std::ofstream(out + "/playthrough-" + device.name + ".script") << game.script;
  return result;
}

// One level's line of the curve, read back from a device class's table.
struct CurveRow {
  int level = 0;
  std::string label, tones, dots, moving, window, firstTapToWin;
  int value = -1;  // the narrowest window (the tap horizon for "any"); -1: not won
};

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

// The rows of levels-DEVICE.tsv that the curve shows, found by the names of their columns.
std::vector<CurveRow> readCurveRows(const std::string& tsvFile) {
  std::ifstream in(tsvFile);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = splitTabs(line);
  auto column = [&](const std::vector<std::string>& fields, const char* name) {
    const auto at = std::find(header.begin(), header.end(), name);
    const auto i = static_cast<std::size_t>(at - header.begin());
    return i < fields.size() ? fields[i] : std::string();
  };
  std::vector<CurveRow> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = splitTabs(line);
    CurveRow r;
    r.level = std::atoi(column(f, "level").c_str());
    r.label = column(f, "level");
    // The rating prompt is looked at once per answer: tone 0 says yes.
    if (r.level == ratePromptLevel) r.label += column(f, "taps").rfind("t0@", 0) == 0 ? " yes" : " no";
    r.tones = column(f, "tones");
    r.dots = column(f, "dots");
    r.moving = column(f, "moving dots");
    r.window = column(f, "narrowest window");
    r.firstTapToWin = column(f, "first tap to win");
    if (r.window == "any") r.value = LevelAnalysis::tapHorizon;
    else if (r.window != "-") r.value = std::atoi(r.window.c_str());
    rows.push_back(r);
  }
  return rows;
}

void writeTitleTable(std::ostream& md, const std::vector<std::pair<const Device*, DeviceResult>>& all) {
  md << "\n## One tap on the title\n\nOf the single taps on the title's tone in each of the first " << titleTapFrames
     << " frames of play, how many win.\n\n| after |";
  for (const auto& d : all) md << " " << d.first->name << " |";
  md << "\n|---|";
  for (size_t i = 0; i < all.size(); ++i) md << "---|";
  md << "\n";
  for (size_t e = 0; !all.empty() && e < all[0].second.title.size(); ++e) {
    md << "| " << all[0].second.title[e].after << " |";
    for (const auto& d : all) {
      const TitleTaps& t = d.second.title[e].taps;
      md << " " << t.wins << " of " << t.taps << " (" << (t.taps ? t.wins * 100 / t.taps : 0) << " %) |";
    }
    md << "\n";
  }
}

// The four players by range and class: the masher's best level, how many levels the together
// and greedy players win, and the skilled player's worst level.
void writePlayerTable(std::ostream& md, const std::vector<std::pair<const Device*, DeviceResult>>& all) {
  md << "\n## Four players\n\nThe masher (one random idle tone every 10–60 frames, " << masherTries
     << " tries of a minute), the together player (every tone at once, at each frame of the first minute), the "
        "greedy player (every tone in the first frame and again as soon as it is re-armed) and the skilled "
        "player (the schedule above, each tap off by a Gaussian error of 4 frames, "
     << skilledTries << " tries), by range: the masher's most wins, the levels the together and the greedy "
        "player win, the skilled player's least wins.\n\n| levels | class | masher most | together wins | greedy "
        "wins | skilled least |\n|---|---|---|---|---|---|\n";
  for (const auto& range : curveRanges) {
    for (const auto& d : all) {
      int masher = 0, together = 0, greedy = 0, skilled = skilledTries;
      for (const Row& r : d.second.rows) {
        if (r.level < range[0] || r.level > range[1]) continue;
        masher = std::max(masher, r.players.masherWins);
        together += r.players.togetherFrames > 0;
        greedy += r.players.greedyWin >= 0;
        skilled = std::min(skilled, r.players.skilledWins);
      }
      md << "| " << range[0] << "–" << range[1] << " | " << d.first->name << " | " << percent(masher, masherTries)
         << " % | " << together << " | " << greedy << " | " << percent(skilled, skilledTries) << " % |\n";
    }
  }
}

// By range and class: the medians of the measures of what must be worked out, the skilled
// player's median, and the levels that still break a player rule.
void writeMeasuresTable(std::ostream& md, const std::vector<std::pair<const Device*, DeviceResult>>& all) {
  md << "\n## What must be worked out\n\nMedians by range: tones, dots, moving dots, "
        "the distinct tap moments of the best schedule (an order to find), its span from first to last tap in "
        "frames (offsets to read), and the share of the first minute's frames in which every ring can lie on "
        "every dot (less: a rarer right moment); the means of the tones and of the tap moments over the play "
        "levels outside the breathers (every level ending in 4); and the skilled player's median wins. The checker "
        "fails when the median of tones, dots, moving dots or tap moments of a range falls below that of the range "
        "before it on any class, or the mean of its tones or of its tap moments does: those are what a player must "
        "read and order, and they rise from 6 to 100. The offset span and the win frames are shown but not held: a "
        "long span or a rare moment is as often a wait as a puzzle.\n\n| levels | class | tones | dots | moving | "
        "tap moments | offset span | win frames % | mean tones | mean tap moments | skilled median "
        "|\n|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& range : curveRanges) {
    for (const auto& d : all) {
      const std::vector<Row>& rows = d.second.rows;
      md << "| " << range[0] << "–" << range[1] << " | " << d.first->name << " |";
      for (const CurveMeasure& m : curveMeasures) md << " " << medianOver(rows, range, m.of) << " |";
      md << " " << medianOver(rows, range, [](const Row& r) { return r.measures.offsetSpan; }) << " | "
         << medianOver(rows, range, [](const Row& r) { return r.measures.chances; }) << " | "
         << meanOver(rows, range, tonesOf).text() << " | " << meanOver(rows, range, momentsOf).text() << " | "
         << percent(medianOver(rows, range, [](const Row& r) { return r.players.skilledWins; }), skilledTries)
         << " % |\n";
    }
  }
}

void writeTypesTable(std::ostream& md, const DeviceResult& any) {
  const LateTypes t = lateTypes(any.rows);
  md << "\n## Tone types of levels 61–100\n\n" << t.tones << " tones; the two commonest types make " << t.twoCommonest
     << " (" << (t.tones ? t.twoCommonest * 100 / t.tones : 0) << " %); " << t.repeats.size() << " levels repeat a type:";
  for (int l : t.repeats) md << " " << l;
  md << (t.repeats.empty() ? " none.\n" : ".\n");
}

// What the curve's tables need of a class's check, read back from its tables: the players, the
// measures and the tone types of every level, and the title's single taps.
DeviceResult readResult(const std::string& out, const Device& device) {
  DeviceResult result;
  std::ifstream in(out + "/levels-" + device.name + ".tsv");
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = splitTabs(line);
  while (std::getline(in, line)) {
    const std::vector<std::string> f = splitTabs(line);
    const auto cell = [&](const char* name) {
      const auto i = static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
      return i < f.size() ? f[i] : std::string();
    };
    const auto number = [&](const char* name) { return std::atof(cell(name).c_str()); };
    Row r;
    r.level = std::atoi(cell("level").c_str());
    r.tones = std::atoi(cell("tones").c_str());
    r.dots = std::atoi(cell("dots").c_str());
    r.movingDots = std::atoi(cell("moving dots").c_str());
    r.players.masherWins = static_cast<int>(std::lround(number("masher wins %") * masherTries / 100.0));
    r.players.togetherFrames = std::atoi(cell("together winning frames").c_str());
    r.players.greedyWin = cell("greedy win frame") == "-" ? -1 : std::atoi(cell("greedy win frame").c_str());
    r.players.skilledWins = static_cast<int>(std::lround(number("skilled wins %") * skilledTries / 100.0));
    r.measures.moments = std::atoi(cell("tap moments").c_str());
    r.measures.offsetSpan = std::atoi(cell("offset span").c_str());
    r.measures.chances = std::atoi(cell("win frames %").c_str());
    std::istringstream types(cell("tone types"));
    for (int t; types >> t;) r.types.push_back(t);
    result.rows.push_back(r);
  }
  std::ifstream title(out + "/title-" + device.name + ".tsv");
  std::getline(title, line);
  while (std::getline(title, line)) {
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() < 3) continue;
    TitleEntry e;
    e.after = f[0];
    e.taps.wins = std::atoi(f[1].c_str());
    e.taps.taps = std::atoi(f[2].c_str());
    result.title.push_back(e);
  }
  return result;
}

std::vector<std::pair<const Device*, DeviceResult>> readResults(const std::string& out,
                                                                  const std::vector<const Device*>& devices) {
  std::vector<std::pair<const Device*, DeviceResult>> results;
  for (const Device* d : devices) results.emplace_back(d, readResult(out, *d));
  return results;
}

// The curve: the narrowest window of every level by device class, and its median by range, read
// from the tables of the classes.
void writeCurve(const std::string& out, const std::vector<const Device*>& devices) {
  std::vector<std::vector<CurveRow>> all;
  for (const Device* d : devices) all.push_back(readCurveRows(out + "/levels-" + d->name + ".tsv"));
  std::ofstream md(out + "/level-curve.md");
  md << "# The level curve\n\nThe narrowest tap window of each level in frames at 60 per second (\"any\": every tap "
        "wins), by device class, as the level checker (`tools/levelcheck`) measured it. Made by "
        "`scripts/check-levels`; the plot `level-curve.png` shows the same.\n\n";
  md << "| levels |";
  for (const Device* d : devices) md << " " << d->name << " |";
  md << "\n|---|";
  for (size_t i = 0; i < devices.size(); ++i) md << "---|";
  md << "\n";
  for (const auto& range : curveRanges) {
    md << "| " << range[0] << "–" << range[1] << " |";
    for (const std::vector<CurveRow>& rows : all) {
      std::vector<int> w;
      for (const CurveRow& r : rows) {
        if (r.level >= range[0] && r.level <= range[1] && r.value >= 0) w.push_back(r.value);
      }
      std::sort(w.begin(), w.end());
      md << " median " << (w.empty() ? 0 : w[w.size() / 2]) << ", least " << (w.empty() ? 0 : w.front()) << " |";
    }
    md << "\n";
  }
  const std::vector<std::pair<const Device*, DeviceResult>> results = readResults(out, devices);
  writeTitleTable(md, results);
  writePlayerTable(md, results);
  writeMeasuresTable(md, results);
  writeTypesTable(md, results[0].second);
  md << "\n| level | tones | dots | moving |";
  for (const Device* d : devices) md << " " << d->name << " |";
  md << " first tap to win (" << devices[0]->name << ") |\n|---|---|---|---|";
  for (size_t i = 0; i < devices.size(); ++i) md << "---|";
  md << "---|\n";
  for (size_t i = 0; i < all[0].size(); ++i) {
    const CurveRow& r = all[0][i];
    md << "| " << r.label << " | " << r.tones << " | " << r.dots << " | " << r.moving << " |";
    for (const std::vector<CurveRow>& rows : all) md << " " << (i < rows.size() ? rows[i].window : "-") << " |";
    md << " " << r.firstTapToWin << " |\n";
  }
}

// Each device class is checked in a process of its own, side by side; the faults found, or -1 when
// a process could not be started or did not end normally.
int checkSideBySide(const std::vector<const Device*>& devices, const std::string& data, const std::string& out,
                    bool quick) {
  std::vector<pid_t> children;
  for (const Device* d : devices) {
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid == 0) {
      const int faults = checkDevice(*d, data, out, quick).faults;
      std::cout.flush();
      std::cerr.flush();
      _exit(std::min(faults, 100));
    }
    if (pid < 0) return -1;
    children.push_back(pid);
  }
  int faults = 0;
  for (const pid_t pid : children) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
      faults = -1;
    } else if (faults >= 0) {
      faults += WEXITSTATUS(status);
    }
  }
  return faults;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string deviceName = "all", data = HALVORIA_SOURCE_DATA, out = ".";
  bool quick = false, curveOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--device") {
      deviceName = argv[++i];
    } else if (i + 1 < argc && arg == "--data") {
      data = argv[++i];
    } else if (i + 1 < argc && arg == "--out") {
      out = argv[++i];
    } else if (arg == "--quick") {
      quick = true;
    } else if (arg == "--curve") {
      curveOnly = true;
    } else {
      std::cerr << "usage: halvoria-levelcheck [--device phone|phone-retina|tablet|tablet-retina|all] [--data DIR] "
                   "[--out DIR] [--quick | --curve]\n";
      return 2;
    }
  }
  std::vector<const Device*> chosen;
  for (const Device& d : devices()) {
    if (deviceName == "all" || deviceName == d.name) chosen.push_back(&d);
  }
  if (chosen.empty()) {
    std::cerr << "halvoria-levelcheck: no device named " << deviceName << "\n";
    return 2;
  }
  std::filesystem::create_directories(out);
  if (curveOnly) {
    writeCurve(out, chosen);
    return 0;
  }
  int faults = 0;
  if (chosen.size() == 1) {
    faults = checkDevice(*chosen[0], data, out, quick).faults;
  } else {
    faults = checkSideBySide(chosen, data, out, quick);
    if (faults < 0) {
      std::cerr << "halvoria-levelcheck: a device class's check did not end\n";
      return 1;
    }
    writeCurve(out, chosen);
  }
  std::cout << "halvoria-levelcheck: " << faults << (faults == 1 ? " fault" : " faults") << " on " << chosen.size()
            << (chosen.size() == 1 ? " device class" : " device classes") << "\n";
  return faults == 0 ? 0 : 1;
}
