#pragma once
// The usage-analytics client: a session started with the application key, then named events.
//
// A local stand-in: each session start and each event is appended as one JSON line to
// "analytics.log" in the documents folder, in the background. The key is checked (20 upper-case
// letters and digits) and kept in memory only: it is never written, logged or shown. Without a valid
// key no session starts and events are dropped, as the real client would.
#include <map>
#include <string>

namespace platform {

class Analytics {
 public:
  // Starts this process's session with the application key. A second call starts a new session.
  static void startSession(const std::string& applicationKey);

  // Logs an event with its parameters (names and values as text) in the running session.
  static void logEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);

  // Whether a session runs. For tests.
  static bool sessionStarted();
  // Ends the session: a new process's state. For tests.
  static void endSession();
};

}  // namespace platform
