#pragma once
// Small helpers the services share for their files: timestamps, JSON text, whole-file reads, kept
// damaged copies, appended lines. Files are replaced through files/ReplaceFile.h.
#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// printf-style formatting into a string.
std::string formatText(const char* format, va_list args);

// The current time in UTC, "2024-05-01T12:00:00.123Z".
std::string utcTimestamp();

// A JSON string literal of the text, quotes included.
std::string jsonString(const std::string& text);

enum class ReadResult { ok, missing, notARegularFile, tooLarge, failed };

// Reads a whole regular file of at most maxLength bytes. Never blocks on a pipe or device. A longer
// file is tooLarge, and out then holds its first maxLength bytes.
ReadResult readWholeFile(const std::string& path, std::size_t maxLength, std::vector<unsigned char>& out);

// The largest file that keepDamagedCopy copies when it cannot give it a second name.
constexpr std::size_t maxKeptLength = 16 * 1024 * 1024;

// Keeps what is stored at path as path + ".damaged" (one copy: an older one is replaced), so that
// a save can replace it without losing it: the file under a second name, or the entry itself moved
// aside when it is not a regular file. True when it is kept or nothing is there.
bool keepDamagedCopy(const std::string& path);

// Appends the text plus a line feed to the file (made with mode 0600) in one write. Only a regular
// file is written: false for a pipe, a device or a folder in its place.
bool appendLine(const std::string& path, const std::string& line);

}  // namespace platform
