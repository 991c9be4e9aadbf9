/*
 * Keeps a length of time as text, for the save, and turns it back into a TimeSpan on request. The
 * constructor and Duration share one format: a sign, days when there are any, then two digits each
 * for hours, minutes and seconds.
 */
#include "data/save/mini_event_window.h"

#include <fmt/core.h>
#include <cstdio>

MiniEventWindow::MiniEventWindow(DateTime start, TimeSpan duration) : m_Start(start) {
    const bool negative = duration < TimeSpan();
    const TimeSpan length = negative ? -duration : duration;
    const std::string days = length.Days() > 0 ? fmt::format("{}.", length.Days()) : "";
    m_Duration = fmt::format("{}{}{:02}:{:02}:{:02}", negative ? "-" : "", days, length.Hours(), length.Minutes(),
                             length.Seconds());
}

TimeSpan MiniEventWindow::Duration() const {
    const bool negative = m_Duration.starts_with('-');
    const char* text = m_Duration.c_str() + (negative ? 1 : 0);
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    // A text without days, such as "03:04:05", fails here at the dot after 3 has already gone into
    // days, so days is cleared before the shorter pattern is tried.
    if (std::sscanf(text, "%8d.%2d:%2d:%2d", &days, &hours, &minutes, &seconds) != 4) {
        days = 0;
        if (std::sscanf(text, "%2d:%2d:%2d", &hours, &minutes, &seconds) != 3) return {};
    }
    const TimeSpan length = TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    return negative ? -length : length;
}
