/*
 * Shows the login calendar: one page of days, the chests of the current block and a countdown to
 * the next day. Show lays out both from the current reward day, and the items and chests then read
 * their own claimed state from the save. A click travels from an item or chest through its
 * callback to the popup, which runs the claim, reveals the reward and refreshes all of them. When
 * the countdown runs out, the popup lays itself out again for the new day.
 */
#include "rewards/free/popup_daily_reward.h"

#include "data/daily_gift/daily_gifts.h"
#include "data/quests/quests.h"
#include "data/rewards/base_response.h"
#include "data/rewards/item_reward_data_config.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/time_utils.h"
#include "rewards/free/free_reward_reveal.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rewards/reveal/offer_mgr.h"
#include "rules/claims/calendar_claims.h"

namespace {

// Set once, before main, by home.
constinit PopupDailyReward::ShownHook gShownHook = nullptr;

constexpr int kPageDays = 7;
constexpr int kBlockDays = 10;

// A day and a chest are claimed alike; the rules answer at once.
template <class Claim>
Task<> ClaimLoginReward(Ref<PopupDailyReward> popup, Claim claim, std::string event, int day) {
    // A refused claim ends here with no message, log or redraw.
    const auto answer = claim(day);
    if (!answer.success) co_return;
    FreeRewards::RefreshCurrencyHeader();
    co_await FreeRewards::RevealGranted(answer.data);
    TKGameLog::LogEvent(event, {{"day", std::to_string(day)}});
    // The reveal can outlast the popup, so the popup is held as a Ref and checked before it is
    // touched again.
    if (popup) popup->UpdateUI();
}

}  // namespace

void DailyRewardItem::SetDailyReward(int day) {
    // Cleared before the early return below, so that a hidden item keeps no icons of the day it
    // showed before.
    listItemReward.clear();
    totalDay = day;
    dayInWeek = DBHelper::GetDailyRewardDayInWeek(day);
    dbDailyReward = DBHelper::GetDBDailyRewardByDay(day);
    if (!dbDailyReward) {
        SetActive(false);
        return;
    }
    SetActive(true);
    GetNode().SetName(fmt::format("DailyRewardDay{}", dayInWeek));
    txtDay->SetText(
        fmt::format("{} {}", LanguageUtils::GetLocalizeString("day", "Day", LanguageCategory::Common), dayInWeek));
    // Drawing empties the grid first. An icon tells what it is, as in every reward grid; the day claims on its edge.
    listItemReward = OfferMgr::ShowReturnList(
        ItemRewardDataConfig::ConvertListRewardConfigToOfferData(dbDailyReward->rewards), *gachaBoxItem->layoutHolder,
        false, Bind(gachaBoxItem.Get(), &GachaBoxItem::ClickItemAction));
    UpdateUI();
}

// Both marks are switched off first, so a day that is still to come leaves with neither, and its
// icons are not touched. A day already reached gets check marks if claimed, or the highlight and
// the notification if not.
void DailyRewardItem::UpdateUI() {
    highlight->SetActive(false);
    noti->SetActive(false);
    if (DBHelper::GetCurrentDailyRewardDay() < totalDay) return;
    const bool claimed = DBHelper::IsDailyRewardClaimed(totalDay);
    for (const Ref<ItemReward>& icon : listItemReward) icon->ShowChecked(claimed);
    highlight->SetActive(!claimed);
    noti->SetActive(!claimed);
}

// The test is "reached", not "today", so a missed day on the shown page can still be claimed.
bool DailyRewardItem::CanClaim() const {
    return dbDailyReward && DBHelper::GetCurrentDailyRewardDay() >= totalDay &&
           !DBHelper::IsDailyRewardClaimed(totalDay);
}

void DailyRewardItem::OnClickClaim() {
    if (CanClaim()) CallIfSet(claimReward, totalDay);
}

void DailyRewardChest::SetChest(int chestDay) {
    day = goal_point = chestDay;
    point->SetText(std::to_string(chestDay));
    UpdateUI();
}

// Stores the two flags that OnClickClaim relies on, so it must run after each change of day or
// claim. Claimed counts only for a chest that has been reached, and it decides the animation
// before waiting does.
void DailyRewardChest::UpdateUI() {
    is_completed = DBHelper::GetCurrentDailyRewardDay() >= goal_point;
    is_claimed = is_completed && DBHelper::IsDailyRewardChestClaimed(goal_point);
    const bool waiting = is_completed && !is_claimed;
    noti->SetActive(waiting);
    m_AnimChest->Set(0, is_claimed ? "open" : waiting ? "noti" : "idle", waiting);
}

void DailyRewardChest::OnClickClaim() {
    if (is_completed && !is_claimed) CallIfSet(onClick, goal_point);
}

void PopupDailyReward::SetShownHook(ShownHook hook) {
    gShownHook = hook;
}

void PopupDailyReward::Show() {
    SingletonPopup::Show();
    // The result is not used. The call stands before the layouts because both read the current
    // reward day.
    DBHelper::IsNewDailyReward();
    if (gShownHook) gShownHook();
    LayOutChests();
    LayOutDays();
}

void PopupDailyReward::OnEnable() {
    StartRoutine(CountDown());
}

void PopupDailyReward::LayOutChests() {
    const int today = DBHelper::GetCurrentDailyRewardDay();
    txtCurrentDay->SetText(std::to_string(today));
    // C++'s remainder keeps the sign, so day 0 leaves the bar empty.
    loginBar->SetFillAmount(static_cast<float>((today - 1) % kBlockDays + 1) / kBlockDays);
    // The integer division finds the start of the block of ten, and the chests stand on every
    // second day after it. Day 13 gives 12 / 10 * 10 = 10, so the chests start at 12, 14 and 16,
    // and the bar is at 0.3. Subtracting 1 keeps day 10 in the first block with a full bar.
    const int block = (today - 1) / kBlockDays * kBlockDays;
    for (size_t i = 0; i < listDailyRewardChests.size(); ++i) {
        listDailyRewardChests[i]->GetNode().SetName(fmt::format("DailyRewardChest{}", i + 1));
        listDailyRewardChests[i]->SetChest(block + 2 * static_cast<int>(i + 1));
        listDailyRewardChests[i]->onClick = Bind(this, &PopupDailyReward::OnClickClaimChest);
    }
}

void PopupDailyReward::LayOutDays() {
    // Finds the page of seven in the same way: day 7 still gives base 0 and a page from day 1,
    // while day 8 gives base 7 and a page from day 8.
    const int base = (DBHelper::GetCurrentDailyRewardDay() - 1) / kPageDays * kPageDays;
    for (size_t i = 0; i < listDailyRewardItem.size(); ++i) {
        listDailyRewardItem[i]->SetDailyReward(base + static_cast<int>(i) + 1);
        listDailyRewardItem[i]->claimReward = Bind(this, &PopupDailyReward::OnClickClaimDailyReward);
    }
}

// Redraws only the claimed states. The days and chests shown stay as they are until Show lays them
// out again.
void PopupDailyReward::UpdateUI() {
    for (const Ref<DailyRewardChest>& chest : listDailyRewardChests) chest->UpdateUI();
    for (const Ref<DailyRewardItem>& item : listDailyRewardItem) item->UpdateUI();
}

void PopupDailyReward::OnClickClaimDailyReward(int day) {
    ClaimLoginReward(Ref<PopupDailyReward>(*this), OfflineLogic::ClaimDailyReward,
                     std::string(TKGameLogCode::daily_reward_claim_daily), day);
}

void PopupDailyReward::OnClickClaimChest(int day) {
    ClaimLoginReward(Ref<PopupDailyReward>(*this), OfflineLogic::ClaimDailyRewardChest,
                     std::string(TKGameLogCode::daily_reward_claim_chest), day);
}

Routine PopupDailyReward::CountDown() {
    while (true) {
        double left = DBHelper::GetDailyQuestTimeRemainInSeconds();
        if (left <= 1) {
            // The time left can stay at or below one second for several ticks. The exchange lets
            // only the first of them start TurnDay, and the text shows zero meanwhile.
            if (!std::exchange(m_DayTurning, true)) StartRoutine(TurnDay());
            left = 0;
        }
        txtTime->SetText(fmt::format(
            "{}: {}", LanguageUtils::GetLocalizeString("time_refresh", "Refresh in", LanguageCategory::Common),
            MyUtils::FormatTimeSecondsSimple(static_cast<int>(left))));
        co_await RealSeconds(1);
    }
}

Routine PopupDailyReward::TurnDay() {
    // The countdown fires up to a second before the day ends, so this wait carries it past the
    // change before the new day is read.
    co_await RealSeconds(2);
    // Cleared so that the countdown, which keeps running, can start the next turn.
    m_DayTurning = false;
    DBHelper::IsNewDailyReward();
    Show();
}
