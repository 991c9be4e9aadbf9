// The counted kinds of a grant: currencies, tokens and small holdings. Only a positive amount is given.

#include "analytics/tracking/game_tracking.h"
#include "data/battle_pass/battle_pass.h"
#include "data/challenge/challenge_7days.h"
#include "data/challenge/challenge_7days_rows.h"
#include "data/quests/quest_counts.h"
#include "data/quests/quest_state.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/currency.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/season_event/season_event_data.h"
#include "data/timed_events/event_currency.h"
#include "foundation/log/tk_game_log.h"
#include "rules/grant/grant_steps.h"

namespace OfflineLogic {

namespace {

// Adds to a saved count; a record that the save lacks has nowhere to hold it.
void AddCount(Grant& grant, int amount, int* saved, const char* asset) {
    // `saved` may be null, and then nothing is added or reported.
    if (amount <= 0 || !saved) return;
    const int before = *saved;
    *saved = before + amount;
    // A null `asset` means that the count is kept without a report, as for medals.
    if (asset) grant.Report(asset, amount, *saved, before);
}

// Gives the address of one field inside a record, or null when there is no record, which AddCount
// takes as nothing to do. The pointer is good only as long as the record lives.
template <class Record>
int* FieldOf(const Shared<Record>& record, int Record::* field) {
    return record ? &((*record).*field) : nullptr;
}

// Returns the record held by the save, not a copy, so what the caller writes to it is kept there.
DBStamina& StaminaOf(DBGameData& gameData) {
    // A save without one starts at nothing, counting by time.
    if (!gameData.stamina) gameData.stamina = ShareCopy(DBStamina{.type = DBStamina::kCounted});
    return *gameData.stamina;
}

// Takes the location separately because stamina from a level-up is tracked as "level_up" and not
// under the place of the grant.
void AddStamina(Grant& grant, int amount, std::string_view location) {
    // Comes before the test of the amount on purpose of order: even a grant with no stamina leaves
    // the save with a stamina record.
    DBStamina& stamina = StaminaOf(*grant.gameData);
    if (amount <= 0) return;
    const int before = stamina.value;
    stamina.value += amount;
    EventParams data{{"change_value", std::to_string(amount)},
                     {"change_after", std::to_string(stamina.value)},
                     {"change_before", std::to_string(before)}};
    GameTracking::TrackAssetIncrease(grant.gameData, "stamina", location, std::move(data));
}

using TokenChange = void (*)(DBGameData&, int64_t, std::string_view, EventParams);

// `increase` does the saving, and it receives the grant's location and custom data. Amounts of 0
// or less never reach it.
void AddToken(Grant& grant, int amount, TokenChange increase) {
    if (amount > 0) increase(*grant.gameData, amount, grant.location, grant.customData);
}

}  // namespace

void GrantGold(Grant& grant) {
    if (grant.offer.gold > 0)
        DBHelper::IncreaseGold(*grant.gameData, grant.offer.gold, grant.location, grant.customData);
}

void GrantRuby(Grant& grant) {
    if (grant.offer.ruby > 0)
        DBHelper::IncreaseRuby(*grant.gameData, grant.offer.ruby, grant.location, grant.customData);
}

void GrantRemoveAds(Grant& grant) {
    // Replaces the property instead of adding to it, so the last positive value granted is the one
    // that stays.
    if (grant.offer.remove_ads > 0) grant.progress.user_property["remove_ad"] = std::to_string(grant.offer.remove_ads);
}

void GrantStamina(Grant& grant) {
    AddStamina(grant, grant.offer.stamina, grant.location);
}

void GrantRevive(Grant& grant) {
    AddCount(grant, grant.offer.revive, &grant.gameData->revive, "revive");
}

void GrantHeroMaterial(Grant& grant) {
    AddCount(grant, grant.offer.hero_material, &grant.progress.hero_material, "hero_material");
}

void GrantRune(Grant& grant) {
    AddCount(grant, grant.offer.rune, &grant.progress.rune, "rune");
}

void GrantMedal(Grant& grant) {
    AddCount(grant, grant.offer.medal, &grant.progress.medal, nullptr);
}

void GrantEventItem(Grant& grant) {
    // The season event record can be absent, in which case the tokens are neither kept nor
    // reported.
    AddCount(grant, grant.offer.event_item,
             FieldOf(grant.progress.season_event_data, &SeasonEventData::season_event_token), "event_item");
}

void GrantMonopolyToken(Grant& grant) {
    AddToken(grant, grant.offer.mini_event_monopoly_token, DBHelper::IncreaseMiniEventMonopolyToken);
}

void GrantMonopolyDice(Grant& grant) {
    AddToken(grant, grant.offer.mini_event_monopoly_elective_dice, DBHelper::IncreaseMiniEventMonopolyElectiveDice);
}

void GrantWhackAMoleToken(Grant& grant) {
    AddToken(grant, grant.offer.mini_event_whackamole_token, DBHelper::IncreaseMiniEventWhackAMoleToken);
}

void GrantChallengeToken(Grant& grant) {
    AddCount(grant, grant.offer.challenge_token,
             FieldOf(grant.progress.challenge_7days, &Challenge7Days::challenge_token), "challenge_token");
}

void GrantDailyQuestToken(Grant& grant) {
    const int amount = grant.offer.daily_quest_token;
    if (amount <= 0) return;
    // The record is optional, but the battle-pass tokens and the report below do not depend on it.
    int* saved = FieldOf(grant.progress.daily_quest_record, &DailyQuest::daily_quest_token);
    if (saved) *saved += amount;
    DBHelper::IncreaseBPToken(*grant.gameData, amount, grant.location);
    // With a record at 30 and a grant of 20, the report says 50 after and 30 before. Without a
    // record it says 20 after and 0 before.
    const int after = saved ? *saved : amount;
    grant.Report("daily_quest_token", amount, after, after - amount);
}

void GrantWeeklyQuestToken(Grant& grant) {
    const int amount = grant.offer.weekly_quest_token;
    if (amount <= 0) return;
    // Follows the daily version step by step on the weekly record, battle-pass tokens included, so
    // a change to one usually belongs in both.
    int* saved = FieldOf(grant.progress.weekly_quest_record, &WeeklyQuest::weekly_quest_token);
    if (saved) *saved += amount;
    DBHelper::IncreaseBPToken(*grant.gameData, amount, grant.location);
    const int after = saved ? *saved : amount;
    grant.Report("weekly_quest_token", amount, after, after - amount);
}

void GrantSeasonEventToken(Grant& grant) {
    AddToken(grant, grant.offer.season_event_token, DBHelper::IncreaseSeasonEventToken);
}

void GrantSeasonEventCoin(Grant& grant) {
    AddToken(grant, grant.offer.season_event_coin, DBHelper::IncreaseSeasonEventCoin);
}

void GrantExp(Grant& grant) {
    const int amount = grant.offer.exp;
    if (amount < 1) return;
    DBGameData& gameData = *grant.gameData;
    const int64_t before = gameData.exp;
    // Summed in 64 bits, so a large grant does not overflow an int.
    const int64_t total = before + amount;
    // Reported before the level is worked out, so the figures are the plain sum: 90 held and 30
    // granted read as 120 after and 90 before, even if a level-up then leaves less.
    grant.Report("exp", amount, total, before);
    // Needs the old level and the full total, so it has to run before either is written back.
    grant.levelUp = CheckLevelUp(gameData.level, total);
    if (!grant.levelUp.can_level_up) {
        // Without a level-up the total is simply stored, and no level-up rewards are put in the
        // result.
        gameData.exp = total;
        return;
    }
    const LevelUpData& levelUp = grant.levelUp;
    gameData.level = levelUp.next_level;
    // The experience that remains after the level-up takes the place of the total.
    gameData.exp = levelUp.new_exp;
    grant.result.is_next_level = true;
    auto& paid = grant.result.level_up_rewards;
    // `paid` refers to the field in the result, so filling it also tells the caller what the
    // level-up gave.
    paid = MakeShared<OfferData>();
    paid->gold = levelUp.gold_reward;
    paid->ruby = levelUp.ruby_reward;
    paid->stamina = levelUp.stamina;
    // Tracks the gold and ruby against the level reached. It is passed to both calls, so it must
    // not be moved into the first.
    const EventParams data{{"item_id", std::to_string(levelUp.next_level)}};
    if (paid->gold > 0) DBHelper::IncreaseGold(gameData, paid->gold, "level_up", data);
    if (paid->ruby > 0) DBHelper::IncreaseRuby(gameData, paid->ruby, "level_up", data);
    // Goes through the same helper as granted stamina, so it adds to whatever this grant has
    // already given.
    AddStamina(grant, paid->stamina, "level_up");
    TKGameLog::SetFirebaseUserProperty("level", std::to_string(levelUp.next_level));
    // The quest is told the level reached, not how many levels were gained.
    QuestCounts::ChallengeReached(ChallengeQuestType::REACH_LEVEL, levelUp.next_level);
}

}  // namespace OfflineLogic
