#pragma once
// What the options of a run name, checked before any window opens: each fault is one line on
// standard error. False when the run should not start (a usage error, exit status 2).
#include "platform/Settings.h"

bool checkBeforeStart(const platform::Settings& settings);
