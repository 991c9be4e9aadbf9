#pragma once

#include <string_view>

#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/db_mission_config.h"
#include "data/catalogue/worlds/db_tower.h"
#include "data/catalogue/worlds/db_world_config.h"

// The worlds, and the missions, events and towers around them.
namespace DBHelper {

std::vector<Shared<DBWorldConfig>> GetListWorlds();
std::vector<Shared<DBWorldConfig>> GetListWorldStorys();
std::vector<Shared<DBWorldConfig>> GetListWorldEndless();
std::vector<Shared<DBWorldConfig>> GetListWorldEventEndless();
std::vector<Shared<DBWorldConfig>> GetListWorldEventStory();
Shared<DBWorldConfig> GetWorldByIndex(int index);

// False for a world that has no row.
bool CanPlayWorld(int worldId);
// Once every story world is cleared.
bool CanPlayEndless();
inline bool CanPlayEventEndless() {
    return true;
}
inline bool CanPlayEventStory() {
    return true;
}

std::vector<Shared<DBMissionConfig>> GetListMissionConfigForAct(int actId);
Shared<DBMissionConfig> GetMissionConfigById(int missionId);

std::vector<Shared<DBEvent>> GetListEvents();
Shared<DBEvent> GetEventByNameCode(std::string_view nameCode);
std::vector<Shared<DBTower>> GetListTower();

}  // namespace DBHelper
