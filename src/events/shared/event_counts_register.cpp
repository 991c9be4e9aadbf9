#include "data/mini_event/mini_event_utils.h"
#include "data/quests/quest_counts.h"
#include "data/season_event/season_event_utils.h"

// The layers below events score the season's and the mini events' quests through these.
namespace {

[[maybe_unused]] const bool kEvents = (QuestCounts::Register(QuestCounts::Events{
                                           .seasonQuest = &SeasonEventUtils::RecordAddQuestScore,
                                           .seasonDaily = &SeasonEventUtils::RecordAddDailyQuestScore,
                                           .miniDaily = &MiniEventUtils::RecordAddDailyQuestScore,
                                       }),
                                       true);

}  // namespace
