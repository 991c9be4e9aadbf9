/*
 * Runs a hub card from its first drawing to the opening of its game. A tap passes through the
 * server time gate, and Open then checks the window again, logs, closes the hub and shows the
 * popup that matches the card's type. All cards share one hub closer, held as a plain function
 * pointer.
 */
#include "events/mini/hub/mini_event_card.h"

#include "data/mini_event/mini_event_utils.h"
#include "engine/ui/ui_label.h"
#include "events/board/popup_monopoly.h"
#include "events/whackamole/popup_whack_a_mole.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/server_time_gate.h"
#include "foundation/util/scene_utils.h"
#include "rewards/icons/item_reward.h"

namespace {

// Set once, before main, by home.
constinit void (*gCloseHub)() = nullptr;

}  // namespace

void MiniEventCard::SetHubCloser(void (*close)()) {
    gCloseHub = close;
}

void MiniEventCard::UpdateUI() {
    // The reward preview is drawn once per card, while the notice and the time are worked out
    // again on every call.
    if (first_load) {
        itemReward->UpdateUI(false);
        first_load = false;
    }
    MyUtils::ShowNoticeOnObject(
        playButton, MiniEventUtils::CanClaimAnyQuest(m_Type) || MiniEventUtils::CanClainAnyRewardChest(m_Type));
    CheckTime();
}

void MiniEventCard::CheckTime() {
    txtTimeLeft->SetText(MiniEventUtils::GetTimeRemainInString(m_Type));
}

void MiniEventCard::OnClickPlay() {
    ServerTimeGate::Run(Bind(this, [this] { Open(); }), ServerTimeGate::NoInternet::Toast);
}

void MiniEventCard::Open() {
    // The card may have been drawn while the window was open and tapped after its end, so
    // availability is tested again here.
    if (!MiniEventUtils::CheckMiniEventAvailable(m_Type)) {
        const bool board = m_Type == MiniEventType::Monopoly;
        return Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("event_ended", board ? "The event has ended." : "Event ended",
                                             EnumName(LanguageCategory::DailyEvent)),
            2);
    }
    TKGameLog::LogEvent(m_Type == MiniEventType::Monopoly ? "mini_event_monopoly_open"
                                                          : "mini_event_whack_a_mole_open");
    // With no closer registered the game still opens, and the hub is left as it is.
    if (gCloseHub) gCloseHub();
    if (m_Type == MiniEventType::Monopoly) return PopupMonopoly::getInstance().Show();
    PopupWhackAMole::getInstance().Show();
}
