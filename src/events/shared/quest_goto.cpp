/*
 * Looks up the feature that serves a daily quest in one constant table; the test for the go-to
 * button uses the same lookup, so button and destination cannot disagree.
 */
#include "events/shared/quest_goto.h"

#include <utility>

namespace QuestGoTo {

namespace {

using enum EventDailyQuestType;

constexpr std::pair<EventDailyQuestType, GameFeature> kGoTo[] = {
    {PlayMainChapter, GameFeature::StoryMode}, {OpenChest, GameFeature::ShopChest},
    {NormalPatrol, GameFeature::Patrol},       {QuickPatrol, GameFeature::Patrol},
    {UpgradeEquipment, GameFeature::Loadout},  {UpgradeHero, GameFeature::UpgradeHero},
    {ReferFriend, GameFeature::InviteFriend},  {PlayChallengeMode, GameFeature::ChallengeMode},
    {PurchaseShop, GameFeature::ShopOffer},
};

}  // namespace

GameFeature FeatureOf(EventDailyQuestType type) {
    // Quests may share a feature, as both patrols do; a type without an entry ends in None.
    for (const auto& [quest, feature] : kGoTo)
        if (quest == type) return feature;
    return GameFeature::None;
}

bool HasGoTo(EventDailyQuestType type) {
    return FeatureOf(type) != GameFeature::None;
}

}  // namespace QuestGoTo
