/*
 * Finds the game's folders from the settings and checks them: the documents folder comes from an
 * explicit setting, then an absolute XDG_DATA_HOME, then the home folder, and each
 * documentsDirectory call creates it. Helpers make chains of folders, make relative paths absolute
 * and say why a folder or file cannot be used, an empty answer meaning no obstacle was found.
 * lockDocumentsDirectory takes an exclusive flock on a file in that folder and holds it for the
 * process's life.
 */
#include "platform/Folders.h"

#include "platform/Settings.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string withSlash(std::string path) {
  // Adds one slash only when missing: "a" gives "a/", and an empty path gives "/".
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string homeFolder(const Settings& s) {
  // The home setting counts only when absolute; otherwise the password entry's folder, then
  // "/tmp".
  if (!s.home.empty() && s.home[0] == '/') return s.home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}

std::string chooseDocumentsDirectory() {
  const Settings& s = settings();
  if (!s.documentsDir.empty()) return withSlash(absolutePath(s.documentsDir));
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
  if (!s.dataHome.empty() && s.dataHome[0] == '/') return withSlash(s.dataHome) + s.applicationName + "/";
  return withSlash(homeFolder(s)) + ".local/share/" + s.applicationName + "/";
}

}  // namespace

std::string absolutePath(const std::string& path) {
  // Empty and absolute paths come back unchanged, and so does a relative one when getcwd fails.
  if (path.empty() || path[0] == '/') return path;
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return path;
  return withSlash(buffer) + path;
}

bool makeFolders(const std::string& path) {
  if (path.empty()) return false;
  // Starting at 1 skips the leading slash; for "/x/y/" the parts made are "/x" and "/x/y", and the
  // trailing slash ends the loop.
  std::string::size_type from = 1;
  while (true) {
    std::string::size_type slash = path.find('/', from);
    std::string part = path.substr(0, slash);
    // New folders are owner-only (0700); one that already exists passes.
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos || slash + 1 >= path.size()) break;
    from = slash + 1;
  }
  struct stat info {};
  // EEXIST also passes for a file of that name, so the final stat checks that the whole path is a
  // folder.
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {
std::string whyNoAccess(const std::string& folder, int mode) {
  struct stat info {};
  // Checked in order: the folder is missing or unreachable, is not a folder, then lacks the asked
  // permissions.
  if (stat(folder.c_str(), &info) != 0) return std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return "it is not a folder";
  if (access(folder.c_str(), mode) != 0) return std::strerror(errno);
  return "";
}
}  // namespace

std::string whyCannotWriteIn(const std::string& folder) { return whyNoAccess(folder, W_OK | X_OK); }

std::string whyCannotReadIn(const std::string& folder) { return whyNoAccess(folder, R_OK | X_OK); }

std::string whyCannotWriteFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    return access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  }
  const std::string::size_type slash = path.rfind('/');
  // For a file not yet there the parent folder is checked: "name" checks ".", "/name" checks "/",
  // and a reason is prefixed with that folder.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string why = whyCannotWriteIn(folder);
  return why.empty() ? why : folder + ": " + why;
}

std::string documentsDirectory() {
  std::string folder = chooseDocumentsDirectory();
  makeFolders(folder);
  return folder;
}

}  // namespace platform

namespace platform {

bool lockDocumentsDirectory() {
  // Never closed: the lock lasts as long as the process. Not handed to programs the game starts.
  const int fd = open((documentsDirectory() + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  // Only a lock held by another process returns false; a lock file that cannot be opened or locked
  // otherwise does not stop the game.
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  const bool heldElsewhere = errno == EWOULDBLOCK;
  close(fd);
  return !heldElsewhere;
}

}  // namespace platform
