/*
 * Formats each message, escapes it into a single line, then either hands it to the installed sink
 * or writes it with a time and process prefix to standard error. One mutex covers both the sink
 * and the writing, so lines from different threads never interleave.
 */
#include "platform/Log.h"

#include "platform/Records.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <sys/time.h>
#include <unistd.h>

namespace platform {
namespace {

// Leaked on purpose: the log must keep working while other statics are torn down at exit.
std::mutex& logMutex() {
  static std::mutex* m = new std::mutex;
  return *m;
}
LogSink& logSink() {
  static LogSink* sink = new LogSink;
  return *sink;
}

// One line whatever the text holds: control characters become escapes.
std::string oneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (unsigned char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\\') {
      // Backslashes are doubled so that an escape cannot be mistaken for text: a literal
      // backslash-n in the message becomes \\n, while a real line feed becomes \n.
      line += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      // Four characters and a terminator: byte 0x1b becomes \x1b.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      line += escape;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

std::string prefix() {
  timeval now {};
  gettimeofday(&now, nullptr);
  tm local {};
  localtime_r(&now.tv_sec, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  char millis[8];
  std::snprintf(millis, sizeof millis, ".%03d ", static_cast<int>(now.tv_usec / 1000) % 1000);
  return std::string(stamp) + millis + program_invocation_short_name + "[" + std::to_string(getpid()) + "] ";
}

}  // namespace

void NSLog(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // Formatted before taking the lock, so slow formatting does not hold up other threads.
  std::string message = oneLine(formatText(fmt, args));
  va_end(args);

  // The sink runs with the lock held, and std::mutex is not recursive, so a sink must not call
  // NSLog itself.
  std::lock_guard<std::mutex> lock(logMutex());
  if (logSink()) {
    logSink()(message);
    return;
  }
  // The whole line goes out in one write followed by a flush, so it reaches standard error at
  // once.
  std::string line = prefix() + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(logMutex());
  logSink() = std::move(sink);
}

}  // namespace platform
