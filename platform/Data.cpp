/*
 * Holds bytes and makes text from them: NSData copies or adopts a byte vector and prints a short
 * hex summary of it. stringWithBytes accepts only UTF-8 and runs a strict decoder over the bytes
 * before copying them, and stringWithCString measures up to the zero byte and then takes the same
 * path. stringWithFormat hands its arguments to formatText.
 */
#include "platform/Data.h"

#include <cstdarg>

#include "platform/Records.h"

#include <cstdio>
#include <cstring>

namespace platform {

NSData::NSData(const void* bytes, std::size_t length) {
  const unsigned char* first = static_cast<const unsigned char*>(bytes);
  // A null pointer or zero length leaves the data empty without reading from bytes.
  if (first && length > 0) bytes_.assign(first, first + length);
}

NSData::NSData(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

std::string NSData::description() const {
  std::string text = "{length = " + std::to_string(bytes_.size()) + ", bytes = 0x";
  // At most 16 bytes are shown, with a space after every fourth; 20 bytes give four groups of 8
  // hex digits, then " ...".
  const std::size_t shown = bytes_.size() < 16 ? bytes_.size() : 16;
  for (std::size_t i = 0; i < shown; ++i) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", bytes_[i]);
    text += hex;
    if (i % 4 == 3 && i + 1 < shown) text += ' ';
  }
  if (shown < bytes_.size()) text += " ...";
  return text + "}";
}

namespace {

bool isValidUTF8(const unsigned char* s, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra;
    unsigned long code;
    // 0xC0 and 0xC1 are missing because they can only begin overlong two-byte forms; leads above
    // 0xF4 would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // A lead byte needs extra bytes after it; a two-byte lead as the last byte gives n - i = 1,
    // which rejects.
    if (n - i <= extra) return false;  // cut off
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is rejected as an overlong form.
    if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000)) return false;  // overlong
    // ED A0 80 (0xD800) and F4 90 80 80 (0x110000) are both rejected here.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> stringWithBytes(const void* bytes, std::size_t length, NSStringEncoding encoding) {
  if (encoding != NSUTF8StringEncoding) return std::nullopt;
  // Tested before the null check, so zero length yields empty text even with a null pointer.
  if (length == 0) return std::string();
  if (!bytes) return std::nullopt;
  const unsigned char* s = static_cast<const unsigned char*>(bytes);
  if (!isValidUTF8(s, length)) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(s), length);
}

std::string stringWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatText(format, args);
  va_end(args);
  return text;
}

std::optional<std::string> stringWithCString(const char* text, NSStringEncoding encoding) {
  if (!text) return std::nullopt;
  // strlen stops at the first zero byte, so text from this path never holds one.
  return stringWithBytes(text, std::strlen(text), encoding);
}

}  // namespace platform
