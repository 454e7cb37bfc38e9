/*
 * Keeps one data-folder root for the process and puts it in front of relative paths; the documents
 * folder gets the same trailing slash.
 */
#include "toolkit/DataPath.h"

#include "platform/Folders.h"

namespace tk {
namespace {
std::string& dataPathRoot() {
  static std::string root;
  return root;
}
}  // namespace

void setDataPathRoot(const std::string& root) {
  dataPathRoot() = root;
  // A root of /a/data becomes /a/data/, so resolveDataPath joins by plain concatenation; an empty
  // root stays empty, meaning the working folder.
  if (!root.empty() && root.back() != '/') dataPathRoot() += '/';
}

const std::string& getDataPathRoot() { return dataPathRoot(); }

std::string resolveDataPath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return dataPathRoot() + path;
}

std::string resolveDataPath(const std::string& path, bool makeAbsolute) {
  std::string resolved = resolveDataPath(path);
  return makeAbsolute ? platform::absolutePath(resolved) : resolved;
}

std::string documentsDirectory() {
  std::string folder = platform::documentsDirectory();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace tk
