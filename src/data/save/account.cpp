#include "data/save/account.h"

#include "data/config/game_player_prefs.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "platform/preferences.h"

namespace DBHelper {

namespace {

struct Account {
    Shared<DBPlayer> player;
};

// The save row is checked against the id on every read, so the id is kept until some preference changes.
struct KnownId {
    std::string id;
    std::optional<int> revision;
};

}  // namespace

const std::string& GetPlayerId() {
    KnownId& known = Services::Get<KnownId>();
    if (const int revision = Services::Get<Preferences>().Revision(); known.revision != revision)
        known = {GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), revision};
    return known.id;
}

Shared<DBPlayer> GetPlayer() {
    Shared<DBPlayer>& player = CachedState<Account>().player;
    try {
        if (!player || player->uid != GetPlayerId()) player = DBService::getInstance().GetPlayer(GetPlayerId());
        return player;
    } catch (const DatabaseError& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

void SavePlayer(const Shared<DBPlayer>& player) {
    CachedState<Account>().player = player;
    DBService::getInstance().SavePlayer(player);
}

}  // namespace DBHelper
