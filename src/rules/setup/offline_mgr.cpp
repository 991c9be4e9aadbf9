/*
 * Builds a fresh local account and hands it to the backend queue. InitData wipes the old state
 * first, then stores the player, the save and the first hero under one player id, and queues the
 * uploads last, when the local records exist. The helpers only fill in objects; InitData does the
 * storing.
 */
#include "rules/setup/offline_mgr.h"

#include "analytics/tracking/game_tracking.h"
#include "backend/api/player_token.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "data/store/tables.h"
#include "engine/time/wall_clock.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/player_name.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"
#include "platform/crypto.h"

namespace OfflineMgr {

namespace {

constexpr char kFirstHero[] = "Knight";

Shared<DBPlayer> NewPlayer(const std::string& playerId) {
    auto player = MakeShared<DBPlayer>();
    player->uid = playerId;
    // Both names start out as the same default.
    player->username = PlayerName::kDefaultName;
    player->game_id = PlayerName::kDefaultName;
    player->config_set_name = DBHelper::GetConfigSetName();
    player->os_type = MyUtils::GetCurrentRuntimePlatform();
    player->country_code = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY);
    // A new account has the same first and last config version.
    player->last_config = Constants::CONFIG_VERSION;
    player->first_config = Constants::CONFIG_VERSION;
    return player;
}

Shared<DBPlayerHero> NewFirstHero(const std::string& playerId) {
    auto hero = MakeShared<DBPlayerHero>();
    // The hero gets an id of its own; playerUid is what ties it to the account.
    hero->uid = Crypto::NewGuid();
    hero->playerUid = playerId;
    hero->hero_name_code = kFirstHero;
    hero->level = 1;
    hero->evolve = 1;
    return hero;
}

}  // namespace

Shared<DBGameData> InitData(std::string playerId) {
    SimpleLog::Log("Init data");
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LAST_PLAY_DIFFICULTY, 0);
    APIHelper::ClearPlayerToken();
    // Has to run before anything is stored below, or it would wipe the new player along with the
    // old data.
    DBHelper::ClearAllPlayerData();

    // Settled once, before its first use, so that the preference, the analytics property, the
    // player, the save and the hero all carry the same id.
    if (playerId.empty()) playerId = Crypto::NewGuid();
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, playerId);
    TKGameLog::SetFirebaseUserProperty("player_id", playerId);
    DBHelper::SavePlayer(NewPlayer(playerId));

    const Shared<DBGameData> gameData = DBGameData::NewGameData();
    gameData->playerUid = playerId;
    const Shared<DBPlayerHero> hero = NewFirstHero(playerId);
    // The starting rune is set by hand here and reported as the literal "1" in the tracking call
    // at the end; change both together.
    gameData->data->rune = 1;
    DBHelper::SavePlayerHero(hero);
    DBHelper::SaveGameData(gameData);

    // These calls are not handed the new save, so they come after it has been stored.
    DBHelper::SetUserProperty(UserData::BEST_WORLD, "1");
    UserData::SetBestWorldRoom(0, 0);
    DBHelper::SetUserProperty(UserData::BEST_TIME, "0");
    TKGameLog::SetFirebaseUserProperty("ruby", std::to_string(gameData->ruby));
    TKGameLog::SetFirebaseUserProperty("gold", std::to_string(gameData->gold));
    // A second save, made after the starting records above are set and before the uploads are
    // queued.
    DBHelper::SaveGameData(gameData);

    // The player's creation is queued ahead of the updates that refer to that player.
    TaskCreator::AddTaskCreatePlayer();
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateHeroId(hero->uid);
    // Gold and ruby are read from the new save, so the tracked starting amounts follow whatever
    // NewGameData gives.
    GameTracking::TrackAssetIncrease(
        gameData, "init_account", "init_account",
        {{"gold", std::to_string(gameData->gold)}, {"ruby", std::to_string(gameData->ruby)}, {"rune", "1"}});
    return gameData;
}

}  // namespace OfflineMgr
