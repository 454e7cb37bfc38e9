#include "platform/MainQueue.h"

#include <deque>
#include <mutex>
#include <utility>

namespace platform {
namespace {
std::mutex& queueMutex() {
  static std::mutex m;
  return m;
}
std::deque<std::function<void()>>& queue() {
  static std::deque<std::function<void()>> q;
  return q;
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
