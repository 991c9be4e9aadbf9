/*
 * Guards the popup's exits while a game runs and links its buttons to the offers, the x2 offer and
 * the rules. Closing and changing tab both pass through RefuseWhilePlaying, which asks the play
 * panel for the state of the game. Reading the score, paying for plays and the field itself are
 * left to that panel, so after a purchase the popup only asks it to redraw.
 */
#include "events/whackamole/popup_whack_a_mole.h"

#include "data/mini_event/mini_event_utils.h"
#include "data/save/user_properties.h"
#include "engine/ui/ui_label.h"
#include "events/mini/offers/mini_event_x2_offer.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "events/whackamole/whack_a_mole_play_panel.h"
#include "foundation/popups/toast.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/language_utils.h"

namespace {

constexpr char kFirstOpen[] = "is_first_time_open_WhackAMole";

}  // namespace

PopupWhackAMole* PopupWhackAMole::instance() {
    return InstanceOf<PopupWhackAMole>().Get();
}

// firstLoad is read before the base Show runs, so the test uses its value from before that call.
// The saved property in CheckFirstTimeOpen is a second gate: a new popup instance does not bring
// the rules up again.
void PopupWhackAMole::Show() {
    const bool first = firstLoad;
    MiniGamePopup::Show();
    if (first) CheckFirstTimeOpen();
}

// True means refused, with the toast already shown. A panel that is not yet wired counts as no
// game.
bool PopupWhackAMole::RefuseWhilePlaying(std::string_view term, std::string_view fallback) {
    if (!whackAMolePlayPanel || !whackAMolePlayPanel->IsPlaying()) return false;
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString(term, fallback, EnumName(LanguageCategory::MiniEvent)), 2);
    return true;
}

void PopupWhackAMole::Hide() {
    if (RefuseWhilePlaying("whack_a_mole_cannot_close", "Can't close this mini game while playing!")) return;
    MiniGamePopup::Hide();
}

bool PopupWhackAMole::MayChangeTab() {
    return !RefuseWhilePlaying("whack_a_mole_cannot_change_tab", "Can't change tab while playing!");
}

void PopupWhackAMole::CheckFirstTimeOpen() {
    // "0" is also the default, so a player without the property sees the rules.
    if (DBHelper::GetUserProperty(kFirstOpen, "0") != "0") return;
    PopupWhackAMoleRule::getInstance().Show();
    DBHelper::SetUserProperty(kFirstOpen, "1");
}

Node& PopupWhackAMole::GamePage() {
    return whackAMolePlayPanel->GetNode();
}

void PopupWhackAMole::RefreshGame() {
    whackAMolePlayPanel->UpdateUI();
}

void PopupWhackAMole::UpdateUI() {
    MiniGamePopup::UpdateUI();
    btnBuyX2Token->SetActive(!MiniEventUtils::IsBoughtX2MiniEventOffer(MiniEventType::WhackAMole));
}

void PopupWhackAMole::OnClickOpenWhackAMoleOffer() {
    PopupMiniEventOffer::getInstance().Show(MiniEventType::WhackAMole);
}

void PopupWhackAMole::OnClickOpenWhackAMoleX2Offer() {
    MiniEventX2Offer::Show(MiniEventType::WhackAMole, Bind(this, [this](bool) { OnBuyX2TokenSuccess(); }));
}

void PopupWhackAMole::OnBuyX2TokenSuccess() {
    btnBuyX2Token->SetActive(false);
    whackAMolePlayPanel->UpdateUI();
}

void PopupWhackAMole::OnClickOpenWhackAMoleRulePopup() {
    PopupWhackAMoleRule::getInstance().Show();
}
