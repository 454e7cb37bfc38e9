#pragma once
// Replacing a file so that it is always either wholly the old one or wholly the new one, and
// knowing, when it was not replaced, why. One writer for every file the game keeps: the XML store's
// saves ("player.xml") and the platform's documents ("playerdata.xml") behave alike.
#include <string>

namespace files {

// What a replacement did.
struct Replacement {
  bool ok = false;       // the file holds the new bytes, and they survive a crash of the machine
  bool changed = false;  // the file's name now stands for the new bytes (also when a later step failed)
  int error = 0;         // when not ok: the errno of the step that failed
  const char* step = "";  // when not ok: that step, in words ("write the temporary file", ...)

  // "No space left on device (write the temporary file)"
  std::string reason() const;
};

// Replaces the file at path with bytes: a temporary file beside it (".NAME.tmp-PID-N"), written and
// flushed to the disk, renamed over path, then the folder flushed. When the file already holds
// exactly these bytes nothing is written (ok, not changed). The new file keeps the old one's
// permissions plus the owner's read and write; a new file gets those of any new file. A path that is
// a symbolic link replaces the regular file the link points at, else the link itself. When a step
// before the rename fails, the temporary file is removed and path is left as it was.
Replacement replaceFile(const std::string& path, const std::string& bytes);

// True when path is a regular file (links followed) holding exactly these bytes. Never opens
// anything else, so a pipe or a device in its place cannot hold it up.
bool holdsExactly(const std::string& path, const std::string& bytes);

// Makes an empty file at path (or keeps the one there) and flushes it and its folder to the disk,
// so that it stands after a crash of the machine. False when it may not stand.
bool makeEmptyFileDurably(const std::string& path);

// Removes the file at path and flushes its folder. True when nothing is there afterwards.
bool removeDurably(const std::string& path);

// A name for a temporary file of this process beside path: ".NAME.tmp-PID-TAG". removeStaleTemporaries
// finds those that a killed process left.
std::string temporaryPath(const std::string& path, const std::string& tag);

// Removes the temporary files beside path that processes no longer running left behind (and the
// visible ones, "NAME.tmp-PID-…", that earlier versions of the game left).
void removeStaleTemporaries(const std::string& path);

}  // namespace files
