#pragma once
// Where the game's bundle lives, and how a bundle-relative path becomes a real one.
#include <string>

namespace tk {

// The data folder put in front of relative paths. Ends with "/" once set (an empty root means the
// working directory).
void setDataPathRoot(const std::string& root);
const std::string& getDataPathRoot();

// A path starting with "/" is returned unchanged; any other gets the data folder in front.
std::string resolveDataPath(const std::string& path);

}  // namespace tk
