// The level checker: proves on every device class that every level can be won by a person's taps
// and stands where it should, and writes what it found for the level designers:
//   levels-DEVICE.tsv          a row per level: tones, dots, motion, the narrowest tap window, the
//                              time from the first tap to the win, the taps, and any fault
//   playthrough-DEVICE.script  the whole game played by those taps, for the binary's --script
//   level-curve.md             the narrowest window by level and class (with --device all, which
//                              checks the classes side by side, a process each)
// It exits with 1 when a level has a fault.
//
// Usage: halvoria-levelcheck [--device NAME|all] [--data DIR] [--out DIR] [--quick]
// --quick looks at the levels alone: no whole game, and the tutorials' words in English only.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levelcheck/Analysis.h"
#include "tools/levelcheck/Layout.h"
#include "tools/levelcheck/Playthrough.h"
#include "tools/levelcheck/Session.h"

namespace {

const int narrowestAllowed = 6;         // a person's timing at 60 frames per second
const int firstLevelNotWonAtOnce = 16;  // from here on, tapping everything at once must not win
const char* const languages[] = {"es", "fr", "it", "de", "ko", "ja", "zh"};

struct Row {
  int level = 0;
  int tones = 0, dots = 0, movingDots = 0;
  Schedule schedule;
  std::vector<ToneGroup> groups;
  std::vector<std::string> faults;
};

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
  // The last tutorial teaches that bursts must touch the dot at the same time: tapping both tones
  // together must win there.
  if (row.level == tutorialLevels && !answer) {
    const int first = s.taps.empty() ? 1 : s.taps[0].frame;
    if (!a.wins(std::vector<int>(a.groups().size(), first))) {
      row.faults.push_back("its tones tapped together do not win");
    }
  }
  if (row.level >= firstLevelNotWonAtOnce && row.level <= lastPlayLevel &&
      a.wins(std::vector<int>(a.groups().size(), 1))) {
    row.faults.push_back("won by tapping every tone at once in the first frame");
  }
  for (const std::string& f : a.prove()) row.faults.push_back(f);
}

Row analyse(Session& session, int level, int onlyTone, const Ink& ink) {
  LevelAnalysis a(session, level, onlyTone);
  Row row;
  row.level = level;
  row.tones = static_cast<int>(session.game().tones.size());
  row.dots = a.path().at.empty() ? 0 : static_cast<int>(a.path().at[0].size());
  row.movingDots = a.path().movingDots;
  row.schedule = a.best();
  row.groups = a.groups();
  judge(row, a, onlyTone >= 0);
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

struct DeviceResult {
  std::vector<Row> rows;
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
  std::map<int, LevelPlan> plans;
  for (int level = titleLevel; level < levelCount; ++level) {
    const auto w = words.find(level);
    const Ink& ink = w == words.end() ? none : w->second;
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
    for (const std::string& f : checkUntouchedTitle(left)) game.faults.push_back(f);
  }
  const std::vector<std::string>& gameFaults = game.faults;

  std::ofstream tsv(out + "/levels-" + device.name + ".tsv");
  tsv << "level\ttones\tdots\tmoving dots\tnarrowest window\tfirst tap to win\ttaps\tfaults\n";
  for (const Row& r : result.rows) {
    const Schedule& s = r.schedule;
    int firstTap = s.found && !s.taps.empty() ? s.taps[0].frame : 0;
    for (const Tap& t : s.taps) firstTap = std::min(firstTap, t.frame);
    tsv << r.level << "\t" << r.tones << "\t" << r.dots << "\t" << r.movingDots << "\t" << windowText(s) << "\t"
        << (s.found ? std::to_string(s.winFrame - firstTap) : "-") << "\t" << tapsText(r) << "\t"
        << join(r.faults, "; ") << "\n";
    for (const std::string& f : r.faults) std::cerr << device.name << " level " << r.level << ": " << f << "\n";
    result.faults += static_cast<int>(r.faults.size());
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

// The curve: the narrowest window of every level by device class, and its median by range, read
// from the tables of the classes.
void writeCurve(const std::string& out, const std::vector<const Device*>& devices) {
  std::vector<std::vector<CurveRow>> all;
  for (const Device* d : devices) all.push_back(readCurveRows(out + "/levels-" + d->name + ".tsv"));
  std::ofstream md(out + "/level-curve.md");
  md << "# The level curve\n\nThe narrowest tap window of each level in frames at 60 per second (\"any\": every tap "
        "wins), by device class, as the level checker (`tools/levelcheck`) measured it. Made by "
        "`scripts/check-levels`; the plot `level-curve.png` shows the same.\n\n";
  const int ranges[][2] = {{6, 15}, {16, 30}, {31, 45}, {46, 60}, {61, 80}, {81, 100}};
  md << "| levels |";
  for (const Device* d : devices) md << " " << d->name << " |";
  md << "\n|---|";
  for (size_t i = 0; i < devices.size(); ++i) md << "---|";
  md << "\n";
  for (const auto& range : ranges) {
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
  bool quick = false;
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
    } else {
      std::cerr << "usage: halvoria-levelcheck [--device phone|phone-retina|tablet|tablet-retina|all] [--data DIR] "
                   "[--out DIR] [--quick]\n";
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
