#pragma once
// Addresses: file URLs for documents, web addresses for pages.
#include <optional>
#include <string>

namespace platform {

class NSURL {
 public:
  // A URL from its text; none unless the text is a well-formed absolute URL: a scheme, then only
  // characters a URL may hold (no spaces, quotes, control or non-ASCII characters; other characters
  // percent-encoded as %XX). A "file" URL must be "file://" with an empty or "localhost" host and an
  // absolute path that decodes without a zero byte.
  static std::optional<NSURL> URLWithString(const std::string& text);

  // The file URL of a path; a relative path is taken from the current folder. A folder URL ends in "/".
  // Characters outside the unreserved and path-safe set are percent-encoded.
  static NSURL fileURLWithPath(const std::string& path, bool isDirectory);

  const std::string& absoluteString() const { return text_; }
  std::string scheme() const;  // lower case, e.g. "file", "https"
  bool isFileURL() const;
  // The decoded path of a file URL, without a folder's trailing "/" (except "/" itself) and without a
  // query or fragment; empty for other URLs.
  std::string path() const;

  bool operator==(const NSURL& other) const { return text_ == other.text_; }
  bool operator!=(const NSURL& other) const { return text_ != other.text_; }

 private:
  explicit NSURL(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

}  // namespace platform
