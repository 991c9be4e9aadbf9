/*
 * Takes an untold save trouble, holds it while something else covers the screen, and then shows it
 * as a popup with its cause in the player's language.
 */
#include "app/device/save_trouble_notice.h"

#include "data/store/refusal_words.h"
#include "data/store/save_trouble.h"
#include "engine/core/log.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

namespace {

// A box that is closing or gone no longer counts, so the notice can follow it without delay.
bool MessageOpen() {
    const Ref<PopupMessage>& box = InstanceOf<PopupMessage>();
    return box && box->IsActive() && !box->IsClosing() && !box->IsGone();
}

}  // namespace

void SaveTroubleNotice::Update() {
    // Asks for a new cause only when none is held, so a waiting one is not overwritten.
    if (!m_Waiting) m_Waiting = Services::Get<SaveTrouble>().TakeUntold();
    if (MessageOpen() || PopupLoading::getInstance().IsBlocking() || ScreenLoading::IsUp()) return;
    // Emptying the slot as it is read makes each cause show once.
    const std::optional<std::string> cause = std::exchange(m_Waiting, std::nullopt);
    if (!cause) return;
    const RefusalWords why = RefusalWords::Of(*cause);
    // The format text comes from the language data at run time, hence fmt::runtime; a translation
    // must keep a {} for the cause to appear.
    const std::string text = fmt::format(
        fmt::runtime(LanguageUtils::GetLocalizeString(
            "save_cannot_write_now",
            "The game cannot write its save ({}). What was saved before is kept, but what happens from now on is "
            "lost when the game closes. Free some space on the device.",
            LanguageCategory::Default)),
        LanguageUtils::GetLocalizeString(why.term, why.english, LanguageCategory::Default));
    Log::Info("The player is told that the save cannot be written: {}", text);
    PopupMessage::Show(
        text, StringUtils::ToUpper(LanguageUtils::GetLocalizeString("notice", "Notice", LanguageCategory::Default)),
        "OK");
}
