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

// Preferences that were lost or damaged do not lose the player: the save holds one account, and its rows name it.
std::string SavedAccountId() {
    try {
        const Rows<DBPlayer> players = DBService::getInstance().GetPlayers();
        if (players.size() != 1 || players[0]->uid.empty()) return "";
        Log::Warning("The preferences name no player; the save's account {} is taken", players[0]->uid);
        return players[0]->uid;
    } catch (const DatabaseError& error) {
        Log::Warning("{}", error.what());
        return "";
    }
}

}  // namespace

const std::string& GetPlayerId() {
    KnownId& known = Services::Get<KnownId>();
    if (const int revision = Services::Get<Preferences>().Revision(); known.revision != revision) {
        known = {GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), revision};
        // Asked again once the file is open, which this does not do by itself.
        if (known.id.empty() && !Services::Find<DBService>())
            known.revision.reset();
        else if (known.id.empty() && !(known.id = SavedAccountId()).empty())
            GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, known.id);
    }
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
