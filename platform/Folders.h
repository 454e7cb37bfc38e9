#pragma once
// The folders the system gives an application.
#include <string>

namespace platform {

// The application's documents folder, an absolute path ending in "/": --documents DIR (a relative one
// taken from the current folder), else $XDG_DATA_HOME/<app>/, else ~/.local/share/<app>/, where <app>
// is the settings' applicationName. The folder and its parents are made on first use; if that fails,
// the path is still returned and writes into it fail as writes do.
std::string documentsDirectory();

// Keeps the documents folder for this process alone until the process ends, however it ends: a lock
// on the file ".lock" in it, which the kernel lets go of at any end, a kill included. False when
// another process holds it. A folder where the lock file cannot be made counts as this process's:
// nothing can be saved there either.
bool lockDocumentsDirectory();

// The path taken from the current folder when it is relative; unchanged when it begins with "/".
std::string absolutePath(const std::string& path);

// Why no file can be made in `folder` ("No such file or directory", "it is not a folder",
// "Permission denied", ...); empty when one can.
std::string whyCannotWriteIn(const std::string& folder);

// Why `folder` cannot be read as a folder; empty when it can.
std::string whyCannotReadIn(const std::string& folder);

// Why the file at `path` cannot be written (made anew or replaced); empty when it can.
std::string whyCannotWriteFile(const std::string& path);

// Makes a folder and its missing parents (mode 0700 for new ones). True when it exists afterwards.
bool makeFolders(const std::string& path);

}  // namespace platform
