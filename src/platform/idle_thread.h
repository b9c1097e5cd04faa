#pragma once
// A thread for start-up work that may only take a core nothing else wants:
// born at idle priority, so that it never takes the core the program's own
// start runs on. A thread made at normal priority and lowered just after
// often did, and the main thread then stood still for the 2 to 3 ms of the
// work it had begun with.

#include <functional>
#include <pthread.h>

namespace dromly {

class IdleThread {
public:
    // Runs `work` on the new thread (at the program's own priority where
    // idle priority cannot be had).
    explicit IdleThread(std::function<void()> work);
    // Waits for the work to end.
    ~IdleThread();
    IdleThread(const IdleThread&) = delete;
    IdleThread& operator=(const IdleThread&) = delete;

    // From now on at normal priority: for when someone waits for the work.
    void RunAtNormalPriority();

private:
    static void* Run(void* self);

    std::function<void()> work_;
    pthread_t thread_{};
};

}  // namespace dromly
