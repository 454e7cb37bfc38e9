#pragma once
// The services' background queue: one worker thread runs file work in the order it was queued, so
// two saves of one file land in the order they were made. Results go back through the main queue.
#include <chrono>
#include <functional>
#include <string>

namespace platform {

// Queues a task for the worker; `what` names it in the log should the end of the run give up on it
// ("saving /…/playerdata.xml"). Safe from any thread.
void dispatchToBackground(std::function<void()> task, std::string what = std::string());

// Blocks until every task queued so far has run (tasks they queue on the main queue wait there).
// Not from a background task. Also runs by itself when the process exits normally, after the exit
// handlers registered once the process had started, so no started write is cut short; there it
// waits endOfRunWait at most, and not at all once settleBackgroundWork has given up.
void waitForBackgroundWork();

// How long the end of a run waits for the background work: a file system that hangs (a cloud folder
// out of reach) must not keep the game from ending. The local save is made before, on the main thread.
constexpr std::chrono::milliseconds endOfRunWait{10000};

// Waits for the background work and runs what it hands back to the main queue (MainQueue.h), and so
// on, until nothing is left or `limit` has passed. Main thread only: the end of a run calls it so that
// the completions of its last saves still run. Returns false when it gave up, having logged one line
// naming the work still under way.
bool settleBackgroundWork(std::chrono::milliseconds limit = endOfRunWait);

}  // namespace platform
