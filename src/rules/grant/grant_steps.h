#pragma once

#include <string_view>

#include "engine/core/shared.h"
#include "foundation/events/event_params.h"
#include "rules/grant/level_up.h"

struct BaseRewardData;
struct DBGameData;
struct DBUserProperty;
struct OfferData;

namespace OfflineLogic {

// One grant under way.
struct Grant {
    OfferData& offer;
    const Shared<DBGameData>& gameData;
    DBUserProperty& progress;
    BaseRewardData& result;
    std::string_view location;
    const EventParams& customData;
    LevelUpData levelUp;

    // One "asset_change" of the increasing kind, with the change's three values.
    void Report(std::string_view asset, int64_t change, int64_t after, int64_t before, EventParams data = {}) const;
};

// The grant of each reward kind. reward_grant.cpp lists them in the order in which they are applied.
void GrantEquipment(Grant& grant);
void GrantAlchemyStones(Grant& grant);
void GrantGold(Grant& grant);
void GrantRuby(Grant& grant);
void GrantRemoveAds(Grant& grant);
void GrantStamina(Grant& grant);
void GrantRevive(Grant& grant);
void GrantMaterials(Grant& grant);
void GrantHeroMaterial(Grant& grant);
void GrantRune(Grant& grant);
void GrantElements(Grant& grant);
void GrantMedal(Grant& grant);
void GrantEventItem(Grant& grant);
void GrantMonopolyToken(Grant& grant);
void GrantMonopolyDice(Grant& grant);
void GrantWhackAMoleToken(Grant& grant);
void GrantKeys(Grant& grant);
void GrantChallengeToken(Grant& grant);
void GrantDailyQuestToken(Grant& grant);
void GrantWeeklyQuestToken(Grant& grant);
void GrantSeasonEventToken(Grant& grant);
void GrantSeasonEventCoin(Grant& grant);
void GrantSkins(Grant& grant);
void GrantBPBoosts(Grant& grant);
void GrantExp(Grant& grant);
void GrantShards(Grant& grant);
void GrantHeroes(Grant& grant);

}  // namespace OfflineLogic
