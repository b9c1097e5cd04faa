#pragma once
// Fails a test that hangs instead of letting it hold up the whole run: a
// read stuck on a pipe would otherwise wait for ever.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace dromly::test {

class HangGuard {
public:
    HangGuard(const char* what, std::chrono::seconds limit)
        : watcher_([this, what, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "hung for %lld s: %s\n",
                               static_cast<long long>(limit.count()), what);
                  std::_Exit(124);
              }
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        watcher_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;  // last: starts once the rest is ready
};

}  // namespace dromly::test
