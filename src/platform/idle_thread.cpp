#include "idle_thread.h"

#include <sched.h>
#include <system_error>

namespace dromly {

IdleThread::IdleThread(std::function<void()> work) : work_(std::move(work)) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    const sched_param idle{};
    const bool bornIdle = pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED) == 0 &&
                          pthread_attr_setschedpolicy(&attributes, SCHED_IDLE) == 0 &&
                          pthread_attr_setschedparam(&attributes, &idle) == 0 &&
                          pthread_create(&thread_, &attributes, &IdleThread::Run, this) == 0;
    pthread_attr_destroy(&attributes);
    if (bornIdle) return;
    if (const int error = pthread_create(&thread_, nullptr, &IdleThread::Run, this))
        throw std::system_error(error, std::generic_category(), "a start-up thread");
}

IdleThread::~IdleThread() {
    pthread_join(thread_, nullptr);
}

// A thread at idle priority gets almost no time on a machine whose every
// core is busy; once someone waits for it, it runs as they do.
void IdleThread::RunAtNormalPriority() {
    const sched_param normal{};
    pthread_setschedparam(thread_, SCHED_OTHER, &normal);
}

void* IdleThread::Run(void* self) {
    static_cast<IdleThread*>(self)->work_();
    return nullptr;
}

}  // namespace dromly
