#include "backend/tasks/task_create_player.h"

#include "backend/api/endpoints/account.h"
#include "backend/api/player_token.h"
#include "backend/helper/config_sync.h"
#include "data/config/game_player_prefs.h"
#include "data/save/account.h"
#include "engine/core/log.h"
#include "foundation/constants.h"
#include "foundation/device/application_manager.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"

namespace {

std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

CreatePlayerData CreatePlayerDataOf(const DBPlayer& player) {
    return {.uid = player.uid,
            .name = player.username,
            .email = UnlessEmpty(player.email),
            .auth_id = UnlessEmpty(player.auth_id),
            .avatar = player.avatar,
            .country_code = ApplicationManager::GetCountryCode(),
            .config_set_name = APIHelper::CONFIG_SET_NAME(),
            .os_type = MyUtils::GetCurrentRuntimePlatform(),
            .last_config = player.last_config,
            .first_config = player.first_config,
            .client_version = Constants::CONFIG_VERSION,
            .ref_code = GamePlayerPrefs::GetString("ref_code")};
}

void TaskCreatePlayer::Run() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (!player) return Report(false, ErrorCode::NO_ANSWER);
    SimpleLog::Log("Create player", player->uid, player->username);
    const CreatePlayerData data = CreatePlayerDataOf(*player);
    const UploadAnswer report = ReportAnswer();
    APIService::V2_CreatePlayer(
        data, [report](bool success, int errorCode, const Shared<V2_CreatePlayerResponse>& answer) {
            // The row is done only once the token is on disk: a game that dies after it would otherwise have an account
            // on the server and no way to send it anything. A success that carries no token has created nothing usable.
            const bool hasToken = success && answer && answer->data && !answer->data->token.empty();
            if (success && !hasToken) return report(false, ErrorCode::NO_ANSWER, answer);
            if (hasToken) {
                if (!APIHelper::KeepPlayerToken(answer->data->token))
                    return report(false, ErrorCode::NO_ANSWER, answer);
                try {
                    if (answer->data->player) DBHelper::SavePlayer(answer->data->player);
                } catch (const DatabaseError& error) {
                    // Asked again, the server hands out a fresh token for the account that it made.
                    Log::Warning("The new account is not saved: {}", error.what());
                    return report(false, ErrorCode::NO_ANSWER, answer);
                }
            }
            report(success, errorCode, answer);
        });
}
