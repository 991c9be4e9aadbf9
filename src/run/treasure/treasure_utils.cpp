#include "run/treasure/treasure_utils.h"

#include "analytics/ads/mediation_utils.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/store/tables.h"
#include "engine/core/random.h"
#include "rules/loot/reward_words.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

// The first row also wins when the draw equals its weight, so it holds one chance more than its share.
Shared<DBTreasure> TreasureUtils::CanShowTreasure() {
    if (!MediationUtils::CheckShowAdBox(MediationUtils::RewardHiddenTreasure)) return nullptr;
    const auto rows = DBHelper::GetList<DBTreasure>();
    int total = 0;
    for (const auto& row : rows) total += row->weight;
    int roll = total > 0 ? Random::Range(0, total) : 0;
    for (const auto& row : rows) {
        if (row->weight >= roll) return row;
        roll -= row->weight;
    }
    return nullptr;
}

// "Perk" is any perk that a level-up could offer now, or the offers' gold when none can rise.
Shared<TreasureResult> TreasureUtils::OpenTreasure(const DBTreasure& treasure, int worldId) {
    auto result = MakeShared<TreasureResult>();
    if (treasure.item == "Perk") {
        const GameDataManager& run = GameDataManager::getInstance();
        const PerkList& perks = run.m_ListPerksForLevelUp;
        result->perk = perks.empty() ? PerkRules::FindType(run.m_ListAllPerks, PerkType::Gold) : Random::Pick(perks);
        if (result->perk) return result;
    } else if (treasure.item.starts_with("Perk")) {
        if ((result->perk = DBHelper::GetPerkModelByNameCode(treasure.item))) return result;
    }
    const bool listed = worldId >= 0 && worldId < std::ssize(treasure.worlds);
    result->offer = GachaManager::GetByBoxItemByName(treasure.item, "", listed ? treasure.worlds[worldId] : 0);
    return result;
}
