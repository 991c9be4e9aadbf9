/*
 * Captures up to 32 return addresses and joins their names into one text.
 */
#include "platform/stack_trace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

std::string StackTrace() {
    constexpr int kDeepest = 32;
    std::array<void*, kDeepest> frames{};
    const int count = backtrace(frames.data(), kDeepest);
    // The names and their array are one malloc block, so a single free releases both; null means
    // that the allocation failed.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
    if (!names) return {};
    std::string trace;
    // The first frame is this function.
    for (int i = 1; i < count; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += names.get()[i];
    }
    return trace;
}
