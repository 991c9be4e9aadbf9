/*
 * Builds the game log events for heroes and skins from the records and names that callers pass in.
 * Hero events identify the hero by its name code; buying and choosing a skin share Describe.
 * Nothing here changes a hero or a save, so each report shows the state at the moment of the call.
 */
#include "analytics/log/hero_log.h"

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/user_properties.h"
#include "engine/time/wall_clock.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/util/simple_log.h"

namespace TKGameLog {

using namespace TKGameLogCode;

namespace {

LogParams Describe(const DBSkin& skin) {
    return {{"name_code", skin.name_code}, {"item_code", skin.item_code}, {"skin_name", skin.skin_name}};
}

}  // namespace

// The level is read from the hero at the call, so calling before or after the level is raised
// decides which level is reported; gold and material come from the caller.
void LogLevelUpHero(const HeroModel& hero, int gold, int material) {
    LogEvent(level_up_hero, {{"hero_namecode", hero.m_NameCode},
                             {"hero_level", hero.m_Level},
                             {"gold", gold},
                             {"hero_material", material}});
}

void LogEvolveHero(const HeroModel& hero, int shards) {
    LogEvent(evolve_hero, {{"hero_namecode", hero.m_NameCode}, {"hero_evolve", hero.m_Evolve}, {"hero_shard", shards}});
}

void LogUnlockhero(const HeroModel& hero) {
    LogEvent(unlock_hero, {{"hero_namecode", hero.m_NameCode}});
}

void LogAutoEquip(const HeroModel& hero) {
    LogEvent(auto_equip, {{"hero_namecode", hero.m_NameCode}});
}

void LogBuySkin(const DBSkin& skin) {
    // The price is looked up by the skin's rarity, not taken from the skin record.
    LogEvent(buy_skin, Describe(skin).Add("price", DBHelper::GetSkinPrice(skin.rarity)));
}

void LogChooseSkin(const DBSkin& skin) {
    LogEvent(choose_skin, Describe(skin));
}

// A save without its progress record has no age to report: nothing is sent, as for any failure of this report.
void LogUnlockSkin(const DBGameData& gameData) {
    if (!gameData.data) {
        SimpleLog::Log("unlock_skin: the save has no progress record");
        return;
    }
    // Total minutes, not the minutes part: a save begun 1 hour 30 minutes ago gives 90. The start
    // time must be in UTC, as the clock is, for the difference to hold.
    LogEvent(unlock_skin, {{"time_elapse", (WallClock::UtcNow() - gameData.data->init_time).TotalMinutes()},
                           {"level", gameData.level},
                           {"best_world", DBHelper::GetUserProperty("best_world")},
                           {"best_world_room", DBHelper::GetUserProperty("best_world_time")}});
}

void LogPlaySkin(std::string_view heroSkin, std::string_view weaponSkin, const RoomModel& room) {
    LogEvent(choose_skin, {{"hero_skin", heroSkin}, {"weapon_skin", weaponSkin}, {"world", room.m_WorldID}});
}

}  // namespace TKGameLog
