#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"

// For any fixture with a data folder: a mini game whose window of `duration` opens at 10:00 on 2 March 2026, its
// configuration row in place. The fixture adds the game's own rows, then `OpenWindow` opens the window and logs its
// first day in, as the player's arrival does. `class BoardTest : public WithMiniEvent<MiniEventType::Monopoly,
// DataTest>`.
template <MiniEventType Type, class Fixture>
class WithMiniEvent : public Fixture {
protected:
    explicit WithMiniEvent(std::string_view duration = "7d") {
        this->GetClock().Set(DateTime(2026, 3, 2, 10, 0));
        this->template AddRows<DBMiniEventConfig>(
            fmt::format(R"({{"mini_event_name_code":"{}","mini_event_duration":"{}"}})",
                        MiniEventUtils::GetMiniEventNameCode(Type), duration));
    }

    static void OpenWindow() {
        MiniEventUtils::SetActiveEvent(Type);
        DBHelper::CheckDailyLoginMiniEvent(Type);
    }
};
