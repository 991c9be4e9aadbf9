#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiImage;
class UiLabel;
struct DailyGiftData;
struct DBDailyGift;

// One day of the weekly gift: missed, today's or still to come, and what it gives.
class WeeklyGiftItem : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/DailyGift/WeeklyGiftItem";

    void SetUp(const DBDailyGift& row, int index, int today, bool claimed, DateTime nextDay);
    void LoadIcon(int index, bool missed);
    // The day's gold and rubies, from the rewards that its claim grants.
    void UpdateItemList(const DBDailyGift& row);
    void ShowCheckReceive(bool claimed);
    void ShowLock(bool locked);

    Ref<Node> hightlight_today, bg_prev, bg_current, bg_next;
    Ref<UiImage> icon;
    Ref<Node> check_received, icon_lock;
    Ref<UiLabel> txtDayIndex;
    Ref<Node> itemGold, itemRuby;
    Ref<UiLabel> txtGold, txtRuby, txtExtra;
    int dayIndex = 0;
    DateTime _nextDay;
};

// Seven days counted on the device's own calendar from the gift's first day; today's can be claimed once, and twice
// over after an ad. A new cycle starts the day after the last.
class PopupWeeklyGift : public SingletonPopup<PopupWeeklyGift> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/DailyGift/PopupWeeklyGift";
    inline static const std::string WEEKLY_GIFT_TYPE = "week";

    static PopupWeeklyGift& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupWeeklyGift"); }

    static bool CanShowWeeklyGift();
    // Whether today's gift is still open. Forced, it opens even when it is not.
    bool CheckAndShow(bool isForceShow);
    void ShowDetail() { CheckAndShow(true); }
    void ClickReceive(bool x2);
    void ClickWatchAdX2();
    void ClickHidePopup();
    static bool HasCheck(const DailyGiftData& gift, int day);

    std::vector<Ref<WeeklyGiftItem>> listGiftItems;
    Ref<UiButton> btnReceive, btnWatchAd;
    Ref<UiImage> btnReceiveImage;
    Ref<UiLabel> receiveText;
    int dayIndex = -1;

private:
    // False when the rows cannot fill the seven tiles or the clock stands before the first day.
    bool LayOut(int today, DateTime nextDay);
};
