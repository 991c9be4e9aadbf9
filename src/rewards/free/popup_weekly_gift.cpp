/*
 * Runs a cycle of daily gifts indexed from the gift's first day. CheckAndShow works out today's
 * index, restarts the cycle when the rows have run out, and has LayOut fill the tiles and buttons.
 * ClickReceive claims the row at dayIndex, directly or after an ad for the doubled gift, and then
 * a task reveals the reward and calls CheckAndShow again. The progress record with its first day
 * and checks is shared by all these steps, and dayIndex carries the chosen day from showing to
 * claiming.
 */
#include "rewards/free/popup_weekly_gift.h"

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"
#include "data/daily_gift/daily_gift_data.h"
#include "data/daily_gift/daily_gifts.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/images.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "rewards/free/free_reward_reveal.h"
#include "rules/claims/calendar_claims.h"
#include "rules/grant/random_item_cache.h"

namespace {

// The number of tiles on the page. LayOut refuses a config with fewer rows than this.
constexpr int kTiles = 7;

// The gift follows the device's own calendar, not the game's server-corrected clock.
DateTime DeviceToday() {
    return WallClock::Now().Date();
}

int DayIndex(const DailyGiftData& gift, DateTime today) {
    // Both sides are cut to their dates, so the hour of the first visit does not matter. A first
    // day on Monday gives 0 on Monday and 2 on Wednesday. A device clock set back to Sunday gives
    // -1, which CanShowWeeklyGift refuses.
    return static_cast<int>(std::floor((today - gift.first_day.Date()).TotalDays()));
}

std::vector<Shared<DBDailyGift>> WeekRows() {
    return DBHelper::GetDailyGiftConfig(PopupWeeklyGift::WEEKLY_GIFT_TYPE);
}

Task<> RevealWeeklyGift(Ref<PopupWeeklyGift> popup, Shared<BaseRewardData> reward, Shared<DBDailyGift> row) {
    co_await FreeRewards::RevealGranted(reward);
    TKGameLog::LogEvent(TKGameLogCode::receive_weekly_gift, {{"day", std::to_string(row->day)}, {"type", row->type}});
    // Once today's check is set, this unforced call refuses and so hides the popup. If midnight
    // passed during the reveal, it opens the next day's gift instead.
    if (popup) popup->CheckAndShow(false);
}

}  // namespace

// Shows one day in its state. Today is matched by row.day, while missed and locked compare the
// index, so the marks agree as long as the rows are in order with row.day equal to the index,
// counted from 0.
void WeeklyGiftItem::SetUp(const DBDailyGift& row, int index, int today, bool claimed, DateTime nextDay) {
    dayIndex = index;
    _nextDay = nextDay;
    const bool isToday = today == row.day;
    const bool missed = index < today && !claimed;
    hightlight_today->SetActive(isToday);
    // Exactly one of the three backgrounds is active. With today at 2, an unclaimed day 0 gets
    // bg_prev, day 2 gets bg_current and day 4 gets bg_next. A claimed earlier day is not missed,
    // so it gets bg_next as well, under its received mark.
    bg_prev->SetActive(missed);
    bg_current->SetActive(!missed && isToday);
    bg_next->SetActive(!missed && !isToday);
    LoadIcon(index, missed);
    ShowCheckReceive(claimed);
    txtDayIndex->SetText(fmt::format(
        "{} {}", StringUtils::ToUpper(LanguageUtils::GetLocalizeString("day", "Day", LanguageCategory::Default)),
        row.day + 1));
    ShowLock(today < index);
    UpdateItemList(row);
}

void WeeklyGiftItem::LoadIcon(int index, bool missed) {
    // Pictures are numbered from 1, so index 0 loads img_reward_day1.
    const std::string picture = fmt::format("img_reward_day{}", index + 1);
    icon->SetSprite(GameUtils::LoadImage(picture, "Images/DailyReward/" + picture));
    icon->SetColor(missed ? Color(0.5f, 0.5f, 0.5f, 0.8f) : Color::White());
}

void WeeklyGiftItem::UpdateItemList(const DBDailyGift& row) {
    // An amount of zero hides its whole part, icon included, so a day that gives only gold shows
    // no ruby line.
    const Shared<OfferData> gift = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row.rewards);
    itemGold->SetActive(gift->gold > 0);
    txtGold->SetText(std::to_string(gift->gold));
    itemRuby->SetActive(gift->ruby > 0);
    txtRuby->SetText(std::to_string(gift->ruby));
    txtExtra->SetActive(false);
}

void WeeklyGiftItem::ShowCheckReceive(bool claimed) {
    check_received->SetActive(claimed);
}

void WeeklyGiftItem::ShowLock(bool locked) {
    icon_lock->SetActive(locked);
}

bool PopupWeeklyGift::CanShowWeeklyGift() {
    // Remote config can switch the gift off with 0 or less; without a value it is on.
    if (MyFirebase::GetRemoteConfigInt("enable_daily_gift", 1) <= 0) return false;
    const auto rows = WeekRows();
    // Past the last day a new cycle starts, so the gift comes back week after week.
    return !rows.empty() && DayIndex(*DBHelper::GetPlayerDailyGift(), DeviceToday()) >= 0;
}

// Returns whether today's gift can still be claimed, which is not the same as whether the popup is
// up: a forced call on a claimed day shows it and returns false. Refusing also hides a popup that
// was already up.
bool PopupWeeklyGift::CheckAndShow(bool isForceShow) {
    const auto refuse = [this] {
        Hide();
        return false;
    };
    if (!CanShowWeeklyGift()) return refuse();
    const Shared<DailyGiftData> gift = DBHelper::GetPlayerDailyGift();
    const auto rows = WeekRows();
    if (rows.empty()) return refuse();
    RandomItemCache::getInstance().UpdateMaxLevel();

    const DateTime today = DeviceToday();
    bool open = false;
    // With seven rows, index 6 is the last day and index 7 starts over. However long the player
    // was away, the new cycle begins today at index 0 with its checks cleared, not at the day a
    // fixed week would give.
    if (DayIndex(*gift, today) > std::ssize(rows) - 1) {
        // Kept with the progress; the claim saves it.
        gift->first_day = gift->last_day = today;
        gift->check.clear();
        dayIndex = 0;
        open = true;
    } else {
        dayIndex = DayIndex(*gift, today);
        open = !HasCheck(*gift, dayIndex);
    }
    if (!open && !isForceShow) return refuse();
    // Show comes before LayOut, so a layout that fails has to hide the popup again through refuse.
    Show();
    if (!LayOut(dayIndex, today.AddDays(1))) return refuse();
    return open;
}

bool PopupWeeklyGift::LayOut(int today, DateTime nextDay) {
    const auto rows = WeekRows();
    if (std::ssize(rows) < kTiles || today < 0 || today >= std::ssize(rows)) return false;
    const DailyGiftData& gift = *DBHelper::GetPlayerDailyGift();
    const bool received = HasCheck(gift, rows[today]->day);
    // Bounded by the tiles and by the list the template filled; the test above has already made
    // sure of the rows.
    for (int i = 0; i < kTiles && i < std::ssize(listGiftItems); ++i)
        listGiftItems[i]->SetUp(*rows[i], i, today, HasCheck(gift, i), nextDay);
    // The same button serves as claim and as OK: once today's gift is received it turns neutral,
    // and ClickReceive then just closes the popup.
    btnReceiveImage->SetSprite(kit::ButtonSprite(received ? kit::Tone::Neutral : kit::Tone::Reward));
    receiveText->SetText(
        StringUtils::ToUpper(received ? LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default)
                                      : LanguageUtils::GetLocalizeString("claim", "Claim", LanguageCategory::Default)));
    // Doubling is off unless remote config sets it above 0, and it goes away once the gift is
    // claimed.
    btnWatchAd->GetNode().SetActive(!received && MyFirebase::GetRemoteConfigInt("daily_gift_x2", 0) > 0);
    return true;
}

void PopupWeeklyGift::ClickReceive(bool x2) {
    const auto rows = WeekRows();
    // The range test must come first, since rows[dayIndex] is read in the same condition. dayIndex
    // is -1 until CheckAndShow has set it, and the rows are fetched afresh here.
    if (dayIndex < 0 || dayIndex >= std::ssize(rows) || HasCheck(*DBHelper::GetPlayerDailyGift(), rows[dayIndex]->day))
        return ClickHidePopup();
    const Shared<DBDailyGift>& row = rows[dayIndex];
    const auto answer = OfflineLogic::ClaimDailyGift(*row, x2);
    if (!answer.success) {
        ErrorMgr::ShowError(&answer);
        return ClickHidePopup();
    }
    FreeRewards::RefreshCurrencyHeader();
    // The task takes its row by value, so the row stays alive after the local list is gone.
    RevealWeeklyGift(Ref<PopupWeeklyGift>(*this), answer.data, row);
}

void PopupWeeklyGift::ClickWatchAdX2() {
    const auto rows = WeekRows();
    if (dayIndex < 0 || dayIndex >= std::ssize(rows)) return;
    const Shared<DBDailyGift>& row = rows[dayIndex];
    // The claim waits for the ad's end and goes through ClickReceive, which checks the day again.
    // An ad that was not watched through leaves the gift open for a plain claim.
    TKAdUtils::ShowRewardedVideo("daily_gift_x2",
                                 Bind(this,
                                      [this](bool watched) {
                                          if (watched) ClickReceive(true);
                                      }),
                                 {{"day", std::to_string(row->day)}, {"type", row->type}});
}

void PopupWeeklyGift::ClickHidePopup() {
    MessageBus::Post(GameConstants::GameEvent::EVENT_CLOSE_WEEKLY_GIFT);
    RemovePopup();
}

// A day is claimed when its entry in check is above zero.
bool PopupWeeklyGift::HasCheck(const DailyGiftData& gift, int day) {
    return gift.check.GetOr(day) > 0;
}
