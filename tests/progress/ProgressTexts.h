#pragma once
// Progress texts and damaged ones for the progress tests, and the files that hold them.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// The text the game writes for these values.
inline std::string progressText(int level, int highestLevel, int askToRate, int lastLevel) {
  return "<level>" + std::to_string(level) + "</level>\n<highestLevel>" + std::to_string(highestLevel) +
         "</highestLevel>\n<askToRate>" + std::to_string(askToRate) + "</askToRate>\n<lastLevel>" +
         std::to_string(lastLevel) + "</lastLevel>\n";
}

// The file's bytes; none when it cannot be read or is not a regular file (a pipe left where a file
// should be would hold the test up for good).
inline std::optional<std::string> fileBytes(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// An ASCII text as UTF-16 with its byte-order mark.
inline std::string utf16WithByteOrderMark(const std::string& text, bool bigEndian = false) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : text) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

inline std::string deeplyNested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  return text;
}

inline std::string manyAttributes(int count) {
  std::string text = "<x";
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"1\"";
  return text + " />\n";
}
