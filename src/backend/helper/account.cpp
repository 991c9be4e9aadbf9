/*
 * Wraps the account calls of the transport: it adds the stored session token, writes what a
 * successful answer brings to the local database, and only then calls the caller back, so a
 * callback can already read the new records. Database errors are caught inside the answer
 * handlers. For a single account row they are logged and the answer passes unchanged, while a
 * failed full replacement turns the answer into a failure.
 */
#include "backend/helper/account.h"

#include "backend/api/endpoints/account.h"
#include "backend/api/player_token.h"
#include "backend/helper/config_sync.h"
#include "backend/records/sign_in_record.h"
#include "data/account/db_stamina_config.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/config/build_configs.h"
#include "data/config/game_player_prefs.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "engine/reflect/json_value.h"
#include "foundation/constants.h"
#include "platform/http_client.h"

namespace APIHelper {

namespace {

using ExternalModules::LoginManager::LoginData;

// The backend's copy of the account takes the place of the device's, table by table.
void ReplaceAccount(const GearsData& gears) {
    // Needs a non-null player, which LoadPlayerData checks before it starts the transaction.
    DBHelper::SavePlayer(gears.player);
    Shared<DBGameData> gameData = gears.game_data;
    // An answer may bring a player without game data; a fresh record is then made and tied to that
    // player's uid.
    if (!gameData) {
        gameData = DBGameData::NewGameData();
        gameData->playerUid = gears.player->uid;
    }
    // The provider is taken from this device's current sign-in, over whatever the backend's copy
    // says. Without a sign-in the copy is kept as it came.
    if (const auto& signIn = ExternalModules::LoginManager::m_LoginData()) {
        if (!gameData->data) gameData->data = DBGameData::NewUserProperties();
        gameData->data->login_provider = signIn->GetLoginProviderName();
    }
    DBHelper::ReplaceGameData(gameData);
    // An answer without heroes, or without the equipment record, leaves the device's own in place.
    // The lists below are handed over even when they are empty.
    if (!gears.player_heros.empty()) DBHelper::ReplacePlayerHeros(gears.player_heros);
    if (gears.player_equipment) DBHelper::ReplaceItems<DBPlayerEquipment>({gears.player_equipment});
    DBHelper::ReplaceItems(gears.equipment_items);
    DBHelper::ReplaceItems(gears.player_alchemy_stone_item);
    DBHelper::ReplaceItems(gears.player_upgrades);
    DBHelper::ReplaceItems(gears.player_staminas);
}

// In the file only: the cached account stays as it is.
void KeepPlayerRow(const Shared<DBPlayer>& player) {
    try {
        DBService::getInstance().SavePlayer(player);
    } catch (const DatabaseError& error) {
        Log::Warning("The account row cannot be written: {}", error.what());
    }
}

// Turns a callback-style sign-in into a task. The data is taken by value because a coroutine can
// outlive the caller's argument, and the callback holds its own copy of the completion. The
// success flag and error code are dropped here, so a caller learns of a failure only from the
// answer.
Task<Shared<FBLoginResponse>> AwaitSignIn(void (*send)(const std::string&, const LoginData&,
                                                       APIService::Callback<FBLoginResponse>),
                                          LoginData data) {
    const Completion<Shared<FBLoginResponse>> done;
    send(GetPlayerToken(), data, [done](bool, int, Shared<FBLoginResponse> answer) { done.Complete(answer); });
    co_return co_await done.GetTask();
}

}  // namespace

void LoginDevice(Callback<LoginResponse> onFinish) {
    // On a device that has not signed in yet the token is empty, and the request is sent all the
    // same.
    APIService::LoginDevice(GetPlayerToken(), CONFIG_SET_NAME(), Constants::CONFIG_VERSION,
                            [onFinish](bool success, int errorCode, Shared<LoginResponse> answer) {
                                // A disk that refuses the row costs only the backend's fresher copy of it: the
                                // sign-in still answers.
                                if (success && answer->data && answer->data->player) {
                                    try {
                                        DBHelper::SavePlayer(answer->data->player);
                                    } catch (const DatabaseError& error) {
                                        Log::Warning("The account row cannot be written: {}", error.what());
                                    }
                                }
                                CallIfSet(onFinish, success, errorCode, answer);
                            });
}

void LoginWithFirebase(const LoginData& data, Callback<FBLoginResponse> callBack) {
    APIService::LoginWithFirebase(GetPlayerToken(), data, std::move(callBack));
}

void LoginWithFirebaseFirst(const LoginData& data, Callback<FBLoginResponse> callBack) {
    APIService::LoginWithFirebaseFirst(GetPlayerToken(), data, std::move(callBack));
}

Task<Shared<FBLoginResponse>> LoginWithFirebaseAsync(LoginData data) {
    return AwaitSignIn(&APIService::LoginWithFirebase, std::move(data));
}

Task<Shared<FBLoginResponse>> LoginWithFirebaseFirstAsync(LoginData data) {
    return AwaitSignIn(&APIService::LoginWithFirebaseFirst, std::move(data));
}

void LoadPlayerData(Callback<LoadAllGearsResponse> callBack) {
    APIService::V2_LoadPlayerData(
        GetPlayerToken(), [callBack](bool success, int errorCode, Shared<LoadAllGearsResponse> answer) {
            // A successful answer without a player replaces nothing and is passed on as a success.
            if (success && answer->data && answer->data->player) {
                try {
                    // Half of the backend's copy over half of the device's would be
                    // neither save.
                    DBService::getInstance().AllOrNothing([&] { ReplaceAccount(*answer->data); });
                } catch (const DatabaseError& error) {
                    // The exception has left AllOrNothing by now, so the file holds the old
                    // account while the cache may hold parts of the new one. Clearing the cache
                    // keeps the two from disagreeing.
                    Log::Warning("The backend's copy of the account is not saved: {}", error.what());
                    // The records in memory ran ahead of the file that refused them.
                    DBHelper::ClearCache();
                    // Returns here so that the callback runs once: a reply that arrived well but
                    // could not be stored is reported as (false, NOT_SAVED), with the answer still
                    // attached.
                    return CallIfSet(callBack, false, ErrorCode::NOT_SAVED, answer);
                }
            }
            CallIfSet(callBack, success, errorCode, answer);
        });
}

bool ShouldReplaceSave() {
    // A flag that was never stored reads as 0 here, so the result is false; only a stored value
    // above 0 asks for the reload.
    return GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 0) > 0;
}

void ClearPlayerData(Action<bool, int> callBack) {
    APIService::V2_ClearPlayerData(
        GetPlayerToken(), [callBack](bool success, int errorCode, auto) { CallIfSet(callBack, success, errorCode); });
}

void UpdatePlayerData(const EventParams& data, Callback<UpdatePlayerDataResponse> callback) {
    const std::string token = GetPlayerToken();
    // The callback is dropped on this path, so nothing that must happen may wait for it.
    if (token.empty()) return;
    APIService::UpdatePlayerData(token, data,
                                 [callback](bool success, int errorCode, Shared<UpdatePlayerDataResponse> answer) {
                                     // KeepPlayerRow absorbs a database error, so the callback
                                     // gets the backend's own result whether or not the row was
                                     // written.
                                     if (success && answer->data && answer->data->player)
                                         KeepPlayerRow(answer->data->player);
                                     CallIfSet(callback, success, errorCode, answer);
                                 });
}

void RequestDate(Callback<RequestServerTimeResponse> callback) {
    APIService::RequestDate(std::move(callback));
}

// Unlike the calls above, this goes straight to the HTTP client and sends no session token. The
// callback has no success flag: a missing configuration, another status or a body that is not JSON
// all end in an empty country.
void RequestCountry(Action<std::string> callback) {
    const Shared<BuildConfigs> configs = BuildConfigs::NullableInstance();
    const std::string address = configs ? configs->API_GET_COUNTRY : "";
    Services::Get<HttpClient>().Send({.url = address}, [callback](const HttpResponse& response) {
        std::string country;
        if (response.status == 200 || response.status == 304) {
            country = Json::TryParse(response.body).value_or(Json())["countryCode"].AsString();
        }
        CallIfSet(callback, country);
    });
}

}  // namespace APIHelper
