#include "platform/WorkQueue.h"

#include "platform/MainQueue.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

// One worker thread, started on first use. The queue is never destroyed: the worker may still be
// waiting on it while the process's statics are torn down.
class BackgroundQueue {
 public:
  void push(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!started_) {
      std::thread([this] { run(); }).detach();
      started_ = true;
    }
    tasks_.push_back(std::move(task));
    ++queued_;
    wake_.notify_all();
  }

  void waitUntilDone() {
    std::unique_lock<std::mutex> lock(mutex_);
    const unsigned long long target = queued_;
    done_.wait(lock, [&] { return finished_ >= target; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return !tasks_.empty(); });
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      task = nullptr;
      lock.lock();
      ++finished_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<std::function<void()>> tasks_;
  unsigned long long queued_ = 0;
  unsigned long long finished_ = 0;
  bool started_ = false;
};

BackgroundQueue& backgroundQueue() {
  static BackgroundQueue* queue = new BackgroundQueue;
  return *queue;
}

// Registered before main starts, so it runs after every exit handler registered later (an
// application's own saves at exit among them): the process ends only once their writes are done.
const bool waitsAtExit = [] {
  std::atexit([] { waitForBackgroundWork(); });
  return true;
}();

}  // namespace

void dispatchToBackground(std::function<void()> task) { backgroundQueue().push(std::move(task)); }

void waitForBackgroundWork() { backgroundQueue().waitUntilDone(); }

void settleBackgroundWork() {
  do {
    waitForBackgroundWork();
  } while (drainMainQueue() > 0);
}

}  // namespace platform
