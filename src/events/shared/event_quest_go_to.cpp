/*
 * Finds the screen for a quest type by searching one table, so both functions answer from the same
 * pairs.
 */
#include "events/shared/event_quest_go_to.h"

#include <utility>

namespace EventQuestGoTo {
namespace {

using enum EventDailyQuestType;

// Types may share a screen, as the two patrols do. A type that is not listed gets None and
// therefore has no way there.
constexpr std::pair<EventDailyQuestType, GameFeature> kWays[] = {
    {PlayMainChapter, GameFeature::StoryMode}, {OpenChest, GameFeature::ShopChest},
    {NormalPatrol, GameFeature::Patrol},       {QuickPatrol, GameFeature::Patrol},
    {UpgradeEquipment, GameFeature::Loadout},  {UpgradeHero, GameFeature::UpgradeHero},
    {ReferFriend, GameFeature::InviteFriend},  {PlayChallengeMode, GameFeature::ChallengeMode},
    {PurchaseShop, GameFeature::ShopOffer},
};

}  // namespace

GameFeature FeatureOf(EventDailyQuestType type) {
    for (const auto& [quest, feature] : kWays)
        if (quest == type) return feature;
    return GameFeature::None;
}

bool HasWayThere(EventDailyQuestType type) {
    return FeatureOf(type) != GameFeature::None;
}

}  // namespace EventQuestGoTo
