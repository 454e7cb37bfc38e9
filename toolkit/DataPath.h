#pragma once
// Where the game's bundle lives, how a bundle-relative path becomes a real one, and the documents folder.
#include <string>

namespace tk {

// The data folder put in front of relative paths. Ends with "/" once set (an empty root means the
// working directory). At launch the run points it at the bundle, as an absolute path.
void setDataPathRoot(const std::string& root);
const std::string& getDataPathRoot();

// A path starting with "/" is returned unchanged; any other gets the data folder in front. With
// makeAbsolute a result that is still relative is taken from the current folder.
std::string resolveDataPath(const std::string& path);
std::string resolveDataPath(const std::string& path, bool makeAbsolute);

// The application's documents folder, an absolute path ending in "/".
std::string documentsDirectory();

}  // namespace tk
