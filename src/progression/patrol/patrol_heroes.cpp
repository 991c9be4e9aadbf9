/*
 * Edits the list of hero names kept in the patrol data and turns such a list into cards for the
 * hero row. Assign is the tap of the assignment popup: it changes the list, drops names that are
 * not owned, then saves and queues an upload. PlaceStarterHero seeds the list once, guarded by a
 * flag in the save. RowCards touches no stored state and works from its arguments alone.
 */
#include "progression/patrol/patrol_heroes.h"

#include <algorithm>

#include "backend/tasks/task_creator.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_config_manager.h"
#include "data/patrol/patrol.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "progression/patrol/patrol_utils.h"

namespace PatrolHeroes {
namespace {

constexpr char kStarterHero[] = "Knight";
constexpr int kBaseSlots = 3;

void SaveAndUpload() {
    DBHelper::SaveGameData(DBHelper::GetGameData());
    TaskCreator::AddTaskUpdateGameData();
}

}  // namespace

int UsableSlots() {
    return kBaseSlots + PatrolUtils::GetAdditionalSlot();
}

int MaxSlots() {
    return GameConfigManager::getInstance().CF_MAX_PATROL_DEPLOY;
}

bool PlaceStarterHero() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || gameData->data->first_Patrol_hero >= 1) return false;
    std::vector<std::string>& heroes = DBHelper::GetPatrolData()->list_hero_patrol;
    if (heroes.empty()) heroes.emplace_back(kStarterHero);
    // Set even when the list already held heroes, so a list emptied later is not filled again.
    gameData->data->first_Patrol_hero = 1;
    PatrolUtils::CalcBonusPatrolRate();
    DBHelper::SaveGameData(gameData);
    return true;
}

bool CheckValidity(bool updateData) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    std::vector<std::string>& heroes = DBHelper::GetPatrolData()->list_hero_patrol;
    const auto owned = DBHelper::GetListPlayerHeros();
    const size_t removed = std::erase_if(heroes, [&owned](const std::string& name) {
        return std::ranges::none_of(owned, [&name](const auto& hero) { return hero->hero_name_code == name; });
    });
    if (updateData && removed > 0) SaveAndUpload();
    return true;
}

bool IsOnPatrol(const std::string& nameCode) {
    return std::ranges::find(DBHelper::GetPatrolData()->list_hero_patrol, nameCode) !=
           DBHelper::GetPatrolData()->list_hero_patrol.end();
}

// With owned heroes A and B on patrol and `current` A, a tap on C leaves B, C and gives C; a tap
// on B leaves A and gives A.
std::string Assign(const std::string& current, const std::string& tapped) {
    std::vector<std::string>& heroes = DBHelper::GetPatrolData()->list_hero_patrol;
    std::string slot = current;
    if (IsOnPatrol(tapped)) {
        std::erase(heroes, tapped);
    } else {
        if (!current.empty()) std::erase(heroes, current);
        heroes.push_back(tapped);
        slot = tapped;
    }
    // No save is asked for here, because the next line saves whether or not a name went.
    CheckValidity(false);
    SaveAndUpload();
    return slot;
}

// With 3 usable of 4, two heroes give Hero, Hero, AddSlot, and three give three Hero cards and a
// BuySlot.
std::vector<Card> RowCards(const std::vector<std::string>& onPatrol, int usable, int most) {
    std::vector<Card> cards;
    for (int slot = 0; slot < most; ++slot) {
        if (slot >= usable) {
            cards.push_back({CardKind::BuySlot, {}});
            break;
        }
        if (slot < static_cast<int>(onPatrol.size())) {
            cards.push_back({CardKind::Hero, onPatrol[slot]});
            continue;
        }
        cards.push_back({CardKind::AddSlot, {}});
        break;
    }
    return cards;
}

}  // namespace PatrolHeroes
