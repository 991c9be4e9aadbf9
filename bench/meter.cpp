/*
 * Counts each thread's calls of the replaced global operator new and reads its CPU clock, as
 * running totals whose differences Meter::Measure adds up.
 */
#include "meter.h"

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local int64_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would throw here, so a size of zero asks for one byte.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

double Meter::MillisecondsSoFar() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int64_t Meter::AllocationsSoFar() {
    return allocationCount;
}
