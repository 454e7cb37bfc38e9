#include "platform/Folders.h"

#include "platform/Settings.h"

#include <cerrno>
#include <climits>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string homeFolder(const Settings& s) {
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
  if (path.empty() || path[0] == '/') return path;
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return path;
  return withSlash(buffer) + path;
}

bool makeFolders(const std::string& path) {
  if (path.empty()) return false;
  std::string::size_type from = 1;
  while (true) {
    std::string::size_type slash = path.find('/', from);
    std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos || slash + 1 >= path.size()) break;
    from = slash + 1;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string documentsDirectory() {
  std::string folder = chooseDocumentsDirectory();
  makeFolders(folder);
  return folder;
}

}  // namespace platform
