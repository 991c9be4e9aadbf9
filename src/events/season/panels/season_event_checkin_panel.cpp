/*
 * Shows the season's check-in: a card for each day, and a bar with rewards for totals of claimed
 * days. Season() is the shared record that both kinds of item read their state from, so a claim
 * changes that record first and the items are redrawn from it. A press goes from an item, which
 * tests its own state, through a callback with the row's index to the panel, whose Grant or
 * GrantSum pays through ClaimTail and ends in AfterClaim. Show has to run first, as it loads the
 * config and the rows that the other methods index.
 */
#include "events/season/panels/season_event_checkin_panel.h"

#include <algorithm>

#include "analytics/ads/tk_ad_utils.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/currency.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_checkin.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_rect.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/top_up.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/icons/item_reward.h"

namespace {

SeasonEventData& Season() {
    return *DBHelper::GetSeasonEventData();
}

// Days made up for later count here as well as days claimed on time, since Grant records both
// through ClaimCheckinDaily.
int ClaimedDays() {
    return static_cast<int>(Season().list_claimed_checkin_daily.size());
}

bool RecheckByAd() {
    return GameConfigManager::getInstance().CF_SEASON_EVENT_RECHECKIN_AD;
}

// Shows the first reward of the row, while a claim pays the whole list. The icon gets a clone, so
// nothing it does to its data reaches the config row. A row without rewards leaves the icon as it
// was.
void ShowIcon(ItemReward& icon, const DBSeasonEventCheckin& row) {
    if (row.rewards.empty()) return;
    icon.SetData(row.rewards.front().Clone());
    icon.UpdateUI();
}

std::string DayWord() {
    return LanguageUtils::GetLocalizeString("day", "day(s)", LanguageCategory::Default);
}

// The season is the one the game runs now and has not ended, by the game's clock.
bool StillRunning(const SeasonEventConfigModel& season) {
    // With no season running the pointer is null, and the test for it comes first so that the code
    // is not read through it.
    const Shared<SeasonEventConfigModel> running = DBHelper::GetSeasonEventInfo();
    return running && running->_EventCode == season._EventCode &&
           SeasonEventManager::CheckSeasonEventAvailableWithoutInternet();
}

// For a daily claim the two days differ when a missed day is made up for: day 3 claimed on day 5
// logs day 3 and season_event_day 5. For a sum reward, day is the number of claimed days it asks
// for.
LogParams ClaimLog(int day) {
    const SeasonEventData& season = Season();
    return {{"day", std::to_string(day)},
            {"login_day", std::to_string(season.login_count)},
            {"season_event_day", std::to_string(season.last_day_login)}};
}

}  // namespace

void SeasonEventCheckinItem::SetReward(const std::string& eventName, int dayIndex,
                                       const Shared<DBSeasonEventCheckin>& data) {
    day = dayIndex;
    // A caller without the row at hand may pass null, and the row is then looked up by event and
    // day. The panel passes its own row.
    dbCheckin = data ? data : DBHelper::GetDBSeasonEventCheckinDailyByDay(eventName, dayIndex);
    if (dbCheckin) ShowIcon(*itemReward, *dbCheckin);
    reset_price = DBHelper::GetConfigInt("season_event_recheckin_price", 100);
    txtRecheckinPrice->SetText(std::to_string(reset_price));
    txtDay->SetText(LanguageUtils::GetLocalizeShort("Day", LanguageCategory::Default) + " " + std::to_string(day));
    // Each seventh day, so 7, 14, 21 and so on, gets the accent colour. The other days are set
    // back to white explicitly because a recycled card may still carry the colour of the day it
    // showed before.
    m_ImgBg->SetColor(day % 7 == 0 ? kit::palette::kBad : Color::Hex(0xffffff));
    UpdateUI();
}

// Each of the four states starts from here, so no overlay of the former state, or of the day a
// recycled card showed before, stays on.
void SeasonEventCheckinItem::HideAllPanel() {
    for (const Ref<Node>& panel : {m_Hightlight, m_RecheckPanel, m_ClaimedPanel, m_RecheckRuby, m_RecheckAds})
        panel->SetActive(false);
}

// The order of the tests decides the state. With last_day_login at 5, day 6 is still coming; day 5
// is claimed or waiting; day 3 is claimed or missed. The claimed test stands before the test for
// today, or a day claimed today would still be offered.
void SeasonEventCheckinItem::UpdateUI() {
    const SeasonEventData& season = Season();
    is_checkin = day == season.last_day_login;
    is_claim = std::ranges::count(season.list_claimed_checkin_daily, day) > 0;
    if (day > season.last_day_login) return ShowComingSoon();
    if (is_claim) return ShowClaimed();
    if (is_checkin) return ShowUnclaimed();
    ShowUncheckin();
}

void SeasonEventCheckinItem::ShowComingSoon() {
    HideAllPanel();
}

void SeasonEventCheckinItem::ShowClaimed() {
    HideAllPanel();
    m_ClaimedPanel->SetActive(true);
}

void SeasonEventCheckinItem::ShowUnclaimed() {
    HideAllPanel();
    m_Hightlight->SetActive(true);
}

// The advert or the gem overlay is picked by the same setting that OnClickDoRecheckin reads, so
// the card shows the way of paying that a press will take.
void SeasonEventCheckinItem::ShowUncheckin() {
    HideAllPanel();
    m_RecheckPanel->SetActive(true);
    (RecheckByAd() ? m_RecheckAds : m_RecheckRuby)->SetActive(true);
}

void SeasonEventCheckinItem::OnClickClaim() {
    // The flags may date from an earlier drawing, before a claim or a change of day, so they are
    // worked out again before the press is judged.
    UpdateUI();
    if (is_checkin && !is_claim) CallIfSet(onClickClaim, index);
}

void SeasonEventCheckinItem::OnClickDoRecheckin() {
    if (RecheckByAd()) return CallIfSet(onClickRecheckinAd, index);
    CallIfSet(onClickRecheckin, index);
}

void SeasonEventCheckinSumRewardItem::SetReward(const Shared<DBSeasonEventCheckin>& data) {
    dbCheckin = data;
    ShowIcon(*itemReward, *data);
    txtDay->SetText(std::to_string(data->day) + " " + DayWord());
    UpdateUI();
}

// Works out both flags from the season's record, so it can be called at any time after SetReward;
// before that there is no row and it does nothing.
void SeasonEventCheckinSumRewardItem::UpdateUI() {
    if (!dbCheckin) return;
    // Reaching the count is enough: with 7 days claimed, the rewards for 3 and for 7 days are both
    // open, and the one for 14 is not.
    can_claim = ClaimedDays() >= dbCheckin->day;
    is_claimed = std::ranges::count(Season().list_claimed_checkin_sum, dbCheckin->day) > 0;
    itemReward->ShowChecked(is_claimed);
    m_IcNoti->SetActive(can_claim && !is_claimed);
    const char* animation = can_claim && !is_claimed ? "noti" : "idle";
    // The animation is set when it differs from the one playing, so that repeated redraws do not
    // start the loop over from its first frame.
    if (m_AnimNoti && !m_AnimNoti->IsCurrent(0, animation)) m_AnimNoti->Set(0, animation, true);
}

// The count of days is tested here, on fresh flags, before the panel is called; GrantSum itself
// tests for a reward already taken.
void SeasonEventCheckinSumRewardItem::OnClickReward() {
    UpdateUI();
    if (can_claim && !is_claimed) CallIfSet(onClickReward, index);
}

void SeasonEventCheckinPanel::Show() {
    GetNode().SetActive(true);
    if (!event_config) event_config = SeasonEventUtils::GetSeasonEventConfigModel();
    // first_load is still true at this point, so a showing without a config leaves the loading to
    // the next one.
    if (!event_config) return;
    if (first_load) {
        listDBSeasonEventCheckinDaily = DBHelper::GetListDBSeasonEventCheckinDaily(event_config->_EventCode);
        listDBSeasonEventCheckinSum = DBHelper::GetListDBSeasonEventCheckinSum(event_config->_EventCode);
        InitUI();
        first_load = false;
        return;
    }
    // The handle is tested so that two loops never take cards from the same queue. Without sum
    // rewards InitUI makes no days either, and there is nothing to grow.
    if (!listDBSeasonEventCheckinSum.empty() && !m_Spawning) m_Spawning = StartRoutine(SpawnCheckinItemCo());
    UpdateUI();
}

void SeasonEventCheckinPanel::ClearSumReward() {
    for (const auto& item : list_sum_reward)
        if (item) item->GetNode().Destroy();
    list_sum_reward.clear();
}

// The loop is stopped before its queue is emptied and the list gives up its cells, so it does not
// go on with cards that are being cleared.
void SeasonEventCheckinPanel::ClearDailyCheckin() {
    StopRoutine(m_Spawning);
    m_ToGrow.clear();
    if (dailyCheckinHolder) dailyCheckinHolder->SetCount(0);
}

// Builds the tab from the loaded rows, clearing first so that a second call does not double the
// items. If there are no sum rewards it stops after the clearing, and the days are not shown
// either.
void SeasonEventCheckinPanel::InitUI() {
    ClearSumReward();
    ClearDailyCheckin();
    if (listDBSeasonEventCheckinSum.empty()) return;
    // The last row sets the bar's full length, which relies on the rows being in rising order of
    // days. At least 1 keeps the division below from being by zero. With a last row of 28 days,
    // the reward for 7 sits at 7 / 28 = 0.25 of the width.
    max_sum_reward = std::max(1, listDBSeasonEventCheckinSum.back()->day);
    const Prefab<SeasonEventCheckinSumRewardItem> sumPrefab =
        Prefab<SeasonEventCheckinSumRewardItem>::Load(SeasonEventCheckinSumRewardItem::kTemplate);
    for (int i = 0; i < std::ssize(listDBSeasonEventCheckinSum); ++i) {
        const Shared<DBSeasonEventCheckin>& row = listDBSeasonEventCheckinSum[i];
        SeasonEventCheckinSumRewardItem& item = sumPrefab.Instantiate({.parent = &*sumRewardHolder});
        item.GetNode().SetName("CheckinSum_" + std::to_string(row->day));
        item.index = i;
        item.onClickReward = Bind(this, &SeasonEventCheckinPanel::OnClickClaimSumReward);
        item.SetReward(row);
        // Where its count of days falls on the bar.
        const float along = static_cast<float>(row->day) / static_cast<float>(max_sum_reward);
        UiRect& rect = UiRect::Of(item.GetNode());
        // The holder's layout would otherwise place the item itself and override the anchors set
        // here.
        rect.SetIgnoresLayout(true);
        rect.SetAnchors({along, 1}, {along, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, 0});
        list_sum_reward.emplace_back(item);
    }
    ShowDays();
    m_Spawning = StartRoutine(SpawnCheckinItemCo());
    UpdateBar();
}

void SeasonEventCheckinPanel::ShowDays() {
    // Kept so that UpdateUI can tell when the day has moved on and the list must scroll again.
    current_day = Season().last_day_login;
    if (!dailyCheckinHolder) return;
    dailyCheckinHolder->SetCount(static_cast<int>(listDBSeasonEventCheckinDaily.size()));
    // Today in the second line, the line before it holding the days just missed.
    const auto today = std::ranges::find_if(listDBSeasonEventCheckinDaily,
                                            [this](const auto& row) { return row->day >= current_day; });
    // Going back by one line of kDayLanes cards puts today in the second line: for day 10 in a
    // list from day 1, index 9 gives 5, a card in the line above. Early days stop at 0. When today
    // lies past the last row, the search ends at the list's size, and the scroll goes to the last
    // cards.
    const int index = static_cast<int>(today - listDBSeasonEventCheckinDaily.begin());
    dailyCheckinHolder->ScrollTo(std::max(0, index - kDayLanes));
}

// Turns a cell into the card of the day at the index. The same cell comes back for other days as
// the list scrolls, so whatever depends on the day is set anew on each call.
void SeasonEventCheckinPanel::FillDay(Node& cell, int index) {
    const Ref<SeasonEventCheckinItem> item = cell.Get<SeasonEventCheckinItem>();
    if (!item || !event_config || index < 0 || index >= std::ssize(listDBSeasonEventCheckinDaily)) return;
    // A cell met for the first time is shrunk to nothing and queued to grow. One that is already
    // known keeps its size, or cards would pop up again on scrolling. Cards destroyed since are
    // dropped from the list on the way.
    if (std::ranges::find(list_daily_reward, item) == list_daily_reward.end()) {
        std::erase_if(list_daily_reward, [](const auto& made) { return !made; });
        list_daily_reward.push_back(item);
        cell.SetLocalScale({0, 0});
        m_ToGrow.emplace_back(cell);
    }
    const Shared<DBSeasonEventCheckin>& row = listDBSeasonEventCheckinDaily[index];
    cell.SetName("CheckinDay_" + std::to_string(row->day));
    // This is the row's place in the list, not its day; the click callbacks hand it back, and the
    // panel looks the row up by it.
    item->index = index;
    item->onClickClaim = Bind(this, &SeasonEventCheckinPanel::OnClickClaimCheckinReward);
    item->onClickRecheckin = Bind(this, &SeasonEventCheckinPanel::OnClickRecheckin);
    item->onClickRecheckinAd = Bind(this, &SeasonEventCheckinPanel::OnClickRecheckinAd);
    item->SetReward(event_config->_EventCode, row->day, row);
}

Routine SeasonEventCheckinPanel::SpawnCheckinItemCo() {
    for (;;) {
        if (m_ToGrow.empty()) {
            co_await NextFrame();
            continue;
        }
        const Ref<Node> cell = m_ToGrow.front();
        m_ToGrow.pop_front();
        if (!cell) continue;
        Tweens::Scale(*cell, 1, kGrowSeconds).InRealTime();
        co_await RealSeconds(kSpawnInterval);
    }
}

// Cards already taken off the queue are left out, as their own tweens bring them to full size.
void SeasonEventCheckinPanel::SpawnCheckinItem() {
    StopRoutine(m_Spawning);
    for (const Ref<Node>& cell : m_ToGrow)
        if (cell) cell->SetLocalScale({1, 1});
    m_ToGrow.clear();
}

// Bar and marker stop at the last reward while the label goes on counting: with 30 days claimed
// and a last reward at 28, the bar reads 28 of 28, the marker stands at the right end and the
// label says 30.
void SeasonEventCheckinPanel::UpdateBar() {
    const int claimed = ClaimedDays();
    const float along =
        std::clamp(static_cast<float>(claimed) / static_cast<float>(std::max(max_sum_reward, 1)), 0.0f, 1.0f);
    checkinProgress->SetValue(std::min(claimed, max_sum_reward), std::max(max_sum_reward, 1), "");
    if (objCurrentCheckinSum) {
        UiRect& marker = UiRect::Of(*objCurrentCheckinSum);
        marker.SetIgnoresLayout(true);
        marker.SetAnchors({along, 1}, {along, 1});
        marker.SetPivot({0.5f, 1});
        marker.SetAnchoredPosition({0, 0});
    }
    txtCurrentCheckinSum->SetText(std::to_string(claimed) + " " + DayWord());
}

void SeasonEventCheckinPanel::UpdateUI() {
    UpdateBar();
    for (const auto& item : list_sum_reward) item->UpdateUI();
    // A hub kept open across midnight scrolls to the new day.
    if (current_day != Season().last_day_login) ShowDays();
    // Cards that are switched off can wait, because FillDay draws a card afresh when the list
    // fills it again.
    for (const auto& item : list_daily_reward)
        if (item && item->IsActive()) item->UpdateUI();
}

void SeasonEventCheckinPanel::OnClickClaimCheckinReward(int index) {
    if (index < 0 || index >= std::ssize(listDBSeasonEventCheckinDaily)) return;
    Grant(listDBSeasonEventCheckinDaily[index], false, 0);
}

void SeasonEventCheckinPanel::OnClickRecheckin(int index) {
    if (index < 0 || index >= std::ssize(listDBSeasonEventCheckinDaily)) return;
    const int price = DBHelper::GetConfigInt("season_event_recheckin_price", 100);
    const auto gameData = DBHelper::GetGameData();
    // Offers the missing gems and ends the press: with 30 gems and a price of 100 the top-up is
    // for 70, and the day is not granted here.
    if (gameData->ruby < price) {
        TopUp::BuyRuby(static_cast<int>(price - gameData->ruby), false, {});
        return;
    }
    Grant(listDBSeasonEventCheckinDaily[index], false, price);
}

void SeasonEventCheckinPanel::OnClickRecheckinAd(int index) {
    if (index < 0 || index >= std::ssize(listDBSeasonEventCheckinDaily)) return;
    Grant(listDBSeasonEventCheckinDaily[index], true, 0);
}

// Pays one day for all three ways of claiming: today's comes with no advert and price 0, a made-up
// day with either an advert or a price. The row is taken by value, so it outlives the click that
// started the task, and the lambdas may refer to it across the waits.
Task<> SeasonEventCheckinPanel::Grant(Shared<DBSeasonEventCheckin> row, bool byAd, int price) {
    const auto claimed = [&row] { return std::ranges::count(Season().list_claimed_checkin_daily, row->day) > 0; };
    // Tested before the advert, so that nobody watches one for a day already paid. The redraw
    // corrects a card that still offered the day.
    if (claimed()) {
        UpdateUI();
        co_return;
    }
    if (byAd) {
        // An advert that does not earn its reward ends the claim with nothing marked or paid.
        if (!co_await TKAdUtils::ShowRewardedVideoAsync("recheckin_season_event")) co_return;
        // The hub closes as its season ends, but an advert may outlast it: the day would then be marked in the next
        // season's record, which would never pay that day.
        if (!event_config || !StillRunning(*event_config)) co_return;
    }
    // Asked again after the advert: a day pays once.
    if (claimed()) co_return;
    // A price of 0 skips the spending altogether, so free and advert claims leave no gem entry
    // under this reason.
    if (price > 0)
        DBHelper::DecreaseRuby(*DBHelper::GetGameData(), price, "season_event_recheckin",
                               {{"day", std::to_string(row->day)}});
    // The day is marked and logged once paid; the panel and the hub's coins are redrawn once it is saved.
    co_await ClaimTail::Claim({.location = "claim_season_event_checkin_daily_reward",
                               .customData = {{"day", std::to_string(row->day)}},
                               .bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row->rewards),
                               .granted =
                                   [&] {
                                       Season().ClaimCheckinDaily(row->day);
                                       LogTrackClaimCheckinReward(row->day);
                                   },
                               .refresh = Bind(this, &SeasonEventCheckinPanel::AfterClaim)});
}

void SeasonEventCheckinPanel::OnClickClaimSumReward(int index) {
    if (index < 0 || index >= std::ssize(listDBSeasonEventCheckinSum)) return;
    GrantSum(listDBSeasonEventCheckinSum[index]);
}

Task<> SeasonEventCheckinPanel::GrantSum(Shared<DBSeasonEventCheckin> row) {
    // A sum reward is known by its number of days, which is also what ClaimCheckinSum records, so
    // two rows with the same number would count as one reward.
    if (std::ranges::count(Season().list_claimed_checkin_sum, row->day) > 0) co_return;
    co_await ClaimTail::Claim({.location = "claim_season_event_checkin_sum_reward",
                               .customData = {{"day", std::to_string(row->day)}},
                               .bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row->rewards),
                               .granted =
                                   [&] {
                                       Season().ClaimCheckinSum(row->day);
                                       LogTrackClaimSumReward(row->day);
                                   },
                               .refresh = Bind(this, &SeasonEventCheckinPanel::AfterClaim)});
}

void SeasonEventCheckinPanel::AfterClaim() {
    UpdateUI();
    // The hub may have closed by the time the claim is saved, and then there are no coins or dots
    // to redraw.
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) {
        hub->UpdateCurrency(true);
        hub->UpdateNoti();
    }
}

void SeasonEventCheckinPanel::LogTrackClaimCheckinReward(int day) {
    TKGameLog::LogEvent("season_event_claim_checkin_daily", ClaimLog(day));
}

void SeasonEventCheckinPanel::LogTrackClaimSumReward(int day) {
    TKGameLog::LogEvent("season_event_claim_checkin_sum", ClaimLog(day));
}
