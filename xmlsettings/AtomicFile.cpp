#include "xmlsettings/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that a save replaces: the one a link points at when that is a regular file; else the
// entry at path itself, so that a link to a device or a pipe is replaced, never what it points at.
std::string realTarget(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string target(real);
  std::free(real);
  struct stat info;
  return stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? target : path;
}

// Creates a new file beside target, named after it (".NAME.tmp-PID-N", the temporary name that the
// platform's document saves use too, so that one clean-up finds both), with the permissions a newly created file gets.
int createTemporary(const std::string& target, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folderOf(target) + "/." + target.substr(target.rfind('/') + 1) + ".tmp-" + std::to_string(getpid()) +
           "-" + std::to_string(counter++);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the new file's bytes and its name in the folder survive a crash of the machine.
bool syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

// What write makes, in memory. False when it could not make all of it.
bool writeToMemory(const std::function<bool(std::FILE*)>& write, std::string& bytes) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&buffer, &size);
  if (!memory) return false;
  const bool written = write(memory) && std::fflush(memory) == 0 && std::ferror(memory) == 0;
  std::fclose(memory);
  if (written) bytes.assign(buffer, size);
  std::free(buffer);
  return written;
}

// True when target is a regular file holding exactly these bytes.
bool holds(const std::string& target, const std::string& bytes) {
  const int fd = open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat info;
  bool same = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) == bytes.size();
  std::string held(same ? bytes.size() : 0, '\0');
  std::size_t got = 0;
  while (same && got < held.size()) {
    const ssize_t n = read(fd, &held[got], held.size() - got);
    if (n <= 0) same = false;
    else got += static_cast<std::size_t>(n);
  }
  close(fd);
  return same && held == bytes;
}

bool writeAllAndClose(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool written = done == bytes.size() && fsync(fd) == 0;
  return close(fd) == 0 && written;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write) {
  std::string bytes;
  if (!writeToMemory(write, bytes)) return false;
  const std::string target = realTarget(path);
  // A save of what the file already holds has nothing to change: the disk is left alone.
  if (holds(target, bytes)) return true;
  std::string temporary;
  const int fd = createTemporary(target, temporary);
  if (fd < 0) return false;

  // The new file keeps the old one's permissions, but its owner can always read and write it: a
  // progress file saved unreadable would be lost at every launch.
  struct stat old;
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);

  if (!writeAllAndClose(fd, bytes) || std::rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  syncFolder(folderOf(target));
  return true;
}
