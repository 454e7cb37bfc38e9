#pragma once
// Bytes and text as the document and file services hand them over.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An immutable run of bytes.
class NSData {
 public:
  NSData() = default;
  NSData(const void* bytes, std::size_t length);  // copies the bytes
  explicit NSData(std::vector<unsigned char> bytes);

  std::size_t length() const { return bytes_.size(); }
  const void* bytes() const { return bytes_.data(); }  // not null-terminated
  const std::vector<unsigned char>& contents() const { return bytes_; }
  std::string description() const;  // "{length = N, bytes = 0x3c6c6576 ...}", for log lines

 private:
  std::vector<unsigned char> bytes_;
};

enum NSStringEncoding { NSUTF8StringEncoding = 4 };

// Text made from bytes in an encoding; none when the bytes are not valid in it (for UTF-8: overlong
// forms, surrogates and code points past U+10FFFF are not). A zero byte is kept as a character.
std::optional<std::string> stringWithBytes(const void* bytes, std::size_t length, NSStringEncoding encoding);

// Text made printf-style, e.g. stringWithFormat("%d", level). Objects are passed as text ("%s").
std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Text from a zero-terminated string in an encoding; none for a null pointer or invalid bytes.
std::optional<std::string> stringWithCString(const char* text, NSStringEncoding encoding);

}  // namespace platform
