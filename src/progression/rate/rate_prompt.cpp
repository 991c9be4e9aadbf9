/*
 * Decides when the rating prompt is due and builds the addresses that it opens. One stored
 * preference records the press of the rate button; the world threshold and the addresses come from
 * remote config, with fallbacks for the store page.
 */
#include "progression/rate/rate_prompt.h"

#include "data/config/build_configs.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/core/services.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/string_utils.h"
#include "platform/device.h"

namespace RatePrompt {

namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 127 can have.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

bool CheckShouldShow() {
    if (GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CLICK_RATE) > 0) return false;
    // Without game data there is no best world to compare.
    if (!DBHelper::GetGameData()) return true;
    return UserData::GetBestWorld() >= MyFirebase::GetRemoteConfigInt("world_show_rate", 5);
}

void MarkRated() {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CLICK_RATE, 1);
}

std::string PercentEscape(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte) || keep.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works byte by byte with two padded hex digits: a space gives "%20", and "é" in UTF-8
            // gives "%C3%A9".
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string FeedbackMailAddress() {
    const std::string address = MyFirebase::GetRemoteConfigStringvalue("mail_feedback", "");
    const std::string subject = "Feedback game " + Services::Get<Device>().m_ProductName;
    return "mailto:" + PercentEscape(address, "@") + "?subject=" + PercentEscape(subject);
}

std::string StorePageAddress() {
    // The remote address wins, then the build's own with the package name filled in, then the
    // platform default.
    std::string address = MyFirebase::GetRemoteConfigStringvalue(MyFirebase::KEY_STORE_URL(), "");
    if (!address.empty()) return address;
    const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
    if (!build || build->URL_STORE_PAGE.empty()) return MyUtils::GetAppstoreURL();
    return StringUtils::Replace(build->URL_STORE_PAGE, "[PACKAGE_NAME]", Services::Get<Device>().m_AppIdentifier);
}

}  // namespace RatePrompt
