/*
 * Lists a button for each language with texts and, on a tap, switches the game to that language.
 * Show rebuilds the list from Translations, and each button hands its own code to
 * OnClickActionButton, which applies the language, stores it, announces it and closes the popup.
 * The template builds the dialog and fills listHolder, which Show uses without a check.
 */
#include "home/settings/popup_language.h"

#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/language_choice.h"
#include "foundation/util/simple_log.h"
#include "platform/translations.h"

using namespace kit;

void PopupLanguage::Show() {
    const Translations& translations = Services::Get<Translations>();
    // The list is built anew at each Show, so the old buttons and the references to them go first;
    // otherwise a second opening would list the languages twice.
    listHolder->DestroyChildren();
    listButtons.clear();
    for (const std::string& code : translations.Languages()) {
        const bool current = code == translations.Language();
        // For the code "fr" the name is looked up as "lang_name_fr", with "fr" itself as the
        // fallback.
        Node& button = Button("Lang_" + code, DBHelper::GetConfigString("lang_name_" + code, code),
                              current ? Tone::Reward : Tone::Neutral)
                           .OnTap(*this, [this, code] { OnClickActionButton(code); })
                           .Width(360)
                           .Build(*listHolder);
        listButtons.push_back(button.Get<UiButton>());
    }
    SingletonPopup::Show();
}

void PopupLanguage::OnClickActionButton(const std::string& code) {
    SimpleLog::Log("Language", code);
    Services::Get<Translations>().SetLanguage(code);
    GamePlayerPrefs::SaveLocalize(code);
    // Posted after SetLanguage, because receivers such as PopupSettings::UpdateLanguageLabel ask
    // Translations for the current language.
    MessageBus::Post(GameEvent::EVENT_LOCALIZE_CHANGE);
    // `code` refers to the copy held by the tapped button's handler, so nothing may read it once
    // the popup goes.
    RemovePopup();
}

namespace {

void BuildPopupLanguage(PopupLanguage& popup) {
    Dialog(popup, {.order = 760, .gap = 14},
           Heading("Language", Tone::Info).Localized("language", LanguageCategory::Settings),
           CloseButton().OnTap(popup, &PopupLanguage::RemovePopup),
           Column({.gap = 10}).Named("Languages").Into(popup.listHolder));
}
GV_TEMPLATE(PopupLanguage::kTemplate, BuildPopupLanguage);

// The run's settings open it too.
[[maybe_unused]] const bool kLanguageChoice =
    (LanguageChoice::SetOpener([] { PopupLanguage::getInstance().Show(); }), true);

}  // namespace
