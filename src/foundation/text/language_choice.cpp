/*
 * Picks a first language from the device's and applies the stored one to the translations.
 * CheckLanguage merely stores a code; the texts change once UseStoredLanguage runs, which also
 * tells listeners.
 */
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/platform_utils.h"
#include "platform/translations.h"

void LanguageUtils::CheckLanguage() {
    if (MyFirebase::GetRemoteConfigInt(MyFirebase::AUTO_CHECK_LANGUAGE, 0) < 1) return;
    // A stored choice wins: the device's language is consulted while nothing has been saved.
    if (!GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE).empty()) return;

    const std::vector<std::string> enabled = MyFirebase::GetEnableLanguages();
    const auto isEnabled = [&enabled](std::string_view code) { return std::ranges::count(enabled, code) > 0; };
    const std::string code = MyUtils::GetLanguageCode();
    // The device may report Vietnamese as "vi", while the game stores "vn". A reported "vn" is
    // taken without asking the enabled list; "vi" needs "vn" to be in it.
    if (code == "vn" || (code == "vi" && isEnabled("vn"))) {
        GamePlayerPrefs::SaveLocalize("vn");
    } else if ((code == "pt" || code == "ru" || code == "fr" || code == "cn") && isEnabled(code)) {
        GamePlayerPrefs::SaveLocalize(code);
    }
}

void LanguageUtils::UseStoredLanguage() {
    Translations& translations = Services::Get<Translations>();
    // Kept as a copy, because the comparison below needs the value from before SetLanguage.
    // Setting the same language again posts no event.
    const std::string before = translations.Language();
    // A stored language that the game no longer ships leaves the one shown.
    if (!translations.SetLanguage(GamePlayerPrefs::GetLocalize()) || translations.Language() == before) return;
    MessageBus::Post(GameEvent::EVENT_LOCALIZE_CHANGE);
}
