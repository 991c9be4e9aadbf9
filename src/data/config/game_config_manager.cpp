/*
 * Passes frame-rate choices through the stored player preference to the engine, and answers
 * feature questions from the configuration table at the moment of the call.
 */
#include "data/config/game_config_manager.h"

#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "engine/time/time.h"

void GameConfigManager::SetFPSMode(FPSMode mode) {
    SetTargetFPS(mode == FPSMode::FPS30 ? 30 : 60);
}

void GameConfigManager::SetTargetFPS(int fps) {
    // Store first: SetupFPS reads the preference back, so the other order would apply the previous
    // rate.
    GamePlayerPrefs::SetConfigFPS(fps);
    SetupFPS();
}

void GameConfigManager::SetupFPS() {
    Time::SetTargetFrameRate(GamePlayerPrefs::GetConfigFPS());
}

bool GameConfigManager::CheckEnable_Ad_Interstitial() const {
    // Without a usable row the default of 1 leaves these ads on; a value of 0 or below turns them
    // off.
    return DBHelper::GetConfigInt("enable_interstitial", 1) > 0;
}

bool GameConfigManager::CheckEnable_Ad_Banner() const {
    return DBHelper::GetConfigInt("enable_banner", 1) > 0;
}

int GameConfigManager::GetLevelUnlock_BattlePass() const {
    // The level is looked up on each call, so a changed row counts from the next call; 3 applies
    // without one.
    return DBHelper::GetConfigInt("bp_level_show", 3);
}

int GameConfigManager::GetLevelUnlock_WeeklyEvent() const {
    return DBHelper::GetConfigInt("event_level_show", 3);
}

int GameConfigManager::GetLevelUnlock_Talent() const {
    return DBHelper::GetConfigInt("upgrade_level_show", 2);
}

int GameConfigManager::GetLevelUnlock_Patrol() const {
    return DBHelper::GetConfigInt("level_unlock_patrol", 3);
}
