#pragma once

#include "foundation/singletons/singleton_popup.h"

class BossRaidMode;
class GoldMineMode;

// The daily events of the Battle tab: the gold mine's and the boss raid's cards, each redrawn as the popup shows,
// after the day's refill of both.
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

    Ref<GoldMineMode> goldMineMode;
    Ref<BossRaidMode> bossRaidMode;
};
