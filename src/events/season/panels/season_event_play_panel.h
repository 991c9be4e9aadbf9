#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "events/season/hub/popup_season_event_spin.h"

class FillBar;
class UiLabel;

// What the season's wheels and its lottery share: the day's plays left with the time to midnight, when they come back;
// the bar that counts every play towards the event chest, and the chest; the tokens that the hub's header shows; and
// how the next play is paid. A layout without the chest leaves its bar and button out.
class SeasonEventPlayPanel : public Component {
public:
    using EventTab = PopupSeasonEventSpin::EventTab;

    // The hub's counts, the plays left, the chest and the notices, and whatever the layout shows besides.
    virtual void UpdateUISpin() = 0;
    // Starts the countdown to midnight afresh: one for the label, however often the tab is shown. It reads the clock
    // once a minute, and each second in the last minute.
    void CheckChancesReset();
    void OnClickClaimChest();

    bool isSpinning = false;
    int spin_reward_goal = 100, max_daily_spin = 100;
    Ref<UiLabel> txtChancesCount, txtChancesTime;
    Ref<FillBar> spinFillbar;
    Ref<Node> btnClaimChest;

protected:
    enum class Payment { Token, Ad, None };

    // `playsByAd`: once the tokens are spent, the day's advert plays come before the token purchase.
    SeasonEventPlayPanel(EventTab tab, bool playsByAd) : m_Tab(tab), m_PlaysByAd(playsByAd) {}
    void OnCreate() override;
    void OnEnable() override;

    // The shared part of UpdateUISpin.
    void UpdatePlayStatus(bool updateEventCoin);
    // How the next play is paid: None once it has offered tokens or said that the day's plays are used up.
    Payment ChoosePayment() const;
    // Whether the play button shows the advert rather than the token.
    bool PaysByAd() const;
    // The plays counted towards the next chest.
    int Progress() const;

private:
    Task<> ClaimChest();
    Routine CountDown();

    EventTab m_Tab;
    bool m_PlaysByAd;
    RoutineHandle m_Countdown;
};
