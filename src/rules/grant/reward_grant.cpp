#include "rules/grant/reward_grant.h"

#include "analytics/tracking/game_tracking.h"
#include "data/offers/offer_triggers.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/reward_type.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "foundation/util/simple_log.h"
#include "rules/grant/grant_steps.h"

namespace OfflineLogic {

namespace {

using Kind = RewardType;

struct GrantStep {
    RewardType kind;
    void (*apply)(Grant&);
};

// Each reward kind that gives something, in the order in which they are applied: that order fixes the order of the
// reports and which experience the level-up sees. The other kinds give nothing.
constexpr GrantStep kSteps[] = {
    {Kind::equipment, GrantEquipment},
    {Kind::alchemy_stone, GrantAlchemyStones},
    {Kind::gold, GrantGold},
    {Kind::ruby, GrantRuby},
    {Kind::remove_ads, GrantRemoveAds},
    {Kind::stamina, GrantStamina},
    {Kind::revive, GrantRevive},
    {Kind::material, GrantMaterials},
    {Kind::hero_material, GrantHeroMaterial},
    {Kind::rune, GrantRune},
    {Kind::element, GrantElements},
    {Kind::medal, GrantMedal},
    {Kind::event_item, GrantEventItem},
    {Kind::mini_event_monopoly_token, GrantMonopolyToken},
    {Kind::mini_event_monopoly_elective_dice, GrantMonopolyDice},
    {Kind::mini_event_whackamole_token, GrantWhackAMoleToken},
    {Kind::key, GrantKeys},
    {Kind::challenge_token, GrantChallengeToken},
    {Kind::daily_quest_token, GrantDailyQuestToken},
    {Kind::weekly_quest_token, GrantWeeklyQuestToken},
    {Kind::season_event_token, GrantSeasonEventToken},
    {Kind::season_event_coin, GrantSeasonEventCoin},
    {Kind::skin, GrantSkins},  // and the skin buttons, which the surplus shards add to
    {Kind::bp_boost, GrantBPBoosts},
    {Kind::exp, GrantExp},
    {Kind::shard, GrantShards},
    {Kind::hero, GrantHeroes},
};

// The receipt shows the bundle as resolved, with the materials that were really added and what the grant counted.
void FillReceipt(const OfferData& offer, BaseRewardData& result) {
    OrderedMap<std::string, int> materials = std::move(result.material);
    static_cast<RewardAmounts&>(result) = offer;
    result.material = std::move(materials);
    // Neither is given by the grant.
    result.bp_token = 0;
    result.healthKit = 0;
    result.remove_ads = 0;
}

}  // namespace

void Grant::Report(std::string_view asset, int64_t change, int64_t after, int64_t before, EventParams data) const {
    data["change_value"] = std::to_string(change);
    data["change_after"] = std::to_string(after);
    data["change_before"] = std::to_string(before);
    GameTracking::TrackAssetIncrease(gameData, asset, location, std::move(data));
}

Shared<BaseRewardData> GetReward(const Shared<OfferData>& offerData, const Shared<DBGameData>& gameData,
                                 std::string_view location, const EventParams& customData) {
    if (!offerData) {
        SimpleLog::LogError("GachaBox offer null");
        return nullptr;
    }
    auto result = MakeShared<BaseRewardData>();
    result->game_data = gameData;
    Grant grant{*offerData, gameData, *gameData->data, *result, location, customData, {}};
    for (const GrantStep& step : kSteps) step.apply(grant);
    if (grant.levelUp.can_level_up) {
        LimitedOfferUtils::RecordTrigger(*gameData, LimitedOfferUtils::TriggerType::LevelUpAccount,
                                         grant.levelUp.next_level);
    }
    FillReceipt(*offerData, *result);
    return result;
}

}  // namespace OfflineLogic
