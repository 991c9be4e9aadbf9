#pragma once

#include <string_view>

#include "data/mini_event/mini_event_types.h"
#include "data/rewards/base_response.h"

// What the chest strip of a mini event pays, and the quest counts its missions show (the missions tab itself is the
// events' shared daily-quest panel). A claim pays only while the event's window runs, once, and is granted, marked
// and saved together before anything shows it.
namespace MiniEventClaims {

// Today's easy and hard quest counts.
int ShownQuestCount(std::string_view difficulty);

// A progress chest whose goal the event's points reach.
BaseRewardResponse ClaimChest(MiniEventType type, int chestId);

}  // namespace MiniEventClaims
