#pragma once
// The system log: one line per message on standard error,
//   "2024-05-01 12:00:00.123 <process name>[<pid>] <message>"
// Control characters in the message (line breaks among them) are written as escapes, so a message is
// always exactly one line, whatever text it carries. Safe from any thread.
#include <functional>
#include <string>

namespace platform {

// Logs a printf-style message. Objects are passed as text ("%s" with c_str()); the compiler checks the
// format against the arguments.
void NSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where the messages go instead of standard error: the sink gets each message (already one line,
// without the date and process prefix). An empty sink restores standard error. For tests and tools.
using LogSink = std::function<void(const std::string& message)>;
void setLogSink(LogSink sink);

}  // namespace platform
