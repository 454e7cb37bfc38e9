#include "files/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace files {
namespace {

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Replacement failed(const char* step, bool changed = false) {
  Replacement result;
  result.error = errno;
  result.step = step;
  result.changed = changed;
  return result;
}

// The file that a save replaces: the one a link points at when that is a regular file; else the
// entry at path itself, so that a link to a device or a pipe is replaced, never what it points at.
std::string realTarget(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string target(real);
  std::free(real);
  struct stat info {};
  return stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? target : path;
}

// Creates a new temporary file beside target with the permissions a newly created file gets.
int createTemporary(const std::string& target, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = temporaryPath(target, std::to_string(counter++));
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the names in the folder (a new file's, a renamed one's, a removed one's) survive a crash of
// the machine.
bool syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  return synced;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes, flushes and closes the temporary file; the failed step, or nullptr.
const char* fillTemporary(int fd, const std::string& bytes) {
  const char* step = nullptr;
  if (!writeAll(fd, bytes)) {
    step = "write the temporary file";
  } else if (fsync(fd) != 0) {
    step = "flush the temporary file";
  }
  const int error = errno;
  if (close(fd) != 0 && !step) return "close the temporary file";
  errno = error;
  return step;
}

bool processRuns(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

}  // namespace

std::string Replacement::reason() const {
  return std::string(std::strerror(error)) + " (" + step + ")";
}

Replacement replaceFile(const std::string& path, const std::string& bytes) {
  const std::string target = realTarget(path);
  // A save of what the file already holds has nothing to change: the disk is left alone.
  if (holdsExactly(target, bytes)) {
    Replacement same;
    same.ok = true;
    return same;
  }
  std::string temporary;
  const int fd = createTemporary(target, temporary);
  if (fd < 0) return failed("create the temporary file");

  // The new file keeps the old one's permissions, but its owner can always read and write it: a
  // progress file saved unreadable would be lost at every launch.
  struct stat old {};
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);

  if (const char* step = fillTemporary(fd, bytes)) {
    const Replacement result = failed(step);
    unlink(temporary.c_str());
    return result;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    const Replacement result = failed("rename it over the file");
    unlink(temporary.c_str());
    return result;
  }
  // Until the folder is flushed, a crash of the machine can bring the old file back.
  if (!syncFolder(folderOf(target))) return failed("flush the folder", true);
  Replacement done;
  done.ok = true;
  done.changed = true;
  return done;
}

bool holdsExactly(const std::string& path, const std::string& bytes) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (static_cast<std::size_t>(info.st_size) != bytes.size()) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {};
  bool same = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_ino == info.st_ino &&
              opened.st_dev == info.st_dev;
  std::string held(same ? bytes.size() : 0, '\0');
  std::size_t got = 0;
  while (same && got < held.size()) {
    const ssize_t n = read(fd, &held[got], held.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) same = false;
    else got += static_cast<std::size_t>(n);
  }
  close(fd);
  return same && held == bytes;
}

bool makeEmptyFileDurably(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  return close(fd) == 0 && synced && syncFolder(folderOf(path));
}

bool removeDurably(const std::string& path) {
  if (unlink(path.c_str()) != 0) return errno == ENOENT;
  return syncFolder(folderOf(path));
}

std::string temporaryPath(const std::string& path, const std::string& tag) {
  const std::string folder = folderOf(path);
  return (folder == "/" ? std::string() : folder) + "/." + nameOf(path) + ".tmp-" + std::to_string(getpid()) + "-" +
         tag;
}

void removeStaleTemporaries(const std::string& path) {
  const std::string folder = folderOf(path);
  const std::string name = nameOf(path);
  // Hidden names, and the visible ones that earlier versions of the game's own saves used.
  const std::string prefixes[] = {"." + name + ".tmp-", name + ".tmp-"};
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    for (const std::string& prefix : prefixes) {
      const char* entryName = entry->d_name;
      if (std::strncmp(entryName, prefix.c_str(), prefix.size()) != 0) continue;
      char* end = nullptr;
      const long pid = std::strtol(entryName + prefix.size(), &end, 10);
      if (end == entryName + prefix.size() || *end != '-' || processRuns(pid)) continue;
      ::unlink((folder + "/" + entryName).c_str());
    }
  }
  ::closedir(dir);
}

}  // namespace files
