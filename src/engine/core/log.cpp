/*
 * Hands each line to the copy, then to the sink or, without one, to standard error. Write holds
 * one lock throughout, so lines from different threads go out one at a time.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Log {
namespace {

// Recursive, because a sink that logs enters Write again on the same thread.
std::recursive_mutex g_Mutex;
Sink g_Sink;
Sink g_Copy;

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(g_Mutex);
    if (g_Copy && level != Level::Info) g_Copy(level, line);
    if (g_Sink) return g_Sink(level, line);
    WriteDefault(level, line);
}

void WriteDefault(Level level, std::string_view line) {
    // A player's terminal hears what went wrong, not the debug lines.
    if (level == Level::Info) return;
    // Indexed by the value of Level, so the order must match.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(level)], line);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}

void SetCopy(Sink copy) {
    const std::scoped_lock lock(g_Mutex);
    g_Copy = std::move(copy);
}

}  // namespace Log
