#pragma once
// The folders the system gives an application.
#include <string>

namespace platform {

// The application's documents folder, ending in "/": --documents DIR, else $XDG_DATA_HOME/<app>/,
// else ~/.local/share/<app>/. The folder (and its parents) is made on first use; if it cannot be
// made, the path is still returned and the writes into it fail as writes do.
std::string documentsDirectory();

// Makes a folder and its missing parents (mode 0700 for new ones). True when it exists afterwards.
bool makeFolders(const std::string& path);

}  // namespace platform
