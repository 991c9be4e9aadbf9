/*
 * Answers queries over the world, mission, event and tower tables, and decides which worlds the
 * player may enter. The entry check finds the world's row first, then applies the rule that
 * belongs to its type.
 */
#include "data/catalogue/worlds/worlds.h"

#include "data/catalogue/catalogue_query.h"
#include "data/save/user_data.h"
#include "foundation/text/world_scale.h"

using namespace Catalogue;

namespace {

// These must match the type column exactly, as both the lists and CanPlayWorld compare against
// them.
constexpr std::string_view kStory = "story";
constexpr std::string_view kEndless = "endless";
constexpr std::string_view kEventEndless = "event_endless";
constexpr std::string_view kEventStory = "event_story";

}  // namespace

namespace DBHelper {

std::vector<Shared<DBWorldConfig>> GetListWorlds() {
    return GetList<DBWorldConfig>();
}

std::vector<Shared<DBWorldConfig>> GetListWorldStorys() {
    return AllWith(&DBWorldConfig::type, kStory);
}

std::vector<Shared<DBWorldConfig>> GetListWorldEndless() {
    return AllWith(&DBWorldConfig::type, kEndless);
}

std::vector<Shared<DBWorldConfig>> GetListWorldEventEndless() {
    return AllWith(&DBWorldConfig::type, kEventEndless);
}

std::vector<Shared<DBWorldConfig>> GetListWorldEventStory() {
    return AllWith(&DBWorldConfig::type, kEventStory);
}

Shared<DBWorldConfig> GetWorldByIndex(int index) {
    return FirstWith(&DBWorldConfig::index, index);
}

bool CanPlayWorld(int worldId) {
    const auto world = GetWorldByIndex(worldId);
    if (!world) return false;
    // Both limits must hold. With a best world of 5 and 8 available, world 5 can be played and 6
    // cannot; with 4 available, 5 cannot either.
    if (world->type == kStory) return worldId <= UserData::GetBestWorld() && worldId <= GameUtils::GetMaxWorldAvail();
    if (world->type == kEndless) return CanPlayEndless();
    if (world->type == kEventEndless) return CanPlayEventEndless();
    // A type that is none of the four ends here as false.
    return world->type == kEventStory && CanPlayEventStory();
}

bool CanPlayEndless() {
    // Strictly greater: with 8 worlds available, a best world of 8 is not enough, but 9 is.
    return UserData::GetBestWorld() > GameUtils::GetMaxWorldAvail();
}

std::vector<Shared<DBMissionConfig>> GetListMissionConfigForAct(int actId) {
    return AllWith(&DBMissionConfig::act_ref_id, actId);
}

Shared<DBMissionConfig> GetMissionConfigById(int missionId) {
    return FirstWith(&DBMissionConfig::missionId, missionId);
}

std::vector<Shared<DBEvent>> GetListEvents() {
    return GetList<DBEvent>();
}

Shared<DBEvent> GetEventByNameCode(std::string_view nameCode) {
    return FindItem<DBEvent>(nameCode);
}

std::vector<Shared<DBTower>> GetListTower() {
    return GetList<DBTower>();
}

}  // namespace DBHelper
