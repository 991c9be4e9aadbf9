#pragma once

#include "engine/core/shared.h"

struct SeasonEventData;

namespace DBHelper {

// The player's progress in the current season event, started afresh and saved when the event has changed. While no
// event is configured this is an empty record that is stored nowhere, and the saved one is kept.
Shared<SeasonEventData> GetSeasonEventData(bool forceReset = false);
int GetUserEventToken();

}  // namespace DBHelper
