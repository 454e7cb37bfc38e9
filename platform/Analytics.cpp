/*
 * Keeps one process-wide analytics session behind a mutex and appends one JSON line per session
 * start and per event to "analytics.log" in the documents folder, the write itself done on the
 * background queue. startSession checks the key and fills the shared Session, logEvent writes only
 * while it is started, and endSession clears it. Every public method takes the session mutex
 * before it reads or changes any state.
 */
#include "platform/Analytics.h"

#include <cstdio>
#include <mutex>
#include <random>

#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/WorkQueue.h"

namespace platform {
namespace {

struct Session {
  std::mutex mutex;
  bool started = false;
  std::string id;   // random per session; tells sessions apart in the log
  std::string key;  // kept in memory only
};

Session& session() {
  // Allocated once and never deleted, so the session is never destroyed at exit.
  static Session* s = new Session;
  return *s;
}

bool isWellFormedKey(const std::string& key) {
  // Exactly 20 characters, each A–Z or 0–9; a single lower-case letter or a 21st character rejects
  // the key.
  if (key.size() != 20) return false;
  for (char c : key) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

std::string newSessionId() {
  std::random_device random;
  char text[17];
  // Two draws, each printed as 8 hex digits, fill the 16 characters plus the terminator of the
  // 17-byte buffer.
  std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(random()), static_cast<unsigned>(random()));
  return text;
}

void record(const std::string& line) {
  const std::string path = documentsDirectory() + "analytics.log";
  // The path and line are captured by value, so the background task owns its own copies after this
  // returns.
  dispatchToBackground([path, line] {
    if (!appendLine(path, line)) NSLog("Analytics: could not write %s", path.c_str());
  }, "writing " + path);
}

std::string parametersJson(const std::map<std::string, std::string>& parameters) {
  std::string json = "{";
  for (const auto& entry : parameters) {
    // A comma goes before every entry but the first; the map's order makes names sorted, e.g.
    // {"a":"1","b":"2"}.
    if (json.size() > 1) json += ',';
    json += jsonString(entry.first) + ":" + jsonString(entry.second);
  }
  return json + "}";
}

}  // namespace

void Analytics::startSession(const std::string& applicationKey) {
  Session& s = session();
  std::lock_guard<std::mutex> lock(s.mutex);
  // A bad key also ends any running session; the log line says only "no" or "a malformed", never
  // the key.
  if (!isWellFormedKey(applicationKey)) {
    s.started = false;
    s.key.clear();
    NSLog("Analytics: %s application key; no session started",
          applicationKey.empty() ? "no" : "a malformed");
    return;
  }
  s.started = true;
  s.key = applicationKey;
  s.id = newSessionId();
  record("{\"time\":" + jsonString(utcTimestamp()) + ",\"session\":" + jsonString(s.id) + ",\"start\":true}");
}

void Analytics::logEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
  Session& s = session();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Without a started session the event is dropped with nothing logged.
  if (!s.started) return;
  record("{\"time\":" + jsonString(utcTimestamp()) + ",\"session\":" + jsonString(s.id) + ",\"event\":" +
         jsonString(eventName) + ",\"parameters\":" + parametersJson(parameters) + "}");
}

bool Analytics::sessionStarted() {
  Session& s = session();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.started;
}

void Analytics::endSession() {
  Session& s = session();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.started = false;
  s.key.clear();
  s.id.clear();
}

}  // namespace platform
