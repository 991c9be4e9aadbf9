#pragma once

#include <string>

#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

// When a mini event opened for the player, and how long it stays open.
class MiniEventWindow {
public:
    MiniEventWindow() = default;
    MiniEventWindow(DateTime start, TimeSpan duration);

    DateTime Start() const { return m_Start; }
    // Zero when the saved text is no time span.
    TimeSpan Duration() const;

    GV_FIELDS(JsonKey(m_Start, "Item1"), JsonKey(m_Duration, "Item2"));

private:
    DateTime m_Start;
    std::string m_Duration = "00:00:00";  // as it is saved: "2.03:04:05", without the days when there are none
};
