#include "debug/run/popup_test_perk.h"

#include "run/state/game_data_manager.h"

// Lists what GetAllPossiblePerk returns each time the offer loads its perks.
PerkList PopupTestPerk::ListedPerks() const {
    return GameDataManager::GetAllPossiblePerk();
}
