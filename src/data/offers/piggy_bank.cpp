/*
 * Keeps the piggy bank's level, points and fill time in the player's progress and works out the
 * rubies that the bank shows. A point goes in through AddPiggybankPoint, which checks the feature
 * gate, compares with the level's goal, saves, reports and stamps the time when the goal is
 * reached. A purchase is noticed later, from the shop's buy count, when CheckPiggyBankPurchase
 * runs, and StartEmptyAt then opens the next level with no points. Goals come from the config and
 * levels from the shop's list, so each index is checked against its own list.
 */
#include "data/offers/piggy_bank.h"

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/config/config_values.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "data/store/rows_by_field.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/string_utils.h"
#include "platform/preferences.h"

void PiggyBankConfig::LoadConfig() {
    if (!list_config.empty()) return;
    for (const int goal : GetPiggyPointGoal()) list_config.push_back({goal});
}

// Keeps one entry per piece, so that an entry's position stays the level it belongs to. A piece
// that is no whole number becomes 0 in place: "2.5" truncates to 2, which differs from 2.5, and
// gives 0.
std::vector<int> PiggyBankConfig::GetPiggyPointGoal() {
    std::vector<int> goals;
    for (const std::string& piece :
         StringUtils::Split(DBHelper::GetConfigString("piggybank_point_goal", default_piggy_point_goal), '|')) {
        const double number = StringUtils::TryParseDouble(piece).value_or(0);
        const int goal = TruncateToInt(number);
        goals.push_back(goal == number ? goal : 0);
    }
    return goals;
}

int PiggyBankConfig::GetPiggyDelayTime() {
    return DBHelper::GetConfigInt("piggy_delay", default_piggy_delay);
}

namespace DBHelper {

namespace {

// None beyond the last configured level.
std::optional<int> CurrentGoal() {
    const std::vector<int> goals = PiggyBankConfig::GetPiggyPointGoal();
    const int level = Progress().piggy_bank_level;
    return level >= 0 && level < std::ssize(goals) ? std::optional(goals[level]) : std::nullopt;
}

Rows<DBShopItem> BanksForSale() {
    return GetListShopItemsByCategory("PiggyBank");
}

// The points and the opening count start over with the level, in the progress and in the
// preferences alike. The time of the last fill is left as it was.
void StartEmptyAt(int level) {
    Progress().piggy_bank_level = level;
    Progress().piggy_bank_point = 0;
    Preferences& preferences = Services::Get<Preferences>();
    preferences.SetInt("piggybank_point", 0);
    preferences.SetInt(PiggyBankConfig::PIGGY_DELAY, 0);
    SaveProgress();
}

// Expects a goal above 0, since it divides by it; AddPiggybankPoint has already returned for a
// bank that asks for no points. The progress sent is in rubies: with min 100, max 200 and 1 of 2
// points it is 150.
void ReportPoint(int level, int points, int goal) {
    const int min = GetPiggyBankReward(level);
    const int max = GetPiggyBankReward(level + 1);
    const float filled = static_cast<float>(points) / static_cast<float>(goal);
    const int rubies = TruncateToInt(static_cast<float>(min) + filled * static_cast<float>(max - min));
    TKGameLog::LogEvent("piggy_add_score", {{"level", std::to_string(level)},
                                            {"progress", std::to_string(rubies)},
                                            {"min", std::to_string(min)},
                                            {"max", std::to_string(max)},
                                            {"score", "1"}});
}

}  // namespace

void AddPiggybankPoint() {
    if (!FeatureGate::IsUnlocked(GameFeature::PiggyBank)) return;
    DBUserProperty& progress = Progress();
    const std::optional<int> goal = CurrentGoal();
    // Points stop at the goal, so the full time below is stamped once per fill and a full bank
    // reports nothing more.
    if (!goal || progress.piggy_bank_point >= *goal) return;
    ++progress.piggy_bank_point;
    SaveProgress();
    ReportPoint(progress.piggy_bank_level, progress.piggy_bank_point, *goal);
    if (progress.piggy_bank_point == *goal) SetPiggyBankFullTime(MyTimeManager::Now());
}

// Level 0 has no bank before it and gives 0, so the first bank fills up from no rubies.
int GetPiggyBankReward(int piggyLevel) {
    if (piggyLevel < 1) return 0;
    const auto content = GetFirstBy(&DBGachaBox::boxId, fmt::format("PiggyBank{}", piggyLevel));
    return content ? content->min : 0;
}

int GetCurrentPiggyBankReward() {
    const std::optional<int> goal = CurrentGoal();
    if (!goal) return 0;
    const DBUserProperty& progress = Progress();
    const int min = GetPiggyBankReward(progress.piggy_bank_level);
    const int max = GetPiggyBankReward(progress.piggy_bank_level + 1);
    // A bank that asks for no points is full from the start.
    if (*goal == 0) return max;
    // The product is taken in 64 bits so that a large reward times the points cannot overflow an
    // int. From 80 to 200 rubies with 1 of 3 points, 120 * 1 / 3 adds 40 and the bank shows 120.
    const int64_t gathered = (int64_t{max} - min) * progress.piggy_bank_point;
    return TruncateToInt(static_cast<float>(min) + static_cast<float>(gathered) / static_cast<float>(*goal));
}

bool CanGetPiggyBank() {
    // This comes first because a bought bank still holds its full points and would otherwise count
    // as full again.
    CheckPiggyBankPurchase();
    // Beyond the last goal there is no value, which equals no number of points, so the answer is
    // false.
    return CurrentGoal() == Progress().piggy_bank_point;
}

// Moves on by one level at most in each call.
void CheckPiggyBankPurchase() {
    const Rows<DBShopItem> banks = BanksForSale();
    const int level = Progress().piggy_bank_level;
    if (level >= 0 && level < std::ssize(banks) && GetShopBuy(banks[level]->name_code) > 0) UpgradePiggyBank();
}

void UpgradePiggyBank() {
    const int next = Progress().piggy_bank_level + 1;
    // On the last level nothing changes, the points included.
    if (next < std::ssize(BanksForSale())) StartEmptyAt(next);
}

void ResetPiggyBank() {
    if (!FeatureGate::IsUnlocked(GameFeature::PiggyBank)) return;
    // The buy counts must go too, or CheckPiggyBankPurchase would move straight on from level 0.
    for (const auto& bank : BanksForSale()) SetShopBuy(bank->name_code, 0);
    StartEmptyAt(0);
}

void SetPiggyBankFullTime(DateTime fullTime) {
    Progress().piggy_bank_full_time = fullTime;
    SaveProgress();
}

DateTime GetPiggyBankFullTime() {
    return Progress().piggy_bank_full_time;
}

double GetPiggyBankFullDuration() {
    return (MyTimeManager::Now() - GetPiggyBankFullTime()).TotalSeconds();
}

int GetPiggyBankMaxTimeKeepFull() {
    // The default of 18000 seconds is five hours.
    return GetConfigInt("piggy_bank_time_keep", 18000);
}

}  // namespace DBHelper
