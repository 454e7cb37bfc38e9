#pragma once
// Game Center: signing the local player in and reporting achievements. Game Center may be missing
// on a system; both calls look it up by name first and do nothing without it. Main thread only.
#include <string>

// Starts the local player's sign-in unless the player is signed in already; prints
// "GC AUTHENTICATE" when it does.
void authenticateLocalPlayer();

// Reports the achievement `identifier` at `percent` when the player is signed in; otherwise the
// report is dropped. The outcome is ignored.
void reportAchievement(float percent, const std::string& identifier);
