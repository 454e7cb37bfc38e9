/*
 * Checks the platform data helpers: strict UTF-8 decoding of byte ranges and C strings,
 * printf-style formatting, and NSData holding and describing its bytes.
 */
#include "platform/Data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Data, TextFromBytesIsOnlyValidUTF8) {
  const struct {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"<level>3</level>\n", true},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", true},
      {std::string("a\0b", 3), true},
      {"\xff", false},
      {"\xc3", false},               // cut off
      {"\xc0\xaf", false},           // overlong
      {"\xe0\x80\xaf", false},       // overlong
      {"\xed\xa0\x80", false},       // surrogate
      {"\xf4\x90\x80\x80", false},   // past U+10FFFF
      {"\xe2\x82", false},
      {"ok\x80", false},
  };
  // A valid input comes back byte for byte, embedded NUL included. Cut-off, overlong, surrogate
  // and out-of-range sequences give no string.
  for (const auto& c : cases) {
    std::optional<std::string> text =
        platform::stringWithBytes(c.bytes.data(), c.bytes.size(), platform::NSUTF8StringEncoding);
    EXPECT_EQ(text.has_value(), c.valid) << c.bytes;
    if (text) {
      EXPECT_EQ(*text, c.bytes);
    }
  }
  // A null C string gives an empty optional instead of a string.
  EXPECT_FALSE(platform::stringWithCString(nullptr, platform::NSUTF8StringEncoding));
  EXPECT_EQ(*platform::stringWithCString("win5", platform::NSUTF8StringEncoding), "win5");
  EXPECT_EQ(platform::stringWithFormat("%splayerdata.xml", "file:///c/"), "file:///c/playerdata.xml");
  EXPECT_EQ(platform::stringWithFormat("%d", -12), "-12");
}

TEST(Data, KeepsItsBytes) {
  platform::NSData data("abc", 3);
  EXPECT_EQ(data.length(), 3u);
  EXPECT_EQ(std::string(static_cast<const char*>(data.bytes()), data.length()), "abc");
  // The description lists the length and then every byte in hex: "abc" gives 0x616263.
  EXPECT_EQ(data.description(), "{length = 3, bytes = 0x616263}");
  EXPECT_EQ(platform::NSData().length(), 0u);
}

}  // namespace
