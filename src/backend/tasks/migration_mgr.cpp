/*
 * Records the configuration version of the running build in the player preferences.
 */
#include "backend/tasks/migration_mgr.h"

#include <exception>

#include "data/config/game_player_prefs.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"

namespace MigrationMgr {
namespace {

constexpr char kLastVersion[] = "pref_client_last_version";

}  // namespace

void RunMigration() {
    // A standard exception while storing the version is logged and goes no further, so the caller
    // carries on.
    try {
        SetMigrationComplete();
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
    }
}

void SetMigrationComplete() {
    GamePlayerPrefs::SetInt(kLastVersion, Constants::CONFIG_VERSION);
}

}  // namespace MigrationMgr
