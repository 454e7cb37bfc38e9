#pragma once
// The player's progress file "player.xml" in the documents folder: four integers, one top-level
// element each, written as
//   <level>-1</level>
//   <highestLevel>-1</highestLevel>
//   <askToRate>1</askToRate>
//   <lastLevel>-1</lastLevel>
// These functions read and write the progress members of the application object. Main thread only.
#include "xmlsettings/XmlSettings.h"

class halvoria;

// Rewrites the progress file with every key it holds and the default of every key it lacks, so the
// file exists with all four keys before loadPlayerData reads it. Runs once per launch, from setup.
void preparePlayerFile();

// Reads the progress file (writing it from the current members first when it cannot be read). Without
// a cloud container it applies it at once and dataReady is true when it returns; with one it opens
// the cloud copy and the open completion applies one of the two copies later.
void loadPlayerData(halvoria& app);

// Copies a progress copy into the application's members, turns a copy without a level into a first
// run, chooses the intro state, rebuilds rateLevels, loads the level and sets dataReady.
void applyPlayerData(halvoria& app, XmlSettings settings);

// The progress text of the application's members. Raises app.highestLevel to app.level first when
// the level is a play level (up to the completion screen) above it.
XmlSettings buildPlayerXml(halvoria& app);

// Replaces the progress file with the text of buildPlayerXml.
void savePlayerData(halvoria& app);
