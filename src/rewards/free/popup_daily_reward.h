#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class Rig;
class ItemReward;
class UiImage;
class UiLabel;
struct DBDailyGift;

// One login day of the page: its rewards, open once the player has come that many days, and then claimed.
class DailyRewardItem : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/dailyGift/DailyRewardItem";

    // Takes a running day.
    void SetDailyReward(int day);
    void UpdateUI();
    void OnClickClaim();
    // Reached and not yet claimed.
    bool CanClaim() const;

    Shared<DBDailyGift> dbDailyReward;
    int totalDay = 0;
    int dayInWeek = 0;
    Ref<GachaBoxItem> gachaBoxItem;
    std::vector<Ref<ItemReward>> listItemReward;
    Ref<Node> highlight, noti;
    Ref<UiLabel> txtDay;
    Action<int> claimReward;
};

// A chest on the bar of ten login days.
class DailyRewardChest : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/dailyGift/DailyRewardChest";

    void SetChest(int day);
    void UpdateUI();
    void OnClickClaim();

    int day = 0;
    int goal_point = 0;
    Ref<UiLabel> point;
    // Shut while its day is to come, shaking once it is reached, open once claimed.
    Ref<Rig> m_AnimChest;
    Ref<Node> noti;
    bool is_completed = false;
    bool is_claimed = false;
    Action<int> onClick;
};

// The login calendar: a page of seven days, each claimed once reached, over a bar of ten days with a chest on every
// second one. Only days on which the player came count.
class PopupDailyReward : public SingletonPopup<PopupDailyReward> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/dailyGift/PopupDailyReward";

    static PopupDailyReward& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupDailyReward"); }
    PopupDailyReward() { m_CountsInHome = true; }

    // Home registers before main what it notes once the calendar has been shown, so that the calendar sits below home.
    using ShownHook = void (*)();
    static void SetShownHook(ShownHook hook);

    void Show() override;
    void OnEnable() override;
    void UpdateUI();
    void OnClickClaimDailyReward(int day);
    void OnClickClaimChest(int day);

    Ref<UiLabel> txtCurrentDay, txtTime;
    std::vector<Ref<DailyRewardChest>> listDailyRewardChests;
    std::vector<Ref<DailyRewardItem>> listDailyRewardItem;
    Ref<UiImage> loginBar;

private:
    void LayOutChests();
    void LayOutDays();
    Routine CountDown();
    Routine TurnDay();

    bool m_DayTurning = false;
};
