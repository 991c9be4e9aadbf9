#pragma once

#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"
#include "engine/time/date_time.h"

// The player's way through the weekly gift.
struct DailyGiftData {
    OrderedMap<int, int> check;  // 1 for each day claimed
    DateTime first_day;          // day 0 of this cycle
    DateTime last_day;           // the last claim

    GV_FIELDS(check, first_day, last_day);
};
