#pragma once
// The player's progress file "player.xml" in the documents folder: four integers, one top-level
// element each, written as
//   <level>-1</level>
//   <highestLevel>-1</highestLevel>
//   <askToRate>1</askToRate>
//   <lastLevel>-1</lastLevel>
// These functions read and write the progress members of the application object. Main thread only.
//
// A damaged file is never thrown away: the values it still holds are used, and before a save
// replaces it, its bytes are kept beside it as "player.xml.damaged".
#include <string>

#include "progress/ProgressCopy.h"
#include "xmlsettings/XmlSettings.h"

class halvoria;

// Removes what killed runs left of their saves, and rewrites a readable progress file with every key
// it holds and the default of every key it lacks (a missing file is made with the defaults), so the
// file holds all four keys before loadPlayerData reads it. A damaged file is left for the launch to
// mend. Runs once per launch, from setup.
void preparePlayerFile();

// The local copy as it is stored now. Only regular files are read, and only up to a sane size.
ProgressCopy readLocalPlayerData();

// Reads the progress file (writing it from the current members first when there is none). Without a
// cloud container it applies it at once and dataReady is true when it returns; with one it opens the
// cloud copy and the open completion applies the better of the two copies later.
void loadPlayerData(halvoria& app);

// Copies progress values into the application's members (a value out of range is brought into
// range, with one line in the log), turns values without a level into a first run, chooses the
// intro state, rebuilds rateLevels, loads the level and sets dataReady.
void applyPlayerData(halvoria& app, const ProgressValues& values);

// The progress text of the application's members. Raises app.highestLevel to app.level first when
// the level is a play level (up to the completion screen) above it.
XmlSettings buildPlayerXml(halvoria& app);

// Replaces the progress file with the text of buildPlayerXml; a save that fails logs one line with
// the reason. With a cloud container, a save that changes the file first marks the cloud copy as
// behind (markCloudCopyBehind), and takes the mark back when nothing new landed. Does nothing in a
// run that leaves the file alone (savePlayerDataOver).
void savePlayerData(halvoria& app);

// savePlayerData over the local copy as the launch found it: the bytes of a copy that was not read
// whole are kept first (one line in the log); when they cannot be, the file is left as it is, by
// this save and by every later one of the run.
void savePlayerDataOver(halvoria& app, CopyState stored);
