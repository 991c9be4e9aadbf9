/*
 * Looks up the season, level and task rows of the battle pass and changes the token balance in the
 * save. Lookups by season filter the tables directly, but the daily list also depends on the draw
 * kept in the save and may start one through BattlePassUtils. A token gain first has to pass
 * CanAddBPToken, then changes the balance, and is logged last, against the level held before it.
 */
#include "data/battle_pass/battle_pass.h"

#include <algorithm>

#include "data/battle_pass/battle_pass_utils.h"
#include "data/config/config_values.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/save/progress.h"
#include "data/store/rows_by_field.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"

namespace DBHelper {

namespace {

struct SkipPrices {
    SkipPrices() {
        // An unreadable piece becomes 0 instead of being dropped, so the prices after it keep
        // their index: "100,x,400" gives 100, 0, 400.
        for (const std::string& piece : StringUtils::Split(GetConfigString("bp_pass_price", "100,200,400"), ','))
            bpPassPrice.push_back(StringUtils::TryParseInt(piece).value_or(0));
    }

    std::vector<int> bpPassPrice;
};

}  // namespace

Rows<DBBattlePassSeason> GetListBPSeasons() {
    return GetList<DBBattlePassSeason>();
}

Shared<DBBattlePassSeason> GetBPSeason(int season) {
    return GetFirstBy(&DBBattlePassSeason::season, season);
}

Rows<DBBattlePassReward> GetListBPReward(int seasonId) {
    return GetListBy(&DBBattlePassReward::season, seasonId);
}

Rows<DBBattlePassTask> GetListDBBattlePassTask(int seasonId) {
    return GetListBy(&DBBattlePassTask::season, seasonId);
}

Rows<DBBattlePassTask> GetListDBBattlePassTaskForType(int seasonId, std::string_view type) {
    return GetListWhere<DBBattlePassTask>(
        [&](const DBBattlePassTask& task) { return task.season == seasonId && task.type == type; });
}

Rows<DBBattlePassTask> GetListRandomBPDailyTask(int seasonId) {
    const DBUserProperty& progress = Progress();
    // The draw is made for the saved season, not for seasonId. It fills the same list that the
    // filter below reads through `progress`, so the new tasks show up in this very call.
    if (progress.bp_daily_tasks.empty()) BattlePassUtils::ResetBPDailyTask(progress.bp_season);
    return GetListWhere<DBBattlePassTask>([&](const DBBattlePassTask& task) {
        return task.season == seasonId && std::ranges::count(progress.bp_daily_tasks, task.action) > 0;
    });
}

Rows<DBBattlePassTask> GetListBPTask(int seasonId, std::string_view type) {
    return type == "season" ? GetListDBBattlePassTaskForType(seasonId, type) : GetListRandomBPDailyTask(seasonId);
}

const std::vector<int>& GetBPPassPrice() {
    return Services::Get<SkipPrices>().bpPassPrice;
}

int GetPriceBPByPass(int index) {
    const std::vector<int>& prices = GetBPPassPrice();
    // With prices 100, 200, 400, index 1 costs 200, index 5 is held to 2 and costs 400, and a
    // negative index costs 100.
    return prices[Clamp(index, 0, static_cast<int>(prices.size()) - 1)];
}

bool CanAddBPToken() {
    return FeatureGate::IsUnlocked(GameFeature::BattlePass) && BattlePassUtils::GetRunningSeason().running;
}

void IncreaseBPToken(DBGameData& gameData, int valueChange, std::string_view, EventParams customData) {
    if (valueChange == 0 || !CanAddBPToken()) return;
    const int season = BattlePassUtils::GetRunningSeason().season;

    // Must be read before the tokens change, since the event reports the level from which the gain
    // started.
    const int levelBefore = BattlePassUtils::GetCurrentBPLevel();
    int& tokens = gameData.data->bp_token;
    // The sum is formed in double, so a large gain cannot overflow int in the addition itself.
    tokens = TruncateToInt(static_cast<double>(tokens) + valueChange);

    const auto next = BattlePassUtils::GetNextReward(tokens, season);
    const auto seasonRow = GetBPSeason(season);
    // Only the events are skipped here; the tokens are already added. `next` is null only for a
    // season without levels, because past the last level GetNextReward keeps returning that last
    // one.
    if (!next || !seasonRow) return;
    customData["level"] = std::to_string(levelBefore);
    customData["season_id"] = std::to_string(season);
    customData["goal"] = std::to_string(next->token);
    customData["score"] = std::to_string(valueChange);
    customData["current_score"] = std::to_string(tokens);
    customData["name_code"] = seasonRow->name_code;
    TKGameLog::LogEvent("battle_pass_add_score", customData);
    SimpleLog::LogEvent("battle_pass_add_score", customData);
}

void ResetBPToken(DBGameData& gameData, std::string_view location, EventParams customData) {
    customData["asset_type"] = "bp_token";
    customData["location"] = location;
    customData["change_type"] = "increase";
    customData["value_change"] = "0";
    customData["value_after"] = "0";
    // The exchange empties the balance and hands back the old one in a single step, so the event
    // still gets the amount that was lost.
    customData["value_before"] = std::to_string(std::exchange(gameData.data->bp_token, 0));
    TKGameLog::LogEvent("asset_change", customData);
}

}  // namespace DBHelper
