/*
 * Exercises the URL type in three ways: file URLs built from paths, parsing text into an optional
 * URL, and the scheme and path accessors. A file path is percent-encoded in absoluteString and
 * decoded again by path(). Parsing the absolute text back must give the same path. Parsing rejects
 * a missing or malformed scheme, raw spaces, quotes, control or non-ASCII bytes, bad percent
 * escapes, a file host other than localhost, and an encoded NUL.
 */
#include "platform/URL.h"

#include <gtest/gtest.h>

namespace {

using platform::NSURL;

TEST(URL, FileURLsEncodeAndDecodeTheirPath) {
  // A folder gets one trailing slash. '%', '?' and '#' become %25, %3F and %23, and each byte of a
  // UTF-8 character is escaped on its own in upper-case hex.
  const struct {
    const char* path;
    bool folder;
    const char* absolute;
  } cases[] = {
      {"/tmp/cloud", true, "file:///tmp/cloud/"},
      {"/tmp/cloud/", true, "file:///tmp/cloud/"},
      {"/tmp/a file.xml", false, "file:///tmp/a%20file.xml"},
      {"/tmp/50%?#x", false, "file:///tmp/50%25%3F%23x"},
      {"/tmp/\xc3\xa9t\xc3\xa9", true, "file:///tmp/%C3%A9t%C3%A9/"},
  };
  for (const auto& c : cases) {
    NSURL url = NSURL::fileURLWithPath(c.path, c.folder);
    EXPECT_EQ(url.absoluteString(), c.absolute);
    EXPECT_TRUE(url.isFileURL());
    std::string path = c.path;
    // path() carries no trailing slash, so a slash given in the input is dropped from the expected
    // path; the size check keeps a lone "/" intact.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    EXPECT_EQ(url.path(), path);
    std::optional<NSURL> again = NSURL::URLWithString(url.absoluteString());
    ASSERT_TRUE(again) << c.absolute;
    EXPECT_EQ(again->path(), path);
  }
}

TEST(URL, FileInAFolderIsTheFolderTextPlusTheName) {
  NSURL folder = NSURL::fileURLWithPath("/tmp/my cloud", true);
  // A folder URL ends in a slash, so appending a name to its text names a file inside it, and the
  // %20 of the folder part decodes back to a space.
  std::optional<NSURL> file = NSURL::URLWithString(folder.absoluteString() + "playerdata.xml");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->path(), "/tmp/my cloud/playerdata.xml");
}

TEST(URL, RelativePathsAreTakenFromTheCurrentFolder) {
  NSURL url = NSURL::fileURLWithPath("sub/file.xml", false);
  // A relative path is made absolute against the current folder; only the leading slash and the
  // tail are checked, since that folder differs between runs.
  ASSERT_EQ(url.path().front(), '/');
  EXPECT_NE(url.path().find("/sub/file.xml"), std::string::npos);
}

TEST(URL, TextsThatAreNoURL) {
  const char* bad[] = {
      "", "playerdata.xml", "/tmp/x", "://x", "1http://x", "https://x/a b", "https://x/\"q\"",
      "https://x/\xc3\xa9", "https://x/%zz", "https://x/%4", "file://otherhost/x", "file:relative",
      "file:///a%00b", "https://x/\n",
  };
  for (const char* text : bad) EXPECT_FALSE(NSURL::URLWithString(text)) << text;

  const char* good[] = {"https://example.com/app?id=1&action=write-review", "file:///tmp/x",
                        "file://localhost/tmp/x", "mailto:someone@example.com"};
  for (const char* text : good) EXPECT_TRUE(NSURL::URLWithString(text)) << text;
  EXPECT_EQ(NSURL::URLWithString("HTTPS://x/")->scheme(), "https");
  EXPECT_EQ(NSURL::URLWithString("https://x/")->path(), "");
}

}  // namespace
