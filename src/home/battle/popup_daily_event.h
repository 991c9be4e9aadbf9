#pragma once

#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

class BossRaidMode;
class EndlessMode;
class GoldMineMode;
class MiniEventMonopoly;
class MiniEventWhackAMole;
class UiScroll;

GV_ENUM(DailyEventCategory, GoldRush, BossRaid, EndlessMode, Monopoly, WhackAMole, TileConnect, SlotMachine,
        MatchThree);

// The daily events: the gold mine's and the boss raid's cards, each redrawn as the popup shows after the day's refill
// of both (the raid's only while its unlock rule passes), the endless card, and the mini events' cards. Showing it is
// what opens a player's mini-event windows: an event whose window is over and may open again gets a new one as it
// shows.
class PopupDailyEvent : public SingletonPopup<PopupDailyEvent> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupDailyEvent";
    static PopupDailyEvent& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupDailyEvent"); }

    PopupDailyEvent() { m_CountsInHome = true; }
    void Show() override;
    void ClickClose() { Hide(); }
    // Hides the hub when it is up, as a run starts from it; makes none.
    static void HideIfShown();
    // The day's refill of both events; true when a free play of either waits.
    static bool CheckStatus();
    // Opens the mini events' windows that are due and records the day's login, showing nothing.
    static void CheckStatus_MiniEvent();
    // The hub, when it exists.
    static PopupDailyEvent* instance();
    void LoadMiniEventMonopoly();
    void LoadMiniEventWhackAMole();
    void ScrollToCategory(DailyEventCategory category);

    Ref<GoldMineMode> goldMineMode;
    Ref<BossRaidMode> bossRaidMode;
    Ref<EndlessMode> endlessMode;
    Ref<MiniEventMonopoly> miniEventMonopoly;
    Ref<MiniEventWhackAMole> miniEventWhackAMole;
    Ref<UiScroll> dailyEventScroll;
};
