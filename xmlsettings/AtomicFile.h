#pragma once
// Replacing a file so that it is always either wholly the old one or wholly the new one.
#include <cstdio>
#include <functional>
#include <string>

// Writes a temporary file beside path with write, flushes it to the disk and renames it over path.
// write returns false when it could not write everything. When any step fails the temporary file is
// removed, path is left as it was and the result is false. A path that is a symbolic link replaces
// the file the link points at when that is a regular file, else the link itself. The temporary file
// is ".NAME.tmp-PID-N" beside the file replaced. When the file already holds exactly what write
// makes, nothing is written and the result is true.
bool writeFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write);
