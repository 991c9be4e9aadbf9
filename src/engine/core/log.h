#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

// Diagnostics. An error means a defect in the game or its content, and fails any test or play script that meets it;
// what the outside world may well do (no network, a full disk) is a warning. Safe from any thread.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
// What Write does without a sink: warnings and errors to standard error. For a sink that passes lines on.
void WriteDefault(Level level, std::string_view line);

// Replaces the default sink, which writes warnings and errors to standard error and drops the debug lines, and returns
// the one before. An empty sink restores the default.
Sink SetSink(Sink sink);
// Also hands every warning and error to `copy`, whichever sink writes it: the desktop's file log. An empty one stops.
void SetCopy(Sink copy);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// A failure that the game cannot play through. No hook swallows it: the program prints its text and exits non-zero.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
