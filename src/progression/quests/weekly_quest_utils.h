#pragma once

#include "engine/time/date_time.h"

// The weekly quests' cycle.
namespace WeeklyQuestUtils {

// The first day of the cycle, at midnight. Long enough ago to start a new one when none is stored.
DateTime GetActiveDay();

}  // namespace WeeklyQuestUtils
