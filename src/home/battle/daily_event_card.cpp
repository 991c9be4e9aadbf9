/*
 * Fills in what the daily-event cards have in common. Enabling a card starts an endless countdown
 * that asks the derived card's TimeLeft about once a second, while names, counts and button states
 * change only when the derived card calls the helpers here. Labels and buttons are checked before
 * use, so a card may leave one out.
 */
#include "home/battle/daily_event_card.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "platform/translations.h"

void DailyEventCard::OnEnable() {
    StartRoutine(CountDown());
}

void DailyEventCard::ShowTexts(std::string_view name, std::string_view nameFallback, std::string_view desc,
                               std::string_view descFallback) {
    // Once, and again after the player chose another language: the popup is kept from one visit to the next.
    const std::string& language = Services::Get<Translations>().Language();
    if (!first_load && m_TextsLanguage == language) return;
    first_load = false;
    m_TextsLanguage = language;
    if (txtName) txtName->SetText(LanguageUtils::GetLocalizeString(name, nameFallback, LanguageCategory::DailyEvent));
    if (txtDesc) txtDesc->SetText(LanguageUtils::GetLocalizeString(desc, descFallback, LanguageCategory::DailyEvent));
}

// With the English fallback and a count of 3, "Ads left : " is trimmed to "Ads left :" and shown
// as "Ads left : 3".
void DailyEventCard::ShowCount(const Ref<UiLabel>& label, bool ads, int count) {
    if (!label) return;
    const std::string text =
        ads ? LanguageUtils::GetLocalizeString("gold_mine_ad_count_left", "Ads left : ", LanguageCategory::DailyEvent)
            : LanguageUtils::GetLocalizeString("gold_mine_count_left",
                                               "Challenge left : ", LanguageCategory::DailyEvent);
    // The fallback texts end in a blank of their own; one blank parts the label from its number.
    label->SetText(fmt::format("{} {}", StringUtils::Trim(text), count));
}

void DailyEventCard::Enable(const Ref<UiButton>& button, bool on) {
    if (button) button->SetInteractable(on);
}

Routine DailyEventCard::CountDown() {
    while (true) {
        // Drops the fraction and stops at zero: 59.8 seconds left show as 59, and a refill 3
        // seconds overdue as 0.
        const int left = std::max(0, static_cast<int>(TimeLeft()));
        if (txtTimeLeft)
            txtTimeLeft->SetText(LanguageUtils::GetLocalizeString("time_remain", "Ends in", LanguageCategory::Common) +
                                 ": " + MyUtils::FormatTimeSecondsSimple(left));
        // The text is set before the wait, so a card shows its time as soon as the routine starts,
        // and a change of language reaches it with the next pass.
        co_await RealSeconds(1);
    }
}
