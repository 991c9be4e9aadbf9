// The backend half of signing in, with the conflict between an account and this device's progress.

#include "backend/api/player_token.h"
#include "backend/helper/account.h"
#include "backend/signin/login_manager.h"
#include "backend/signin/popup_link_fb.h"
#include "backend/tasks/task_creator.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/util/random_name.h"
#include "foundation/util/simple_log.h"

namespace ExternalModules::LoginManager {
namespace {

enum UpdateType { kSignIn = 0, kKeepDevice = 1, kTakeServer = 2 };

LoginFirebaseResult Failed(const Shared<FBLoginResponse>& answer) {
    return {.error_code = answer ? answer->error_code : ErrorCode::SERVER_ERROR};
}

bool Succeeded(const Shared<FBLoginResponse>& answer) {
    return answer && answer->success == 1;
}

void KeepToken(const FBLoginResponse& answer) {
    if (answer.data) APIHelper::SetPlayerToken(answer.data->token);
}

// The device's save, which the account's is about to replace, is kept under a dated name first; the start that
// follows tells the player where. Without that copy nothing is replaced.
bool KeepDeviceSave() {
    try {
        DBService::getInstance().KeepBeforeReplacing();
        return true;
    } catch (const DatabaseError& error) {
        Log::Warning("The sign-in replaces nothing: {}", error.what());
        return false;
    }
}

// The backend's account takes the place of this device's: the caller restarts to load it.
LoginFirebaseResult TakeServerAccount(const FBLoginResponse& answer) {
    if (!KeepDeviceSave()) return {.error_code = ErrorCode::SERVER_ERROR};
    KeepToken(answer);
    DBHelper::ClearAllPlayerData();
    return {.success = true, .need_reload = true};
}

Task<LoginFirebaseResult> SettleConflict(LoginData record, FBLoginData conflict) {
    const LinkFBInfo info{
        .slevel = conflict.slevel, .sexp = conflict.sexp, .sruby = conflict.sruby, .url_avatar = record.avatar_url};
    const Shared<DBGameData> local = DBHelper::GetGameData();
    LinkFBResult choice = LinkFBResult::SyncServer;
    if (!local || local->level >= 2) {
        PopupLoading::Hide();
        choice = co_await PopupLinkFB::getInstance().ShowAsync(info);
    }
    if (choice == LinkFBResult::None) co_return LoginFirebaseResult{};

    PopupLoading::Show("Loading");
    record.update_type = choice == LinkFBResult::SyncServer ? kTakeServer : kKeepDevice;
    const Shared<FBLoginResponse> answer = co_await APIHelper::LoginWithFirebaseAsync(record);
    if (!Succeeded(answer)) co_return Failed(answer);
    SimpleLog::Log("Sync Server Success");
    if (choice == LinkFBResult::SyncServer) co_return TakeServerAccount(*answer);

    // The device's progress stays and goes up under the new token; the account exists on the backend already.
    KeepToken(*answer);
    if (answer->data && answer->data->player) DBHelper::SavePlayer(answer->data->player);
    UpdateTaskMgr::SetCreatePlayerFalse();
    co_return LoginFirebaseResult{.success = true};
}

}  // namespace

Task<LoginFirebaseResult> LoginToServer(LoginData record) {
    PopupLoading::Show("Loading");
    record.Normalize();
    record.update_type = kSignIn;
    SaveLoginData(record);
    const Shared<FBLoginResponse> answer = co_await APIHelper::LoginWithFirebaseAsync(record);
    if (Succeeded(answer)) {
        SimpleLog::Log("Login FB Success");
        if (!KeepDeviceSave()) co_return LoginFirebaseResult{.error_code = ErrorCode::SERVER_ERROR};
        DBHelper::ClearAllPlayerData();
        KeepToken(*answer);
        if (answer->data && answer->data->player) DBHelper::SavePlayer(answer->data->player);
        co_return LoginFirebaseResult{.success = true, .need_reload = true};
    }
    if (answer && answer->error_code == ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE) {
        co_return co_await SettleConflict(record, answer->data ? *answer->data : FBLoginData{});
    }
    co_return Failed(answer);
}

Task<LoginFirebaseResult> LoginToServerFirst(LoginData record) {
    PopupLoading::Show("Loading");
    record.Normalize();
    const Shared<FBLoginResponse> answer = co_await APIHelper::LoginWithFirebaseFirstAsync(record);
    if (!Succeeded(answer)) co_return Failed(answer);
    SimpleLog::Log("Sync Server Success");
    co_return TakeServerAccount(*answer);
}

void LinkLocalAccount(LoginData record) {
    // The sign-in named only its own copy of the record from the address; a player is never left without a name.
    record.Normalize();
    if (record.username.empty()) record.username = RandomName::GetName();
    if (const Shared<DBPlayer> player = DBHelper::GetPlayer()) {
        player->auth_id = record.f_user_id;
        player->username = record.username;
        player->email = record.email;
        player->avatar = record.avatar_url;
        DBHelper::SavePlayer(player);
    }
    TaskCreator::AddTaskUpdatePlayerData({{"auth_id", record.f_user_id},
                                          {"username", record.username},
                                          {"email", record.email},
                                          {"avatar", record.avatar_url}});
}

}  // namespace ExternalModules::LoginManager
