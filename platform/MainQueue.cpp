#include "platform/MainQueue.h"

#include <deque>
#include <mutex>
#include <utility>

namespace platform {
namespace {
// Never destroyed: background work finishing while the process exits may still queue here.
std::mutex& queueMutex() {
  static std::mutex* m = new std::mutex;
  return *m;
}
std::deque<std::function<void()>>& queue() {
  static auto* q = new std::deque<std::function<void()>>;
  return *q;
}
}  // namespace

void dispatchToMain(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(queueMutex());
  queue().push_back(std::move(task));
}

int drainMainQueue() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(queueMutex());
    ready.swap(queue());
  }
  int count = 0;
  for (auto& task : ready) {
    task();
    ++count;
  }
  return count;
}

}  // namespace platform
