#include "platform/gdi/fontconfig_start.h"

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <thread>

namespace platform {
namespace {

// Started and joined on the thread that realises the process's fonts. Never destroyed:
// a process that ends without waiting ends the thread with it.
std::thread* loading = nullptr;

// Keeps the thread off the processor of the one that started it. A new thread is queued
// there, behind its starter, which goes on working; a balancer moves it to an idle
// processor only a millisecond or two later, most of the time the loading would save.
void RunElsewhere(std::thread& thread) {
    cpu_set_t others;
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof others, &others) != 0) {
        return;
    }
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) > 0) {
        pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
    }
}

} // namespace

void StartLoadingFontConfig() {
    if (!loading) {
        loading = new std::thread([] { FcInit(); });
        RunElsewhere(*loading);
    }
}

void AwaitFontConfig() {
    if (loading && loading->joinable()) {
        loading->join();
    }
}

} // namespace platform
