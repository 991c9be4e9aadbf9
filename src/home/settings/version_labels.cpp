/*
 * Writes the app's version on labels, either alone or as a line that tells support who plays which
 * build on which server. AppVersionLabel blanks its label at the start, waits a moment in
 * UpdateLater and then shows VersionText, which gathers the player, device, configuration and
 * server at that time. VersionText is static and keeps nothing, so a later change shows after
 * another UpdateVersionInfo.
 */
#include "home/settings/version_labels.h"

#include "backend/api/api_service.h"
#include "backend/helper/config_sync.h"
#include "data/config/build_configs.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/core/services.h"
#include "engine/ui/ui_label.h"
#include "foundation/constants.h"
#include "foundation/remote_config/my_firebase.h"
#include "platform/device.h"

namespace {

// Names the server by comparing the endpoint in use with the build's own addresses. The endpoint
// must not be empty, or it would match an address left unset and read as "Live". No build
// configuration, or an unknown server, gives "Test".
std::string Environment() {
    const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
    const std::string& server = APIService::getInstance().API_ENDPOINT;
    if (build && !server.empty() && server == build->SERVER_LIVE) return "Live";
    if (build && !server.empty() && server == build->SERVER_STAGING) return "Review";
    return "Test";
}

}  // namespace

void LbVersion::OnCreate() {
    if (!lbVersion) lbVersion = GetNode().Get<UiLabel>();
    if (lbVersion) lbVersion->SetText("v." + Services::Get<Device>().m_AppVersion);
}

void AppVersionLabel::OnStart() {
    if (!text) text = GetNode().Get<UiLabel>();
    if (text) text->SetText("");
    StartRoutine(UpdateLater());
}

Routine AppVersionLabel::UpdateLater() {
    co_await RealSeconds(0.25f);
    UpdateVersionInfo();
}

void AppVersionLabel::UpdateVersionInfo() {
    if (text) text->SetText(VersionText());
}

std::string AppVersionLabel::VersionText() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    // The username stands in while game_id is empty; with no player the part is blank.
    const std::string who = !player ? "" : !player->game_id.empty() ? player->game_id : player->username;
    const Device& device = Services::Get<Device>();
    const std::string& version = device.m_AppVersion;
    // Android's builds go by their version alone; elsewhere the number of the build follows it.
    const std::string buildNumber =
        device.m_Platform == RuntimePlatform::Android ? "" : std::to_string(device.m_AppVersionCode);
    // Player "P7" with version "1.4.0", build 52, set "A" and the live server reads
    // "P7-1.4.052-A-Live", or "P7-1.4.0-A-Live" on Android.
    if (!Constants::Get().TEST_MODE)
        return fmt::format("{}-{}{}-{}-{}", who, version, buildNumber, APIHelper::CONFIG_SET_NAME(), Environment());
    const Shared<DBGameData> game = DBHelper::GetGameData();
    return fmt::format("{}:Version {}-{}{}.{}({}) Date:{} Map: {} Segment: {} c:{}", who, Environment(), version,
                       buildNumber, Constants::CONFIG_VERSION, MyFirebase::GetConfigSetName(), BuildInfo::BUILD_TIME,
                       GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_USER_MAP_SEGMENT, 0),
                       game && game->data ? game->data->user_segment : "",
                       MyFirebase::GetRemoteConfigString(MyFirebase::CLIENT_NAME, ""));
}
