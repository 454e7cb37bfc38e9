// The shipped play levels take turns by family, as their comments name them
// (<!-- 26, turning pair: ... -->), and a family's first level gives the player more room than the
// levels beside it, by the level checker's committed tables (which the level set test keeps true).
// Still pairs close together in the level order have their mirror lines lying different ways, and no
// two levels within ten of each other look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int firstPlayLevel = 6, lastPlayLevel = 100;

std::string sourceDir() {
  const char* dir = std::getenv("HALVORIA_SOURCE_DIR");
  return dir ? dir : ".";
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// level: the family its comment names.
std::map<int, std::string> families() {
  std::istringstream lines(readFile(sourceDir() + "/data/xml/levels.xml"));
  std::map<int, std::string> family;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find("<!-- ");
    if (open == std::string::npos) continue;
    std::istringstream comment(line.substr(open + 5));
    int level = 0;
    char comma = 0;
    std::string name;
    // The title, the tutorials and the special screens name no family: "<!-- 1: ..."
    if (!(comment >> level >> comma) || comma != ',' || !std::getline(comment >> std::ws, name, ':')) continue;
    family[level] = name;
  }
  return family;
}

// level: its narrowest window on one device class; "any" and "-" are left out.
std::map<int, int> windows(const std::string& device) {
  std::ifstream in(sourceDir() + "/docs/levels/levels-" + device + ".tsv");
  if (!in) ADD_FAILURE() << "no level table for " << device;
  std::map<int, int> window;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (cells.size() > 4 && cells[4] != "any" && cells[4] != "-") window[std::stoi(cells[0])] = std::stoi(cells[4]);
  }
  return window;
}

struct Point {
  double x, y;
};

// A level's buttons as the file holds them: each one's attributes by name.
using Attributes = std::map<std::string, std::string>;

std::map<int, std::vector<Attributes>> buttons() {
  const std::string text = readFile(sourceDir() + "/data/xml/levels.xml");
  std::map<int, std::vector<Attributes>> out;
  int level = -1;
  for (std::size_t at = text.find("<level>"); at != std::string::npos;) {
    const std::size_t next = text.find("<level>", at + 1);
    ++level;
    for (std::size_t b = text.find("<button ", at); b < next && b != std::string::npos; b = text.find("<button ", b + 1)) {
      Attributes a;
      std::istringstream in(text.substr(b + 8, text.find("/>", b) - b - 8));
      for (std::string pair; std::getline(in >> std::ws, pair, '"');) {
        std::string value;
        std::getline(in, value, '"');
        if (!pair.empty() && pair.back() == '=') a[pair.substr(0, pair.size() - 1)] = value;
      }
      out[level].push_back(a);
    }
    at = next;
  }
  return out;
}

// level: the homes of its white dots (its type-0 buttons) in design points (480 by 320).
std::map<int, std::vector<Point>> dotHomes() {
  std::map<int, std::vector<Point>> homes;
  for (const auto& [level, items] : buttons()) {
    for (const Attributes& a : items) {
      if (a.count("type") && a.at("type") == "0")
        homes[level].push_back({480.0 * std::stod(a.at("x")), 320.0 * std::stod(a.at("y"))});
    }
  }
  return homes;
}

// The way the mirror line of two dots lies: level, upright, or slanting down or up to the right.
std::string mirrorWay(const Point& a, const Point& b) {
  const double pi = std::acos(-1.0);
  const double angle = std::fmod(std::atan2(b.y - a.y, b.x - a.x) * 180.0 / pi + 90.0 + 360.0, 180.0);
  if (angle <= 5 || angle >= 175) return "level";
  if (std::abs(angle - 90) <= 5) return "upright";
  return angle < 90 ? "slanting down" : "slanting up";
}

bool isBreather(int level) { return level % 10 == 4; }

using Families = std::map<int, std::string>;

// Each check returns what breaks its rule over the levels first to last.
std::vector<std::string> longestRun(const Families& f, int first, int last, int most) {
  std::vector<std::string> faults;
  int run = 0;
  for (int n = first; n <= last; ++n) {
    run = n > first && f.at(n) == f.at(n - 1) ? run + 1 : 1;
    if (run > most) faults.push_back(f.at(n) + " up to level " + std::to_string(n));
  }
  return faults;
}

std::vector<std::string> mostOfOne(const Families& f, int first, int last, int most) {
  std::map<std::string, int> count;
  for (int n = first; n <= last; ++n) ++count[f.at(n)];
  std::vector<std::string> faults;
  for (const auto& [name, k] : count) {
    if (k > most) faults.push_back(name + ": " + std::to_string(k) + " levels");
  }
  return faults;
}

// Every family of the levels after `last` is met from `first` to `last`.
std::vector<std::string> metBy(const Families& f, int first, int last, int) {
  std::set<std::string> met;
  for (int n = first; n <= last; ++n) met.insert(f.at(n));
  std::vector<std::string> faults;
  for (int n = last + 1; n <= lastPlayLevel; ++n) {
    if (!met.count(f.at(n))) faults.push_back(f.at(n) + " first at level " + std::to_string(n));
    met.insert(f.at(n));
  }
  return faults;
}

// A family's first level from `first` on is wider by `by` frames than each neighbour but a breather,
// on every device class.
std::vector<std::string> firstIsWider(const Families& f, int first, int last, int by) {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  for (int n = firstPlayLevel; n <= last; ++n) {
    if (!seen.insert(f.at(n)).second || n < first || isBreather(n)) continue;
    for (const char* device : {"phone", "phone-retina", "tablet", "tablet-retina"}) {
      const std::map<int, int> w = windows(device);
      for (int m : {n - 1, n + 1}) {
        if (isBreather(m) || !w.count(m)) continue;
        if (!w.count(n) || w.at(n) < w.at(m) + by) {
          faults.push_back(f.at(n) + " at level " + std::to_string(n) + " against level " + std::to_string(m) + " on " +
                           device);
        }
      }
    }
  }
  return faults;
}

// No two still pairs within `apart` levels have mirror lines that lie the same way.
std::vector<std::string> mirrorLinesDiffer(const Families& f, int first, int last, int apart) {
  const std::map<int, std::vector<Point>> homes = dotHomes();
  std::map<int, std::string> way;
  for (int n = first; n <= last; ++n) {
    if (f.at(n) != "still pair") continue;
    if (!homes.count(n) || homes.at(n).size() != 2) {
      way[n] = "?";
      continue;
    }
    way[n] = mirrorWay(homes.at(n)[0], homes.at(n)[1]);
  }
  std::vector<std::string> faults;
  for (const auto& [n, w] : way) {
    if (w == "?") {
      faults.push_back("still pair at level " + std::to_string(n) + " has not two dots");
      continue;
    }
    for (int m = n + 1; m <= n + apart; ++m) {
      if (way.count(m) && way.at(m) == w) {
        faults.push_back("still pairs " + std::to_string(n) + " and " + std::to_string(m) + " both " + w);
      }
    }
  }
  return faults;
}

// Level or upright within 15 degrees, else slanting down or up to the right (y down).
std::string lineWay(double degrees) {
  const double a = std::fmod(std::fmod(degrees, 180.0) + 180.0, 180.0);
  if (a <= 15 || a >= 165) return "level";
  if (std::abs(a - 90) <= 15) return "upright";
  return a < 90 ? "slanting down" : "slanting up";
}

// The path a dot's attributes draw.
std::string pathShape(const Attributes& a) {
  if (!a.count("xShaper")) return "still";
  const double ax = std::abs(std::stod(a.at("xShaper"))), ay = std::abs(std::stod(a.at("yShaper")));
  const double wx = std::stod(a.at("shaperIncX")), wy = std::stod(a.at("shaperIncY"));
  if (a.at("yMath") == "2" || ay == 0 || wy == 0) return "line across";
  if (a.at("xMath") == "2" || ax == 0 || wx == 0) return "line up and down";
  if (std::abs(wy - 2 * wx) < 1e-4) return a.at("yMath") == "1" ? "figure-eight" : "arc";
  if (a.at("xMath") != a.at("yMath")) return "slanted line";
  return std::abs(ax - ay) < 1e-3 ? "circle" : "ellipse";
}

// What a player sees of a level: its family, how many tones and dots, the dots' paths, the way the
// layout's line lies (the mirror line of two dots apart, else the line the tones and the dot lie
// along best) and how the tones stand about the dots (one that the dots turn about or not; all to
// one side within 60 degrees, either side, or around them).
std::string looks(const std::string& family, const std::vector<Attributes>& items) {
  const double pi = std::acos(-1.0);
  std::vector<Point> dots, tones;
  std::vector<std::string> paths;
  for (const Attributes& a : items) {
    const Point p{480.0 * std::stod(a.at("x")), 320.0 * std::stod(a.at("y"))};
    if (a.at("type") == "0") {
      dots.push_back(p);
      paths.push_back(pathShape(a));
    } else {
      tones.push_back(p);
    }
  }
  if (dots.empty()) return family + ", no dot";
  std::sort(paths.begin(), paths.end());
  Point c{0, 0};
  for (const Point& d : dots) c = {c.x + d.x / dots.size(), c.y + d.y / dots.size()};
  std::string way;
  if (dots.size() >= 2 && std::hypot(dots[1].x - dots[0].x, dots[1].y - dots[0].y) > 20) {
    way = lineWay(std::atan2(dots[1].y - dots[0].y, dots[1].x - dots[0].x) * 180 / pi + 90);
  } else {
    std::vector<Point> all = tones;
    all.push_back(c);
    Point m{0, 0};
    for (const Point& p : all) m = {m.x + p.x / all.size(), m.y + p.y / all.size()};
    double sxx = 0, syy = 0, sxy = 0;
    for (const Point& p : all) {
      sxx += (p.x - m.x) * (p.x - m.x);
      syy += (p.y - m.y) * (p.y - m.y);
      sxy += (p.x - m.x) * (p.y - m.y);
    }
    way = lineWay(0.5 * std::atan2(2 * sxy, sxx - syy) * 180 / pi);
  }
  // Dots that share a home turn about it; a tone standing there is one they turn about.
  bool turning = dots.size() >= 2, middle = false;
  for (const Point& d : dots) turning = turning && std::hypot(d.x - c.x, d.y - c.y) < 20;
  std::vector<double> angles;
  for (const Point& t : tones) {
    if (std::hypot(t.x - c.x, t.y - c.y) <= 30) {
      middle = turning;
    } else {
      angles.push_back(std::atan2(t.y - c.y, t.x - c.x));
    }
  }
  std::sort(angles.begin(), angles.end());
  double spread = 0;
  if (angles.size() > 1) {
    double gap = angles.front() + 2 * pi - angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i) gap = std::max(gap, angles[i] - angles[i - 1]);
    spread = (2 * pi - gap) * 180 / pi;
  }
  const char* place = spread <= 60 ? "to one side" : spread <= 200 ? "either side" : "around";
  std::string text = family + ", " + std::to_string(tones.size()) + " tones, " + std::to_string(dots.size()) + " dots";
  for (const std::string& p : paths) text += ", " + p;
  return text + ", " + way + (middle ? ", a tone in the middle, " : ", ") + place;
}

// No two levels within `apart` of each other look alike.
std::vector<std::string> noLookAlikes(const Families& f, int first, int last, int apart) {
  const std::map<int, std::vector<Attributes>> items = buttons();
  std::map<int, std::string> look;
  for (int n = first; n <= last; ++n) look[n] = looks(f.at(n), items.count(n) ? items.at(n) : std::vector<Attributes>());
  std::vector<std::string> faults;
  for (int n = first; n <= last; ++n) {
    for (int m = n + 1; m <= std::min(last, n + apart); ++m) {
      if (look[n] == look[m]) {
        faults.push_back("levels " + std::to_string(n) + " and " + std::to_string(m) + " look alike: " + look[n]);
      }
    }
  }
  return faults;
}

struct VarietyRule {
  const char* name;
  std::vector<std::string> (*check)(const Families&, int, int, int);
  int first, last, limit;
};

void PrintTo(const VarietyRule& rule, std::ostream* out) { *out << rule.name; }

const VarietyRule rules[] = {
    {"NoFamilyThreeLevelsInARow", longestRun, 6, 100, 2},
    {"NoFamilyTwiceInARowInTheLastTwenty", longestRun, 81, 100, 1},
    {"NoFamilyInMoreThanAThirdOfTheLateLevels", mostOfOne, 61, 100, 13},
    {"EveryLateFamilyIsMetByLevel60", metBy, 6, 60, 0},
    {"AFamilysFirstLevelIsWiderThanItsNeighbours", firstIsWider, 7, 100, 1},
    {"NearbyStillPairsTurnTheirMirrorLines", mirrorLinesDiffer, 6, 100, 5},
    {"NoTwoLevelsWithinTenLookAlike", noLookAlikes, 6, 100, 10},
};

class Variety : public testing::TestWithParam<VarietyRule> {};

TEST_P(Variety, Holds) {
  const Families f = families();
  for (int n = firstPlayLevel; n <= lastPlayLevel; ++n) ASSERT_TRUE(f.count(n)) << "level " << n << " names no family";
  const VarietyRule& rule = GetParam();
  for (const std::string& fault : rule.check(f, rule.first, rule.last, rule.limit)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Variety, testing::ValuesIn(rules),
                         [](const testing::TestParamInfo<VarietyRule>& info) { return info.param.name; });

}  // namespace
