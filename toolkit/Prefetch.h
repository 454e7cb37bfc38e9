#pragma once
// Results made ahead on threads, by key, until a load takes them. At launch the images, fonts and
// sounds of the device class are decoded while the graphics driver makes its context; the loads in
// setup then take what is ready, in their own order, and make anything that was not started
// themselves. When the system cannot start a thread, nothing is made ahead and every load makes its
// own, as it did before there was a prefetch.
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "toolkit/PrefetchCounts.h"

namespace tk {

template <class Result>
class PrefetchStore {
 public:
  using Make = std::function<Result(const std::string&)>;

  // Makes make(key) for each key, in the order given, on one new thread.
  void startInOrder(const std::vector<std::string>& keys, Make make) {
    auto jobs = std::make_shared<std::vector<std::pair<std::string, std::promise<Result>>>>();
    std::vector<std::pair<std::string, std::future<Result>>> results;
    for (const std::string& key : keys) {
      std::promise<Result> promise;
      results.emplace_back(key, promise.get_future());
      jobs->emplace_back(key, std::move(promise));
    }
    std::future<void> worker;
    if (!onNewThread(worker, [jobs, make] {
          for (auto& job : *jobs) {
            try {
              job.second.set_value(make(job.first));
            } catch (...) {
              job.second.set_exception(std::current_exception());  // the load raises it, as it would have
            }
          }
        }))
      return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& result : results) started_.insert(std::move(result));
    workers_.push_back(std::move(worker));
  }

  // Makes make(key) on a thread of its own.
  void start(const std::string& key, Make make) {
    std::future<Result> result;
    if (!onNewThread(result, [make = std::move(make), key] { return make(key); })) return;
    std::lock_guard<std::mutex> lock(mutex_);
    started_.emplace(key, std::move(result));
  }

  // What was started for key, once it is made; else make(key), made here.
  Result takeOrMake(const std::string& key, const Make& make) {
    std::future<Result> started;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto found = started_.find(key);
      if (found != started_.end()) {
        started = std::move(found->second);
        started_.erase(found);
      }
      if (started.valid())
        ++counts_.takenAhead;
      else
        ++counts_.madeInPlace;
    }
    return started.valid() ? started.get() : make(key);
  }

  // Forgets what no load took, once the threads making it are done.
  void drop() {
    std::multimap<std::string, std::future<Result>> unused;
    std::vector<std::future<void>> workers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      unused.swap(started_);
      workers.swap(workers_);
      counts_.leftUnused += static_cast<int>(unused.size());
    }
    for (std::future<void>& worker : workers) worker.wait();
  }

  // What the loads found so far.
  PrefetchCounts counts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
  }

 private:
  // Starts work on a new thread whose result `done` will hold; false when no thread can be started.
  template <class Work, class Done>
  static bool onNewThread(std::future<Done>& done, Work work) {
    try {
      done = std::async(std::launch::async, std::move(work));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  std::mutex mutex_;
  std::multimap<std::string, std::future<Result>> started_;
  std::vector<std::future<void>> workers_;
  PrefetchCounts counts_;
};

}  // namespace tk
