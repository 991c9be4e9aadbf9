/*
 * Runs the ad-reward ladder from two cached config lists and the counters in the saved game:
 * current_level for the rungs, current_level_big_reward for the big steps. A claim builds its
 * bundle, grants it, raises its counter, saves, and then queues the game data update. Rung amounts
 * depend on m_BestChapter, which LoadConfigs sets together with the lists. LevelBundle and
 * ClaimLevel do not load anything themselves, so a list getter has to run before them.
 */
#include "rules/claims/ad_rewards_manager.h"

#include "backend/tasks/task_creator.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/currency.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/store/tables.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"
#include "rules/loot/gacha_manager.h"

namespace {

// Returns a reference into the player's data, so raising a counter through it changes the game in
// place; the save that follows is what stores it.
DataAdRewards& Ladder(const Shared<DBGameData>& gameData) {
    return *gameData->data->GetAdRewards();
}

}  // namespace

void AdRewardsManager::LoadConfigs() {
    // Taken together with the rows, so a best world that rises later does not change the amounts
    // until the next load.
    m_BestChapter = UserData::GetBestWorld();
    m_ListAdRewardsConfig.clear();
    m_ListAdRewardsBigConfig.clear();
    for (const auto& row : DBHelper::GetList<DBAdRewards>()) m_ListAdRewardsConfig.push_back(ShareCopy(*row));
    for (const auto& row : DBHelper::GetList<DBAdRewardsBig>()) m_ListAdRewardsBigConfig.push_back(ShareCopy(*row));
}

const std::vector<Shared<DBAdRewards>>& AdRewardsManager::GetDBAdRewards(bool forceReload) {
    // Either getter reloads both lists. The result refers to the member itself, so a later load
    // replaces the rows under a caller that still iterates over them.
    if (m_ListAdRewardsConfig.empty() || forceReload) LoadConfigs();
    return m_ListAdRewardsConfig;
}

const std::vector<Shared<DBAdRewardsBig>>& AdRewardsManager::GetDBAdRewardsBig(bool forceReload) {
    if (m_ListAdRewardsBigConfig.empty() || forceReload) LoadConfigs();
    return m_ListAdRewardsBigConfig;
}

int AdRewardsManager::CalcBonusRewards(const DBAdRewards& row) const {
    return row.GetAmount(m_BestChapter);
}

bool AdRewardsManager::CanShowAdRewardsNoti() {
    // Levels count from 1: with 5 rungs, level 5 is still open, and claiming it makes the level 6,
    // which is not.
    return std::ssize(GetDBAdRewards()) >= Ladder(DBHelper::GetGameData()).current_level;
}

Shared<OfferData> AdRewardsManager::LevelBundle(const DBAdRewards& row) const {
    const int amount = CalcBonusRewards(row);
    RewardList rewards;
    for (const ItemRewardDataConfig& reward : row.rewards) {
        // A clone is changed, so the cached row keeps its configured amount. The rung's amount is
        // set before Normalize, which therefore sees the final number.
        rewards.push_back(reward.Clone());
        rewards.back().amount = amount;
        rewards.back().Normalize();
    }
    return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards);
}

// The row has to be the rung that current_level stands on, since the counter climbs by one
// whichever row is passed.
Shared<BaseRewardData> AdRewardsManager::ClaimLevel(const DBAdRewards& row, int priceRuby) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // A bought rung is reported as an item, one watched for as a reward.
    const std::string id = std::to_string(row.reward_id), goal = std::to_string(row.goal);
    const EventParams record =
        priceRuby > 0 ? EventParams{{"item_id", id}, {"item_level", goal}, {"price_ruby", std::to_string(priceRuby)}}
                      : EventParams{{"reward_id", id}, {"reward_goal", goal}, {"price_ruby", "0"}};
    if (priceRuby > 0) DBHelper::DecreaseRuby(*gameData, priceRuby, "claim_ad_reward", record);
    const Shared<BaseRewardData> reward =
        OfflineLogic::GetReward(LevelBundle(row), gameData, "claim_ad_reward", record);
    ++Ladder(gameData).current_level;
    OfflineLogic::SaveGranted(gameData, reward);
    TaskCreator::AddTaskUpdateGameData();
    TKGameLog::LogEvent(TKGameLogCode::ad_rewards_watch, {{"reward_id", std::to_string(row.reward_id)}});
    return reward;
}

Shared<DBAdRewardsBig> AdRewardsManager::CurrentBigReward() {
    // A counter of 0 counts as step 1. Rows are matched by reward_id, not by position, so a
    // counter beyond the last id finds none.
    const int step = std::max(1, Ladder(DBHelper::GetGameData()).current_level_big_reward);
    for (const auto& row : GetDBAdRewardsBig())
        if (row->reward_id == step) return row;
    return nullptr;
}

Shared<BaseRewardData> AdRewardsManager::ClaimBigReward() {
    const Shared<DBAdRewardsBig> step = CurrentBigReward();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Reaching the goal is enough: with a goal of 10, 9 ads give nothing and 10 open the chest.
    // The test comes before the roll, so a refused claim changes nothing.
    if (!step || Ladder(gameData).ad_watched_today < step->goal) return nullptr;
    const Shared<BaseRewardData> reward = OfflineLogic::GetReward(
        GachaManager::OpenGachaBox(step->box, 1, 0, nullptr, 1), gameData, "claim_ad_reward_big",
        {{"reward_id", std::to_string(step->reward_id)}, {"reward_goal", std::to_string(step->goal)}});
    // The day's ads are not spent: each step's goal is a threshold on the same count.
    ++Ladder(gameData).current_level_big_reward;
    OfflineLogic::SaveGranted(gameData, reward);
    TaskCreator::AddTaskUpdateGameData();
    return reward;
}

void AdRewardsManager::RefreshLadder() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    gameData->data->ResetAdReward();
    // There is no reward to pass to SaveGranted here, so the game is saved directly. The cached
    // rows and m_BestChapter stay as loaded.
    DBHelper::SaveGameData(gameData);
}
