#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/events/event_params.h"

struct DBGameData;

// Changes a balance in memory and tells analytics, quests and offers. The caller checks that the player can pay, and
// saves. `location` names the screen or feature; `customData` adds parameters to the analytics event.
namespace DBHelper {

void IncreaseGold(DBGameData& gameData, int64_t valueChange, std::string_view location, EventParams customData = {});
void DecreaseGold(DBGameData& gameData, int64_t valueChange, std::string_view location, EventParams customData = {});
void IncreaseRuby(DBGameData& gameData, int64_t valueChange, std::string_view location, EventParams customData = {});
void DecreaseRuby(DBGameData& gameData, int valueChange, std::string_view location, EventParams customData = {});

}  // namespace DBHelper
