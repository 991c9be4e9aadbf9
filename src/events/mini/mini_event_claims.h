#pragma once

#include <optional>
#include <string>

#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_event_types.h"
#include "data/rewards/base_response.h"

// What the missions tab and the chest strip of a mini event pay. Each claim pays only while the event's window runs,
// once, and is granted, marked and saved together before anything shows it.
namespace MiniEventClaims {

// Today's easy and hard quest counts.
int ShownQuestCount(std::string_view difficulty);

// A quest of today that has reached its goal (a login quest at once).
BaseRewardResponse ClaimQuest(MiniEventType type, const std::string& questId);
// The special achievement, once `claimed` of today's shown quests reach the easy and hard counts together.
BaseRewardResponse ClaimSpecial(MiniEventType type, int claimed);
// A progress chest whose goal the event's points reach.
BaseRewardResponse ClaimChest(MiniEventType type, int chestId);

// A paid swap of one of today's quests for one not yet in play today.
struct Reset {
    enum class Answer { Replaced, NeedRubies, NoReplacement, Ignored };
    Answer answer = Answer::Ignored;
    int missingRubies = 0;
    MiniEventDailyQuestModel model;  // the new quest
};
Reset ResetQuest(MiniEventType type, const std::string& questId, int price,
                 const std::optional<MiniEventDailyQuestModel>& replacement);

}  // namespace MiniEventClaims
