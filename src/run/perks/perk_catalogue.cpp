#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "run/state/game_data_manager.h"

// TODO(run): the run's catalogue of the perks that its world unlocks.
void GameDataManager::LoadAllPerksData() {}

Shared<PerkModel> GameDataManager::GetPerkData(const std::string& nameCode) {
    return DBHelper::GetPerkModelByNameCode(nameCode);
}
