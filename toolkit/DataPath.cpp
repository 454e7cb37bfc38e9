#include "toolkit/DataPath.h"

namespace tk {
namespace {
std::string& dataPathRoot() {
  static std::string root;
  return root;
}
}  // namespace

void setDataPathRoot(const std::string& root) {
  dataPathRoot() = root;
  if (!root.empty() && root.back() != '/') dataPathRoot() += '/';
}

const std::string& getDataPathRoot() { return dataPathRoot(); }

std::string resolveDataPath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return dataPathRoot() + path;
}

}  // namespace tk
