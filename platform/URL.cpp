/*
 * Builds and reads URLs kept as their text. URLWithString accepts only an absolute URL made of
 * characters a URL may hold, and fileURLWithPath makes a file URL by percent-encoding an absolute
 * path. The constructor is private, so these two factories are the only way in, and every stored
 * text starts with a scheme. The accessors derive the scheme and the decoded path from that text
 * each time they are asked. For a file URL, URLWithString's check and path() read the path the
 * same way, through encodedFilePath and then percentDecode.
 */
#include "platform/URL.h"

#include <cctype>
#include <cstring>

#include "platform/Folders.h"

namespace platform {
namespace {

bool isUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelimiter(unsigned char c) { return c != 0 && std::strchr("!$&'()*+,;=", c) != nullptr; }
bool isGeneralDelimiter(unsigned char c) { return c != 0 && std::strchr(":/?#[]@", c) != nullptr; }
bool isHex(unsigned char c) { return std::isxdigit(c) != 0; }
// Valid only after isHex: a digit gives c - '0', and a letter of either case gives its value from
// 10, so 'b' and 'B' both give 11.
int hexValue(unsigned char c) { return std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10; }

// Characters a path keeps as they are in a file URL; every other byte is written as %XX.
bool keepsInPath(unsigned char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':' || c == '@' || c == '/'; }

// Each byte outside keepsInPath becomes '%' and two upper-case hex digits, high nibble first: a
// space (0x20) becomes %20, and each byte of a multi-byte UTF-8 character is escaped on its own.
std::string percentEncodePath(const std::string& path) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (keepsInPath(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

// Decodes %XX escapes; false for a malformed escape or an escaped zero byte.
bool percentDecode(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '%') {
      out += static_cast<char>(c);
      continue;
    }
    // An escape needs two more characters, so "%4" at the end of the text, or a lone '%', fails
    // here.
    if (i + 2 >= text.size()) return false;
    unsigned char high = static_cast<unsigned char>(text[i + 1]);
    unsigned char low = static_cast<unsigned char>(text[i + 2]);
    if (!isHex(high) || !isHex(low)) return false;
    char decoded = static_cast<char>(hexValue(high) * 16 + hexValue(low));
    if (decoded == '\0') return false;
    out += decoded;
    i += 2;
  }
  return true;
}

std::string::size_type schemeLength(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
  for (std::string::size_type i = 1; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ':') return i;
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return 0;
  }
  return 0;
}

bool hasOnlyURLCharacters(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size() || !isHex(static_cast<unsigned char>(text[i + 1])) ||
          !isHex(static_cast<unsigned char>(text[i + 2])))
        return false;
    } else if (!isUnreserved(c) && !isSubDelimiter(c) && !isGeneralDelimiter(c)) {
      return false;
    }
  }
  return true;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The encoded path of a file URL ("file://" host path), without query or fragment; empty when malformed.
std::string encodedFilePath(const std::string& text) {
  const std::string::size_type afterScheme = 5;  // "file:"
  if (text.compare(afterScheme, 2, "//") != 0) return std::string();
  std::string::size_type pathStart = text.find('/', afterScheme + 2);
  if (pathStart == std::string::npos) return std::string();
  std::string host = lower(text.substr(afterScheme + 2, pathStart - afterScheme - 2));
  if (!host.empty() && host != "localhost") return std::string();
  std::string::size_type end = text.find_first_of("?#", pathStart);
  return text.substr(pathStart, end == std::string::npos ? std::string::npos : end - pathStart);
}

}  // namespace

std::optional<NSURL> NSURL::URLWithString(const std::string& text) {
  if (schemeLength(text) == 0 || !hasOnlyURLCharacters(text)) return std::nullopt;
  NSURL url(text);
  if (url.isFileURL()) {
    std::string decoded;
    // An empty encoded path, given for a foreign host or a missing '/', decodes to empty and is
    // refused like a bad escape.
    if (!percentDecode(encodedFilePath(text), decoded) || decoded.empty()) return std::nullopt;
  }
  return url;
}

NSURL NSURL::fileURLWithPath(const std::string& path, bool isDirectory) {
  std::string absolute = absolutePath(path.empty() ? std::string(".") : path);
  if (isDirectory && absolute.back() != '/') absolute += '/';
  return NSURL("file://" + percentEncodePath(absolute));
}

std::string NSURL::scheme() const { return lower(text_.substr(0, schemeLength(text_))); }

bool NSURL::isFileURL() const { return scheme() == "file"; }

std::string NSURL::path() const {
  if (!isFileURL()) return std::string();
  std::string decoded;
  if (!percentDecode(encodedFilePath(text_), decoded)) return std::string();
  while (decoded.size() > 1 && decoded.back() == '/') decoded.pop_back();
  return decoded;
}

}  // namespace platform
