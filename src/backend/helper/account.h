#pragma once

#include <string>

#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "backend/records/account_answers.h"
#include "backend/records/config_answers.h"
#include "engine/async/task.h"
#include "foundation/events/event_params.h"

namespace ExternalModules::LoginManager {
struct LoginData;
}

// How the screens reach the backend: APIHelper, over one small header per topic. Server operations send the stored
// session token and answer as the transport does: (success, error code, answer), on the main thread, once.
namespace APIHelper {

template <class T>
using Callback = APIService::Callback<T>;

// The device sign-in with the stored token; a success keeps the account row it brings.
void LoginDevice(Callback<LoginResponse> onFinish);
void LoginWithFirebase(const ExternalModules::LoginManager::LoginData& data, Callback<FBLoginResponse> callBack);
void LoginWithFirebaseFirst(const ExternalModules::LoginManager::LoginData& data, Callback<FBLoginResponse> callBack);
// The answer alone, or none when none came.
Task<Shared<FBLoginResponse>> LoginWithFirebaseAsync(ExternalModules::LoginManager::LoginData data);
Task<Shared<FBLoginResponse>> LoginWithFirebaseFirstAsync(ExternalModules::LoginManager::LoginData data);

// Replaces the local account with the backend's copy when the answer brings one, all of it or, when the file refuses
// it, none: the answer is then ErrorCode::NOT_SAVED.
void LoadPlayerData(Callback<LoadAllGearsResponse> callBack);
// For a device that holds a save of the signed-in account: whether start-up is to replace it with the backend's copy,
// which only a reload asked for does. The flag also reads as set when it was never stored, as on a fresh install; but
// a save that is there without it was made on this device, and the backend's copy is no newer.
bool ShouldReplaceSave();
// Changes nothing on the device.
void ClearPlayerData(Action<bool, int> callBack);
// Without a session token this sends nothing and never answers. A success keeps the account row in the file.
void UpdatePlayerData(const EventParams& data, Callback<UpdatePlayerDataResponse> callback);

void RequestDate(Callback<RequestServerTimeResponse> callback);
// The country code that the lookup service gives for this device's address, or "" when it gives none.
void RequestCountry(Action<std::string> callback);

}  // namespace APIHelper
