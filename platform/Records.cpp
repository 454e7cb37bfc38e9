#include "platform/Records.h"

#include "files/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

bool writeAll(int fd, const void* bytes, std::size_t length) {
  const char* p = static_cast<const char*>(bytes);
  while (length > 0) {
    ssize_t written = ::write(fd, p, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::string formatText(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return std::string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, args);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string utcTimestamp() {
  timeval now {};
  gettimeofday(&now, nullptr);
  tm utc {};
  gmtime_r(&now.tv_sec, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  char millis[8];
  std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(now.tv_usec / 1000) % 1000);
  return std::string(stamp) + millis;
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

ReadResult readWholeFile(const std::string& path, std::size_t maxLength, std::vector<unsigned char>& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::missing : ReadResult::failed;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return ReadResult::failed;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadResult::notARegularFile;
  }
  // Read up to one byte past the limit: a file that grew since fstat is still refused.
  std::vector<unsigned char> buffer(std::min<unsigned long long>(static_cast<unsigned long long>(info.st_size), maxLength) + 1);
  std::size_t filled = 0;
  while (filled <= maxLength) {
    if (filled == buffer.size()) buffer.resize(std::min(maxLength + 1, buffer.size() * 2));
    ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return ReadResult::failed;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  buffer.resize(std::min(filled, maxLength));
  out.swap(buffer);
  return filled > maxLength ? ReadResult::tooLarge : ReadResult::ok;
}

bool keepDamagedCopy(const std::string& path) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0) return errno == ENOENT;
  const std::string kept = path + ".damaged";
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
    // A second name for the file's bytes: nothing is read, so an unreadable file is kept too.
    // Named like a save's temporary file, so that one a kill leaves behind goes at the next start.
    const std::string temporary = files::temporaryPath(path, "damaged");
    ::unlink(temporary.c_str());
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      const bool renamed = ::rename(temporary.c_str(), kept.c_str()) == 0;
      ::unlink(temporary.c_str());  // still there when kept was already a name of the same file
      if (renamed) return true;
    }
    std::vector<unsigned char> bytes;
    if (readWholeFile(path, maxKeptLength, bytes) == ReadResult::ok) {
      return files::replaceFile(kept, std::string(bytes.begin(), bytes.end())).ok;
    }
  }
  // A folder, a pipe, a device, a link to one of them, or a file that cannot be linked nor read:
  // the entry itself moves aside.
  struct stat old {};
  if (::lstat(kept.c_str(), &old) == 0 && !S_ISDIR(old.st_mode)) ::unlink(kept.c_str());
  return ::rename(path.c_str(), kept.c_str()) == 0;
}

bool appendLine(const std::string& path, const std::string& line) {
  // Without O_NONBLOCK a pipe put in the log's place would hold the background queue for good.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string text = line + "\n";
  bool ok = writeAll(fd, text.data(), text.size());
  return (::close(fd) == 0) && ok;
}

}  // namespace platform
