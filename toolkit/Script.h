#pragma once
// Events injected into a run at chosen frames, one a line:
//   FRAME down|move|up|doubletap|cancel X Y [ID]
//   FRAME lostfocus|gotfocus|memorywarning|quit
// X and Y are pixels of the current orientation, as the touch handlers get them; ID defaults to 0.
// Blank lines and lines starting with '#' are skipped.
#include <string>
#include <vector>

namespace tk {

struct ScriptEvent {
  enum Kind { down, move, up, doubleTap, cancel, lostFocus, gotFocus, memoryWarning, quit };
  long frame = 0;
  Kind kind = down;
  float x = 0.0f;
  float y = 0.0f;
  int id = 0;
};

// False with "line N: ..." in `error` at the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
// As parseScript, for a file; an unreadable file is an error too.
bool loadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);

}  // namespace tk
