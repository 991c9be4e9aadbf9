// The run's other draws: the trap chances, the hidden treasure and a random ad-boost picture.
#include "data/ad_rewards/ad_rewards.h"
#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/worlds/trap_spawn_config.h"
#include "engine/core/random.h"
#include "foundation/loaders/images.h"
#include "run/state/game_data_manager.h"
#include "run/treasure/treasure_utils.h"

void GameDataManager::SetupTrapChance(const std::vector<GachaRate<TrapType>>& rows) {
    m_ListTrapTypeChance = rows;
    SortByRate(m_ListTrapTypeChance);
}

// Traps of equal rate share a row of the table.
void GameDataManager::SetupTrapChance(const std::vector<TrapRateConfig>& rows) {
    m_ListTrapTypeChance.clear();
    for (const TrapRateConfig& row : rows) {
        const auto trap = ParseEnum<TrapType>(row.trap_type);
        if (!trap || *trap == TrapType::None) continue;
        auto& traps = RewardsAtRate(m_ListTrapTypeChance, row.rate);
        if (std::ranges::find(traps, *trap) == traps.end()) traps.push_back(*trap);
    }
    SortByRate(m_ListTrapTypeChance);
}

Shared<DBTreasure> GameDataManager::CanShowTreasure() const {
    return TreasureUtils::CanShowTreasure();
}

// The last row is left out of the draw, as it always has been.
Sprite GameDataManager::GetRandomAdBoostImg() {
    const auto boosts = DBHelper::GetListAdBoost();
    if (boosts.empty()) return {};
    const auto& boost = boosts.at(Random::Range(0, static_cast<int>(boosts.size()) - 1));
    return GameUtils::LoadImage(boost->name_code, "Images/Morvane/AdBoost/" + boost->name_code);
}
