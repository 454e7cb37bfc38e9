#include "platform/WorkQueue.h"

#include "platform/Log.h"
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
  void push(std::function<void()> task, std::string what) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!started_) {
      std::thread([this] { run(); }).detach();
      started_ = true;
    }
    tasks_.push_back(Task{std::move(task), std::move(what)});
    ++queued_;
    wake_.notify_all();
  }

  void waitUntilDone() {
    std::unique_lock<std::mutex> lock(mutex_);
    const unsigned long long target = queued_;
    done_.wait(lock, [&] { return finished_ >= target; });
  }

  // Waits until every task queued so far has run or the deadline has passed. False when it has not:
  // then `left` names the tasks still running or waiting.
  bool waitUntilDone(std::chrono::steady_clock::time_point deadline, std::string& left) {
    std::unique_lock<std::mutex> lock(mutex_);
    const unsigned long long target = queued_;
    if (done_.wait_until(lock, deadline, [&] { return finished_ >= target; })) return true;
    left = nameOf(running_);
    for (const Task& task : tasks_) left += ", " + nameOf(task.what);
    return false;
  }

  // Whether an end of the run has given up on the work; then the exit does not wait again.
  bool givenUp() {
    std::lock_guard<std::mutex> lock(mutex_);
    return givenUp_;
  }
  void giveUp() {
    std::lock_guard<std::mutex> lock(mutex_);
    givenUp_ = true;
  }

 private:
  struct Task {
    std::function<void()> run;
    std::string what;
  };

  static std::string nameOf(const std::string& what) { return what.empty() ? "a background task" : what; }

  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return !tasks_.empty(); });
      Task task = std::move(tasks_.front());
      tasks_.pop_front();
      running_ = task.what;
      lock.unlock();
      task.run();
      task.run = nullptr;
      lock.lock();
      ++finished_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Task> tasks_;
  std::string running_;
  unsigned long long queued_ = 0;
  unsigned long long finished_ = 0;
  bool started_ = false;
  bool givenUp_ = false;
};

BackgroundQueue& backgroundQueue() {
  static BackgroundQueue* queue = new BackgroundQueue;
  return *queue;
}

// Registered before main starts, so it runs after every exit handler registered later (an
// application's own saves at exit among them): the process ends only once their writes are done.
const bool waitsAtExit = [] {
  std::atexit([] {
    if (backgroundQueue().givenUp()) return;
    std::string left;
    backgroundQueue().waitUntilDone(std::chrono::steady_clock::now() + endOfRunWait, left);
  });
  return true;
}();

}  // namespace

void dispatchToBackground(std::function<void()> task, std::string what) {
  backgroundQueue().push(std::move(task), std::move(what));
}

void waitForBackgroundWork() { backgroundQueue().waitUntilDone(); }

bool settleBackgroundWork(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string left;
  do {
    if (!backgroundQueue().waitUntilDone(deadline, left)) {
      backgroundQueue().giveUp();
      NSLog("Gave up waiting %g s for the background work: %s", static_cast<double>(limit.count()) / 1000.0,
            left.c_str());
      return false;
    }
  } while (drainMainQueue() > 0);
  return true;
}

}  // namespace platform
