/*
 * Builds the request bodies as JSON text. Levels, evolve and weapon are read from the player's
 * data at the time of the call, so the caller passes only name codes and the result reflects the
 * current state.
 */
#include "home/endless/endless_party_json.h"

#include "backend/records/endless_answers.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_value.h"

namespace EndlessPartyJson {
namespace {

// An empty weapon slot, missing equipment data and an item that cannot be found all give the same
// empty object, so the "weapon" key is present in each case.
Json Weapon() {
    const Shared<DBPlayerEquipment> slots = DBHelper::GetPlayerEquipment();
    if (!slots || slots->weapon.empty()) return Json::Object();
    const Shared<DBPlayerEquipmentItem> item = DBHelper::GetDBPlayerEquipmentFromDB(slots->weapon);
    if (!item) return Json::Object();
    return ToJsonValue(EndlessWeaponInfo{.name_code = item->e_name_code, .level = item->level, .rarity = item->rarity});
}

}  // namespace

std::string Team(const std::vector<std::string>& heroes) {
    std::vector<EndlessHeroInfo> team;
    for (const std::string& nameCode : heroes) {
        // A code without an owned hero is skipped: [A, B, C] without B sends A and C.
        if (const Shared<DBPlayerHero> hero = DBHelper::GetDBPlayerHeroByNameCode(nameCode))
            team.push_back({.name_code = hero->hero_name_code, .level = hero->level, .evolve = hero->evolve});
    }
    Json body = Json::Object();
    body.Set("team_formation", ToJsonValue(team));
    body.Set("weapon", Weapon());
    return body.Dump();
}

std::string Match(int floor, float timePlay) {
    Json body = Json::Object();
    body.Set("floor", ToJsonValue(floor));
    body.Set("time_play", ToJsonValue(timePlay));
    return body.Dump();
}

}  // namespace EndlessPartyJson
