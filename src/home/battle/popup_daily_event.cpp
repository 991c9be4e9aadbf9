/*
 * Decides which daily-event cards the hub shows and keeps the day's counts and mini-event windows
 * up to date. Show refills the daily plays, opens the popup, then switches each optional card by
 * its own unlock rule and redraws those that stay. The static checks do the same upkeep without
 * opening the hub, so other screens can ask whether a free play waits.
 */
#include "home/battle/popup_daily_event.h"

#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll.h"
#include "events/mini/hub/mini_event_card.h"
#include "home/battle/boss_raid_mode.h"
#include "home/battle/gold_mine_mode.h"
#include "home/endless/endless_mode.h"
#include "home/features/game_features_utils.h"
#include "rules/runs/daily_mode_utils.h"

namespace {

GameFeature FeatureOf(MiniEventType type) {
    return type == MiniEventType::Monopoly ? GameFeature::Monopoly : GameFeature::WhackAMole;
}

// Shown while a window runs, and from the moment an event that may open again is visited.
bool LoadMiniEvent(MiniEventType type) {
    if (!GameFeaturesUtils::IsUnlockedFeature(FeatureOf(type))) return false;
    if (!MiniEventUtils::CheckMiniEventAvailable(type)) {
        // Asking whether to show the card can therefore change the state: a finished event that
        // may reopen gets its new window here, before the card is drawn.
        if (!MiniEventUtils::CheckCanReopenMiniEvent(type)) return false;
        MiniEventUtils::SetActiveEvent(type);
    }
    return true;
}

}  // namespace

PopupDailyEvent* PopupDailyEvent::instance() {
    return InstanceOf<PopupDailyEvent>().Get();
}

void PopupDailyEvent::Show() {
    // Runs before the cards are redrawn, because they read the play counts that the refill may
    // change. The returned answer is not needed here.
    CheckStatus();
    SingletonPopup::Show();
    if (goldMineMode) goldMineMode->UpdateUI();
    // The raid's card follows its live unlock rule, not the feature's saved mark.
    if (bossRaidMode) {
        const bool raid = GameFeaturesUtils::CanUnlockFeature(GameFeature::BossRaid);
        bossRaidMode->GetNode().SetActive(raid);
        if (raid) bossRaidMode->UpdateUI();
    }
    const bool endless = GameFeaturesUtils::IsUnlockedFeature(GameFeature::EndlessMode);
    endlessMode->GetNode().SetActive(endless);
    if (endless) endlessMode->UpdateUI();
    LoadMiniEventMonopoly();
    LoadMiniEventWhackAMole();
}

void PopupDailyEvent::LoadMiniEventMonopoly() {
    const bool shown = LoadMiniEvent(MiniEventType::Monopoly);
    miniEventMonopoly->GetNode().SetActive(shown);
    if (shown) miniEventMonopoly->UpdateUI();
}

void PopupDailyEvent::LoadMiniEventWhackAMole() {
    const bool shown = LoadMiniEvent(MiniEventType::WhackAMole);
    miniEventWhackAMole->GetNode().SetActive(shown);
    if (shown) miniEventWhackAMole->UpdateUI();
}

// A running window only has its login recorded. One that is over but may reopen is opened first,
// so that the login counts for the new window. Locked events are passed over.
void PopupDailyEvent::CheckStatus_MiniEvent() {
    for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole}) {
        if (!GameFeaturesUtils::IsUnlockedFeature(FeatureOf(type))) continue;
        if (MiniEventUtils::CheckMiniEventAvailable(type)) {
            DBHelper::CheckDailyLoginMiniEvent(type);
        } else if (MiniEventUtils::CheckCanReopenMiniEvent(type)) {
            MiniEventUtils::SetActiveEvent(type);
            DBHelper::CheckDailyLoginMiniEvent(type);
        }
    }
}

void PopupDailyEvent::ScrollToCategory(DailyEventCategory category) {
    using enum DailyEventCategory;
    UiRect& board = UiRect::Of(miniEventMonopoly->GetNode());
    // A scroll position of 1 is the top of the list and 0 the bottom. With a reference of -800, a
    // card at -200 gives 1 - 0.25 = 0.75. A reference of 0, which could not be divided by, gives
    // the top.
    const float reference = board.AnchoredPosition().y + board.Size().y / 2;
    const auto position = [&](Node* entry) {
        if (!entry || reference == 0) return 1.0f;
        return 1 - UiRect::Of(*entry).AnchoredPosition().y / reference;
    };
    // Categories without a line of their own below, GoldRush among them, stay at the top.
    float at = 1;
    if (category == BossRaid) at = position(bossRaidMode ? &bossRaidMode->GetNode() : nullptr);
    if (category == EndlessMode) at = position(&endlessMode->GetNode());
    if (category == Monopoly) at = position(&miniEventMonopoly->GetNode());
    if (category == WhackAMole) at = 0;
    dailyEventScroll->SetVerticalPosition(at);
}

void PopupDailyEvent::HideIfShown() {
    if (const Ref<PopupDailyEvent>& popup = InstanceOf<PopupDailyEvent>(); popup && popup->IsShowing()) popup->Hide();
}

bool PopupDailyEvent::CheckStatus() {
    GoldMineUtils::CheckGoldMineTime();
    BossRaidUtils::CheckBossRaidTime();
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return false;
    // The raid counts only while its play is free, so a raid that can be played for rubies or an
    // advert does not make this true.
    return GoldMineUtils::CanPlayGoldMine() || (BossRaidUtils::CanPlayBossRaid() && BossRaidUtils::IsFreePlay());
}

namespace {

// Runs during static initialisation and hands the mini-event cards a way to close the hub. The
// comma discards the call's result and gives the constant its value; the constant exists only to
// make the call happen.
[[maybe_unused]] const bool kHubCloser = (MiniEventCard::SetHubCloser([] {
                                              if (PopupDailyEvent* hub = PopupDailyEvent::instance()) hub->Hide();
                                          }),
                                          true);

}  // namespace
