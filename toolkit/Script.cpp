/*
 * Turns script text into a list of ScriptEvent. parseScript goes through the text line by line,
 * skips blank and '#' lines, and hands every other line to parseLine. parseLine reads the frame
 * and looks up the event name in kKinds. For touch kinds it also reads X, Y and an optional id,
 * and it refuses trailing words. loadScript reads a whole file into a string and passes it to
 * parseScript, putting the path before any error.
 */
#include "toolkit/Script.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tk {
namespace {

// touch marks the kinds that need X and Y and may take an id.
struct KindName {
  const char* name;
  ScriptEvent::Kind kind;
  bool touch;
};
const KindName kKinds[] = {
    {"down", ScriptEvent::down, true},           {"move", ScriptEvent::move, true},
    {"up", ScriptEvent::up, true},               {"doubletap", ScriptEvent::doubleTap, true},
    {"cancel", ScriptEvent::cancel, true},       {"lostfocus", ScriptEvent::lostFocus, false},
    {"gotfocus", ScriptEvent::gotFocus, false},  {"memorywarning", ScriptEvent::memoryWarning, false},
    {"quit", ScriptEvent::quit, false}};

// Reads one line's event; false with the reason in `why`.
bool parseLine(const std::string& line, ScriptEvent& event, std::string& why) {
  std::istringstream in(line);
  std::string name;
  // The comma operator sets why and then returns false.
  if (!(in >> event.frame) || event.frame < 0) return why = "expected a frame number (0 or more)", false;
  if (!(in >> name)) return why = "expected an event after the frame", false;
  const KindName* found = nullptr;
  for (const KindName& k : kKinds)
    if (name == k.name) found = &k;
  if (!found) return why = "unknown event '" + name + "'", false;
  event.kind = found->kind;
  if (found->touch) {
    if (!(in >> event.x >> event.y) || !std::isfinite(event.x) || !std::isfinite(event.y))
      return why = "'" + name + "' needs X and Y", false;
    // A missing id defaults to 0, and clear() lifts the failbit so the trailing check can still
    // read. Any other failure is an error. With "5 down 1 2 3.5", the id is 3 and ".5" is then
    // refused as extra.
    if (!(in >> event.id)) {
      if (!in.eof()) return why = "the touch id must be a whole number", false;
      event.id = 0;
      in.clear();
    }
  }
  std::string extra;
  if (in >> extra) return why = "unexpected '" + extra + "' at the end", false;
  return true;
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  std::istringstream in(text);
  std::string line;
  std::vector<ScriptEvent> parsed;
  // Skipped lines are counted too, so the numbers in errors match the file.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string::size_type start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    ScriptEvent event;
    std::string why;
    if (!parseLine(line, event, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    parsed.push_back(event);
  }
  // events changes only when every line parses; on failure it keeps its old contents.
  events = parsed;
  return true;
}

bool loadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    error = "cannot read the script " + path + ": it is a folder";
    return false;
  }
  // errno is cleared so that an old value is not reported when opening fails without setting it.
  errno = 0;
  std::ifstream file(path);
  if (!file) {
    error = "cannot read the script " + path + ": " + (errno ? std::strerror(errno) : "it cannot be opened");
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (!parseScript(text.str(), events, error)) {
    error = path + " " + error;
    return false;
  }
  return true;
}

}  // namespace tk
