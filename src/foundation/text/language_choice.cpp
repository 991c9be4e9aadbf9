#include "app/remote_config/my_firebase.h"
#include "data/config/game_player_prefs.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/platform_utils.h"

void LanguageUtils::CheckLanguage() {
    if (MyFirebase::GetRemoteConfigInt(MyFirebase::AUTO_CHECK_LANGUAGE, 0) < 1) return;
    if (!GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE).empty()) return;

    const std::string code = MyUtils::GetLanguageCode();
    const bool isOptional = code == "ru" || code == "fr" || code == "cn";
    if (code == "vn" || (isOptional && std::ranges::count(MyFirebase::GetEnableLanguages(), code) > 0)) {
        GamePlayerPrefs::SaveLocalize(code);
    }
}
