/*
 * Takes the price of a quick patrol, uses up one claim and grants the reward. The three Take
 * functions share one order: allowance, reward table, price, and only then any change, so a
 * refusal leaves the save untouched. Each then ends in Receive, which lowers the allowance, grants
 * the reward and writes the log lines. Rubies have their own price and claim counter but use
 * stamina's allowance throughout.
 */
#include "progression/patrol/quick_patrol.h"

#include <algorithm>

#include "analytics/tracking/game_tracking.h"
#include "backend/tasks/task_creator.h"
#include "data/config/config_values.h"
#include "data/patrol/patrol.h"
#include "data/quests/quest_counts.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "foundation/log/log_params.h"
#include "foundation/log/tk_game_log.h"
#include "progression/patrol/patrol_utils.h"
#include "rules/frame/payment.h"

namespace QuickPatrol {
namespace {

LogParams ClaimParams(QuickPatrolType type) {
    return {{"chapter_id", UserData::GetBestWorld()},
            {"level", DBHelper::GetQuickPatrolLevel()},
            {"claim_by", EnumName(type)}};
}

// Written once the reward is granted, before the click's own line.
void LogClaimSuccess(QuickPatrolType type) {
    using DBHelper::GetMaxQuickPatrol, DBHelper::GetQuickPatrolTimeLeft;
    // Both allowances are summed, and the count is read after Receive has lowered it. With 3
    // advert and 2 stamina claims a day, the first claim leaves 4 and logs a claim_count of 1.
    const int most = GetMaxQuickPatrol(QuickPatrolType::Ad) + GetMaxQuickPatrol(QuickPatrolType::Stamina);
    const int left = GetQuickPatrolTimeLeft(QuickPatrolType::Ad) + GetQuickPatrolTimeLeft(QuickPatrolType::Stamina);
    LogParams params = ClaimParams(type);
    params.Add("max_claim_count", most);
    params.Add("totlal_claim_count", left);
    params.Add("claim_count", most - left);
    TKGameLog::LogEvent("patrol_quick_claim_success", params);
}

void LogTrackQuickPatrolClick(QuickPatrolType type) {
    // Ruby has no allowance of its own, so its click is logged with stamina's numbers.
    const QuickPatrolType allowance = type == QuickPatrolType::Ad ? QuickPatrolType::Ad : QuickPatrolType::Stamina;
    const int left = DBHelper::GetQuickPatrolTimeLeft(allowance);
    LogParams params = ClaimParams(type);
    params.Add("claim_count", DBHelper::GetMaxQuickPatrol(allowance) - left + 1);
    params.Add("totlal_claim_count", left);
    TKGameLog::LogEvent("patrol_quick_claim_click", params);
}

// The allowance is taken, then the reward granted; nothing waits between them.
Taken Receive(QuickPatrolType type) {
    // Ruby must be turned into Stamina here, because DecreaseQuickPatrolTime lowers the advert
    // allowance for every type but Stamina.
    DecreaseQuickPatrolTime(type == QuickPatrolType::Ad ? QuickPatrolType::Ad : QuickPatrolType::Stamina);
    TaskCreator::AddTaskUpdateGameData();
    Taken taken{Outcome::Paid, PatrolUtils::QuickReceive(type)};
    LogClaimSuccess(type);
    LogTrackQuickPatrolClick(type);
    return taken;
}

bool HasStaminaLeft() {
    return DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Stamina) > 0;
}

// A table that its configuration cannot fill throws here, before the price is taken.
void CheckTable() {
    // Only the possible throw matters, so the table itself is discarded.
    static_cast<void>(PatrolUtils::GetPatrolConfig());
}

}  // namespace

int StaminaCost() {
    // 15 is the fallback for a configuration without this key.
    return DBHelper::GetConfigInt("quick_patrol_stamina", 15);
}

int RubyCost() {
    return DBHelper::GetConfigInt("quick_patrol_ruby", 150);
}

bool OffersRubyButton() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Both conditions are needed: stamina is unlimited and the setting is below 1. The default of
    // 1 keeps the stamina button, and a player whose stamina is counted keeps it whatever the
    // setting says.
    return !OfflineLogic::IsStaminaCounted(*gameData) &&
           DBHelper::GetConfigInt("allow_unlimited_stamina_quick_patrol", 1) < 1;
}

Taken TakeWithStamina() {
    if (!HasStaminaLeft()) return {Outcome::NoneLeft, nullptr};
    CheckTable();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const int cost = StaminaCost();
    const int before = gameData->stamina->value;
    // The shortage test applies only to counted stamina. With a cost of 15 and 10 held, a counted
    // player is refused, while an unlimited one goes on and ends at -5.
    if (OfflineLogic::IsStaminaCounted(*gameData) && before < cost) return {Outcome::Short, nullptr};
    gameData->stamina->value = before - cost;
    ++DBHelper::GetPatrolData()->count_quick_claim_stamina;
    GameTracking::TrackAssetDecrease(gameData, "stamina", "quick_patrol", cost, gameData->stamina->value, before, {});
    DBHelper::SaveGameData(gameData);
    // The quest counters get the full cost, also when stamina is unlimited.
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::SpendStamina, cost);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::SpendStamina, cost);
    return Receive(QuickPatrolType::Stamina);
}

Taken TakeWithRuby() {
    if (!HasStaminaLeft()) return {Outcome::NoneLeft, nullptr};
    CheckTable();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const OfflineLogic::Price price = OfflineLogic::RubyPrice(RubyCost());
    // A set result from CheckPrice means the price cannot be met; it is asked before the counter
    // and the payment, so a refusal changes neither.
    if (OfflineLogic::CheckPrice(*gameData, price)) return {Outcome::Short, nullptr};
    ++DBHelper::GetPatrolData()->count_quick_claim_ruby;
    OfflineLogic::Pay(gameData, price, "quick_patrol_ruby");
    DBHelper::SaveGameData(gameData);
    return Receive(QuickPatrolType::Ruby);
}

Taken TakeAfterAd() {
    // Callers may have checked before the advert, but the allowance can have run out while it
    // played.
    if (!HasAdLeft()) return {Outcome::NoneLeft, nullptr};
    CheckTable();
    ++DBHelper::GetPatrolData()->count_quick_claim_ad;
    DBHelper::SaveGameData(DBHelper::GetGameData());
    return Receive(QuickPatrolType::Ad);
}

bool HasAdLeft() {
    return DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad) > 0;
}

void DecreaseQuickPatrolTime(QuickPatrolType type) {
    const Shared<PatrolData> patrol = DBHelper::GetPatrolData();
    // A reference into the patrol data, so the assignment below changes the stored allowance
    // itself.
    int& left =
        type == QuickPatrolType::Stamina ? patrol->quick_patrol_time_left_stamina : patrol->quick_patrol_time_left_ad;
    // At 1 left this gives 0, and a further call stays at 0.
    left = std::max(left - 1, 0);
    DBHelper::SaveGameData(DBHelper::GetGameData());
}

}  // namespace QuickPatrol
