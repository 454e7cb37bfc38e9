#pragma once
// The main thread's queue: work that other threads hand back to the main thread. The toolkit's frame
// loop drains it between frames, before each update, so every completion runs there.
#include <functional>

namespace platform {

// Queues a task for the main thread. Safe from any thread.
void dispatchToMain(std::function<void()> task);

// Runs every task queued so far, in the order queued (tasks queued while draining wait for the next
// drain). Main thread only. Returns the number of tasks run.
int drainMainQueue();

}  // namespace platform
