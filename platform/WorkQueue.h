#pragma once
// The services' background queue: one worker thread runs file work in the order it was queued, so
// two saves of one file land in the order they were made. Results go back through the main queue.
#include <functional>

namespace platform {

// Queues a task for the worker. Safe from any thread.
void dispatchToBackground(std::function<void()> task);

// Blocks until every task queued so far has run (tasks they queue on the main queue wait there).
// Not from a background task. Also runs by itself when the process exits normally, after the exit
// handlers registered once the process had started, so no started write is cut short.
void waitForBackgroundWork();

// Waits for the background work and runs what it hands back to the main queue (MainQueue.h), and so
// on, until nothing is left. Main thread only: the end of a run calls it so that the completions of
// its last saves still run.
void settleBackgroundWork();

}  // namespace platform
