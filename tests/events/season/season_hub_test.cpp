/*
 * Plays a whole season through its hub: wheel, missions, check-in, exchange, the double token
 * offer and the home button's way in. The fixture fills the tables, reloads the season data, runs
 * the daily login check and opens the hub, and each test then moves the clock, the save or the
 * season record and presses the real handlers. Rewards are granted to the save, and CloseReveal
 * clears what a claim has put on screen before the next step. The clock decides which season is
 * current, so Season() is asked afresh instead of being kept across a change of date.
 */
#include "data/config/game_config_manager.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_shop.h"
#include "data/shop/shop_item.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/hub/season_event_quest_item.h"
#include "events/season/panels/season_event_checkin_panel.h"
#include "events/season/panels/season_event_exchange_panel.h"
#include "events/season/panels/season_event_spin_panel.h"
#include "events/season/popups/season_x2_token_offer.h"
#include "events/season/season_event_status.h"
#include "events/shared/popup_buy_x2_offer.h"
#include "foundation/log/game_log_listeners.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/widgets/fill_bar.h"
#include "platform/device.h"
#include "rewards/icons/item_reward.h"
#include "support/analytics_spy.h"
#include "support/free_rewards_test.h"
#include "support/screenshot.h"

namespace {

using EventTab = PopupSeasonEventSpin::EventTab;

// A wheel season "sun" of eight slots, each paying a known amount of gold, with a mission, check-in days and an
// exchange row.
class SeasonHubTest : public FreeRewardsTest<> {
protected:
    SeasonHubTest() {
        // Noon of June 3 is the third day of a season that starts on June 1, so day 3 is today's
        // check-in and days 1 and 2 are missed.
        GetClock().Set(DateTime(2025, 6, 3, 12, 0));
        AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","event_name":"Summer","event_activity":"spin1",
            "start_date":"2025-06-01 00:00:00","end_date":"2025-06-15 00:00:00","show_date":"2025-05-30 00:00:00"})");
        // Slot 2 alone has a draw rate, so each spin pays 100 × (2 + 1) = 300 gold, an amount no
        // other slot gives.
        for (int i = 0; i < 8; ++i)
            AddRows<DBSeasonEventItem>(fmt::format(R"({{"event_code":"sun","item_id":"s{}","category":"Spin",
                "item_data":[{{"item_type":"gold","amount":{}}}],"data":{{"spin_rate":{}}}}})",
                                                   i, 100 * (i + 1), i == 2 ? 1 : 0));
        AddRows<DBSeasonEventQuest>(R"({"event_code":"sun","questId":"m","variable":"KillEnemy","value":10,
            "rewards":[{"item_type":"gold","amount":7}]})");
        AddRows<DBSeasonEventCheckin>(R"([
            {"event_code":"sun","name_code":"d1","type":"Daily","day":1,"rewards":[{"item_type":"gold","amount":1}]},
            {"event_code":"sun","name_code":"d2","type":"Daily","day":2,"rewards":[{"item_type":"gold","amount":2}]},
            {"event_code":"sun","name_code":"d3","type":"Daily","day":3,"rewards":[{"item_type":"gold","amount":3}]},
            {"event_code":"sun","name_code":"s2","type":"Sum","day":2,"rewards":[{"item_type":"ruby","amount":9}]}])");
        AddRows<DBSeasonEventShopItem>(R"({"event_code":"sun","item_id":"x","price":30,"max_buy":1,
            "item_data":[{"item_type":"gold","amount":1000}]})");
        // The reload comes after the rows are in and before the login check and the hub, so that
        // both work on the season set up here.
        SeasonEventUtils::ReloadSeasonEventData();
        m_Save->gold = 0;
        m_Save->ruby = 0;
        EXPECT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
        Hub().Show();
        RunFrames(5);
    }

    static PopupSeasonEventSpin& Hub() { return PopupSeasonEventSpin::getInstance(); }
    static SeasonEventData& Season() { return *DBHelper::GetSeasonEventData(); }
};

TEST_F(SeasonHubTest, TheWheelStopsOnTheDrawnSlotAndAPressDuringTheTurnSkipsToIt) {
    // Eight slots are 45 degrees each, and -2070 is six full turns, -2160, plus 2 × 45 for slot 2.
    EXPECT_FLOAT_EQ(SeasonEventSpinPanel::RotationTarget(2, 8), -2070);
    ASSERT_TRUE(Hub().panelSpin1);
    SeasonEventSpinPanel& wheel = *Hub().panelSpin1;
    Season().season_event_token = 1;
    wheel.OnClickSpin();
    EXPECT_TRUE(wheel.isSpinning);
    EXPECT_EQ(m_Save->gold, 300) << "granted before the turn";
    EXPECT_EQ(Season().season_event_token, 0);
    // Closing the hub and changing the tab are both refused during the turn. The prize is already
    // in the save by then, but its reveal is still to come.
    Hub().Hide();
    Hub().OnClickTabMissions();
    EXPECT_TRUE(Hub().IsShowing()) << "the hub stays while the wheel turns";
    EXPECT_EQ(Hub().currentTab, EventTab::Spin);

    // The press that skips must neither pay nor draw again: the wheel jumps to the same target
    // angle and the gold stays at 300.
    wheel.OnClickSpin();
    EXPECT_FALSE(wheel.isSpinning) << "skipped";
    EXPECT_FLOAT_EQ(wheel.spinWheel->LocalRotation(), -2070);
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 300);

    // Out of tokens, the spin takes an advert; out of adverts too, the token shop opens.
    wheel.OnClickSpin();
    WatchAd();
    EXPECT_EQ(m_Save->gold, 600);
    // This turn is not skipped, so the wait lets the wheel come to rest before the reveal is
    // closed and the spin is pressed again.
    RunSeconds(5);
    CloseReveal();
    Season().season_event_spin_ad = 0;
    wheel.OnClickSpin();
    RunFrames(3);
    EXPECT_TRUE(IsShown("PopupSeasonEventSpinBuyToken"));
}

TEST_F(SeasonHubTest, AMissionPaysStepByStepAndTheTesterShortcutIsForTestersOnly) {
    Hub().OnClickTabMissions();
    ASSERT_EQ(Hub().listQuestItem.size(), 1u);
    SeasonEventQuestItem& mission = *Hub().listQuestItem[0];
    // 25 kills cover the goals of 10 and 20 but not 30. Each claim pays 7 gold and moves the goal
    // on by 10, so two claims give 14 and leave the mission open.
    Season().UpdateQuestPoint(SeasonEventQuestType::KillEnemy, 25);
    Hub().UpdateUIMissions();
    EXPECT_EQ(mission.next_goal, 10);
    mission.ClickClaim();
    CloseReveal();
    EXPECT_EQ(mission.next_goal, 20);
    mission.ClickClaim();
    CloseReveal();
    EXPECT_EQ(mission.next_goal, 30);
    EXPECT_FALSE(mission.is_complete);
    EXPECT_EQ(m_Save->gold, 14);

    EXPECT_FALSE(IsShown("BtnTestToken"));
    Hub().TestAddEvenToken();
    EXPECT_EQ(Season().season_event_token, 0) << "not a tester";
}

TEST_F(SeasonHubTest, ACheckInPaysItsDayOnceAndAMissedDayIsMadeUpByAnAdvert) {
    Hub().OnClickTabCheckin();
    RunSeconds(1);
    SeasonEventCheckinPanel& checkin = *Hub().panelCheckin;
    ASSERT_EQ(checkin.list_daily_reward.size(), 3u);
    // The list counts from 0, so index 2 is day 3. The second press comes before the reveal is
    // closed, as a double tap would.
    checkin.list_daily_reward[2]->OnClickClaim();
    checkin.list_daily_reward[2]->OnClickClaim();
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 3) << "today is day 3, paid once";
    EXPECT_TRUE(checkin.list_daily_reward[0]->m_RecheckPanel->IsActiveSelf());
    // The make-up pays the missed day's own reward, 3 + 2 = 5 gold. It also counts as a claimed
    // day, which brings the total to the two that the sum reward asks for.
    checkin.list_daily_reward[1]->OnClickDoRecheckin();
    WatchAd();
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 5);
    checkin.list_sum_reward[0]->OnClickReward();
    CloseReveal();
    EXPECT_EQ(m_Save->ruby, 9) << "two days claimed unlock the reward for two";
}

// A claim's log is written once its reward is paid, so that what it reports is what the player holds.
TEST_F(SeasonHubTest, ACheckInIsMarkedAndLoggedOnlyOnceItsRewardIsPaid) {
    std::vector<std::tuple<std::string, int64_t, size_t>> logged;
    // The totals are taken inside the listener, at the moment of the log. Reading them after the
    // claim would not show whether the pay and the mark came before the log or after it.
    Services::Get<GameLogListeners>().onEvent = [&](std::string_view name, const EventParams&) {
        if (name.starts_with("season_event_claim_checkin"))
            logged.emplace_back(name, m_Save->gold + m_Save->ruby, Season().list_claimed_checkin_daily.size());
    };
    // A scope guard: its deleter resets the listeners when the test ends, also after a failed
    // assert. It is declared after logged and so runs first, before the list that the listener
    // refers to is gone.
    const std::unique_ptr<GameLogListeners, void (*)(GameLogListeners*)> restore(
        &Services::Get<GameLogListeners>(), [](GameLogListeners* listeners) { *listeners = {}; });
    Hub().OnClickTabCheckin();
    RunSeconds(1);
    SeasonEventCheckinPanel& checkin = *Hub().panelCheckin;
    checkin.list_daily_reward[2]->OnClickClaim();
    CloseReveal();
    checkin.list_daily_reward[1]->OnClickDoRecheckin();
    WatchAd();
    CloseReveal();
    checkin.list_sum_reward[0]->OnClickReward();
    CloseReveal();
    using Log = std::tuple<std::string, int64_t, size_t>;
    // Each entry holds the name, gold plus rubies, and the count of claimed days. Day 3 gives 3,
    // day 2 makes it 5, and the 9 rubies of the sum reward make it 14 without adding a day.
    EXPECT_EQ(logged, (std::vector<Log>{{"season_event_claim_checkin_daily", 3, 1},
                                        {"season_event_claim_checkin_daily", 5, 2},
                                        {"season_event_claim_checkin_sum", 14, 2}}));
}

// The days come in one after another; a missed day shows what it pays beside its make-up button; the reward for days
// claimed glows while it waits for its claim.
TEST_F(SeasonHubTest, TheCheckInDealsItsDaysKeepsAMissedRewardInSightAndLightsAClaimableSum) {
    Hub().OnClickTabCheckin();
    // Waits only until the cards exist. A fixed wait could let the cards grow to full size, and
    // the order in which they come in could no longer be seen.
    ASSERT_TRUE(RunUntil([] { return Hub().panelCheckin && !Hub().panelCheckin->list_daily_reward.empty(); }));
    SeasonEventCheckinPanel& checkin = *Hub().panelCheckin;
    ASSERT_EQ(checkin.list_daily_reward.size(), 3u);
    const auto scale = [&checkin](int day) { return checkin.list_daily_reward[day - 1]->GetNode().LocalScale().x; };
    EXPECT_LT(scale(3), scale(1)) << "one after another";
    // Leaves the tab in the middle of the cards' entrance. Half a second away must not finish it,
    // while half a second after the return does.
    Hub().OnClickTabMissions();
    RunSeconds(0.5f);
    EXPECT_LT(scale(3), 1) << "nothing grows while the tab is away";
    Hub().OnClickTabCheckin();
    RunSeconds(0.5f);
    EXPECT_EQ(scale(3), 1) << "and the rest at the next showing";

    const SeasonEventCheckinItem& missed = *checkin.list_daily_reward[0];
    ASSERT_TRUE(missed.m_RecheckAds->IsActive());
    EXPECT_EQ(missed.txtDay->Text(), "Day 1");
    // The overlap is measured in screen space, because the button and the reward picture are
    // different nodes with places of their own.
    EXPECT_FALSE(Ui::ScreenRect(*missed.m_RecheckAds).Overlaps(Ui::ScreenRect(missed.itemReward->GetNode())));

    const SeasonEventCheckinSumRewardItem& sum = *checkin.list_sum_reward.at(0);
    EXPECT_TRUE(sum.m_AnimNoti->IsCurrent(0, "idle"));
    EXPECT_EQ(sum.txtDay->Text(), "2 Day") << "the count and the common word for a day";
    checkin.list_daily_reward[2]->OnClickClaim();
    CloseReveal();
    checkin.list_daily_reward[1]->OnClickDoRecheckin();
    WatchAd();
    CloseReveal();
    EXPECT_TRUE(sum.m_AnimNoti->IsCurrent(0, "noti")) << "two days claimed";
    EXPECT_EQ(checkin.txtCurrentCheckinSum->Text(), "2 Day");
    // The bar has a text of its own; it must stay empty, or the count would be shown twice.
    EXPECT_EQ(checkin.checkinProgress->displayText->Text(), "") << "the count is the marker's alone";
    EXPECT_FALSE(sum.itemReward->checkIcon->IsActive());
    checkin.list_sum_reward[0]->OnClickReward();
    CloseReveal();
    EXPECT_TRUE(sum.m_AnimNoti->IsCurrent(0, "idle")) << "claimed";
    EXPECT_TRUE(sum.itemReward->checkIcon->IsActive()) << "its picture carries the tick of a reward taken";
}

// A claim pays by the panel's rows and the days saved, also while the game waits for the server's time.
TEST_F(SeasonHubTest, TheDaysPayWhileTheServersTimeIsAwaited) {
    Hub().OnClickTabCheckin();
    RunSeconds(1);
    SeasonEventCheckinPanel& checkin = *Hub().panelCheckin;
    // The replaced request fails at once, so the reload below leaves the time unsynced. The former
    // request is kept in real, which outlives the guard that puts it back and trusts the device
    // clock again.
    const MyTimeManager::ServerRequest real =
        MyTimeManager::SetServerRequest([](Action<bool, const std::string&> answer) { answer(false, ""); });
    const std::unique_ptr<const MyTimeManager::ServerRequest, void (*)(const MyTimeManager::ServerRequest*)> restore(
        &real, [](const MyTimeManager::ServerRequest* request) {
            MyTimeManager::SetServerRequest(*request);
            MyTimeManager::TrustDeviceClock();
        });
    MyTimeManager::ReloadServerTime();
    ASSERT_FALSE(MyTimeManager::IsSynced());
    bool& byAd = GameConfigManager::getInstance().CF_SEASON_EVENT_RECHECKIN_AD;
    // The flag lives in a singleton that outlasts the test, so a guard sets it to true again on
    // leaving.
    const std::unique_ptr<bool, void (*)(bool*)> adsBack(&byAd, [](bool* flag) { *flag = true; });
    byAd = false;
    m_Save->ruby = 100;
    checkin.list_daily_reward[2]->OnClickClaim();
    CloseReveal();
    checkin.list_daily_reward[1]->OnClickDoRecheckin();
    CloseReveal();
    checkin.list_sum_reward[0]->OnClickReward();
    CloseReveal();
    // Day 3 and day 2 give 3 + 2 = 5 gold. The make-up takes all 100 rubies, so the 9 left are
    // those of the sum reward.
    EXPECT_EQ(std::tuple(m_Save->gold, m_Save->ruby), std::tuple(int64_t{5}, int64_t{9}));
}

// The hub closes as its season ends, but an advert may outlast it: what it would make up then is paid to no one, and
// the next season's record stays clean.
TEST_F(SeasonHubTest, AnAdvertThatOutlastsItsSeasonMakesUpNothing) {
    AddRows<DBSeasonEventConfig>(R"({"event_code":"moon","event_name":"Autumn","event_activity":"spin1",
        "start_date":"2025-06-15 00:00:00","end_date":"2025-06-30 00:00:00","show_date":"2025-06-14 00:00:00"})");
    Hub().OnClickTabCheckin();
    RunSeconds(1);
    Hub().panelCheckin->list_daily_reward[1]->OnClickDoRecheckin();
    // The date may change only once the advert is on screen: the make-up has to be asked for in
    // one season and answered in the next.
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCloseAd"); }));
    GetClock().Set(DateTime(2025, 6, 15, 0, 0, 30));
    WatchAd();
    RunSeconds(1);
    EXPECT_EQ(m_Save->gold, 0);
    EXPECT_FALSE(IsShown("BtnOk"));
    // Season() now gives the new season's record, so a claim written by the late answer would show
    // in its list of days.
    EXPECT_EQ(Season().event_code, "moon");
    EXPECT_TRUE(Season().list_claimed_checkin_daily.empty());
}

// Where adverts make up no days, a missed day costs gems: too few open the top-up and take nothing.
TEST_F(SeasonHubTest, WithoutAdvertsAMissedDayIsMadeUpForGems) {
    bool& byAd = GameConfigManager::getInstance().CF_SEASON_EVENT_RECHECKIN_AD;
    const std::unique_ptr<bool, void (*)(bool*)> restore(&byAd, [](bool* flag) { *flag = true; });
    // Set before the tab opens, so that the cards are built with the gem price in place of the
    // advert button.
    byAd = false;
    Hub().OnClickTabCheckin();
    RunSeconds(1);
    SeasonEventCheckinItem& missed = *Hub().panelCheckin->list_daily_reward.at(1);
    missed.UpdateUI();
    ASSERT_TRUE(missed.m_RecheckRuby->IsActive());
    EXPECT_FALSE(missed.m_RecheckAds->IsActive());
    EXPECT_EQ(missed.txtRecheckinPrice->Text(), "100");
    Screenshot("season_checkin_gems");
    // One gem short of the price of 100 is the nearest refusal; exactly 100 must then be enough
    // and leave 0.
    m_Save->ruby = 99;
    missed.OnClickDoRecheckin();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupBuyRuby"));
    EXPECT_EQ(std::tuple(m_Save->ruby, m_Save->gold), std::tuple(int64_t{99}, int64_t{0}));
    // The top-up is closed and given time to go, so that the next press meets the card and not a
    // popup above it.
    Tap("PopupBuyRuby/BtnClose");
    RunSeconds(0.5f);
    m_Save->ruby = 100;
    missed.OnClickDoRecheckin();
    CloseReveal();
    EXPECT_EQ(std::tuple(m_Save->ruby, m_Save->gold), std::tuple(int64_t{0}, int64_t{2}));
    EXPECT_TRUE(missed.m_ClaimedPanel->IsActive());
}

// Every day of a long season is in the list, yet only a screenful of cards is made. The list opens on today, also for
// a hub kept open over days at its next showing, and the rewards for so many days stand where their counts fall on
// the bar.
TEST_F(SeasonHubTest, ALongSeasonListsEveryDayOnAScreenfulOfCardsOpenOnToday) {
    // Days 4 to 400 join the fixture's three. They are added before the check-in tab is first
    // opened, and each pays as much gold as its number, so the pay names the day.
    for (int day = 4; day <= 400; ++day)
        AddRows<DBSeasonEventCheckin>(fmt::format(R"({{"event_code":"sun","name_code":"d{0}","type":"Daily",
            "day":{0},"rewards":[{{"item_type":"gold","amount":{0}}}]}})",
                                                  day));
    AddRows<DBSeasonEventCheckin>(R"({"event_code":"sun","name_code":"s20","type":"Sum","day":20,
        "rewards":[{"item_type":"ruby","amount":1}]})");
    // With fewer cards than days, a card's index no longer tells its day. The lambda looks for the
    // active card marked as today's, and it is asked again after each change instead of keeping a
    // card.
    const auto todays = [] {
        for (const auto& card : Hub().panelCheckin->list_daily_reward)
            if (card && card->IsActive() && card->is_checkin) return card;
        return Ref<SeasonEventCheckinItem>();
    };
    Hub().OnClickTabCheckin();
    RunSeconds(1);
    SeasonEventCheckinPanel& checkin = *Hub().panelCheckin;
    EXPECT_EQ(checkin.dailyCheckinHolder->Count(), 400);
    EXPECT_LT(checkin.list_daily_reward.size(), 40u);
    ASSERT_TRUE(todays());
    EXPECT_EQ(todays()->day, 3);
    EXPECT_TRUE(todays()->m_Hightlight->IsActiveSelf());
    ASSERT_EQ(checkin.list_sum_reward.size(), 2u);
    // The last sum reward sets the length of the bar: 2 of 20 days stand at 0.1 and 20 of 20 at 1.
    // The 400 listed days play no part in it.
    EXPECT_FLOAT_EQ(UiRect::Of(checkin.list_sum_reward[0]->GetNode()).AnchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(UiRect::Of(checkin.list_sum_reward[1]->GetNode()).AnchorMin().x, 1);

    Hub().OnClickTabMissions();
    GetClock().Set(DateTime(2025, 6, 12, 12, 0));
    // The login check moves the record on to the new day before the tab is shown again; by June 12
    // the list must have scrolled to day 12.
    ASSERT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
    Hub().OnClickTabCheckin();
    RunSeconds(1);
    ASSERT_TRUE(todays());
    EXPECT_EQ(todays()->day, 12);
    EXPECT_TRUE(Ui::TapPoint(todays()->GetNode())) << "in view";
    todays()->OnClickClaim();
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 12);
}

TEST_F(SeasonHubTest, AnExchangeSpendsCoinsUpToItsLimit) {
    Hub().OnClickTabExchange();
    RunFrames(3);
    SeasonEventExchangeItem& item = *Hub().panelExchange->m_ListItems.at(0);
    // 60 coins pay for two exchanges at 30. After the first, the 30 left would cover another, so
    // only the limit of one can stop the second press.
    Season().season_event_coin = 60;
    item.UpdateUI();
    item.OnClickExchange();
    CloseReveal();
    EXPECT_EQ(std::tuple(m_Save->gold, Season().season_event_coin, DBHelper::GetSeasonEventExchangeCount("x")),
              std::tuple(1000, 30, 1));
    item.OnClickExchange();
    RunFrames(3);
    EXPECT_EQ(Season().season_event_coin, 30) << "the row is used up";
    EXPECT_FALSE(item.GetNode().IsActiveSelf());
}

TEST_F(SeasonHubTest, TheHubClosesWhenTheSeasonEnds) {
    // Nobody presses anything here: the hub must notice by itself, within the two seconds run,
    // that the end date has passed.
    GetClock().Set(DateTime(2025, 6, 15, 0, 0, 1));
    RunSeconds(2);
    EXPECT_FALSE(Hub().IsShowing());
}

}  // namespace

namespace {

class SeasonX2OfferTest : public SeasonHubTest {};

TEST_F(SeasonX2OfferTest, TheDoubleTokenOfferComesUpEverySoManyBattlesUntilItIsOwned) {
    // With a step of 3 the offer comes at 3 battles, but not at 4 nor at 0, although 0 is
    // divisible by 3 as well. A step of -1 shows it after 1 and after 5 battles, and a step of 0
    // keeps it away.
    const std::tuple<const char*, int, bool> cases[] = {{"3", 3, true},  {"3", 4, false}, {"3", 0, false},
                                                        {"-1", 1, true}, {"-1", 5, true}, {"0", 3, false}};
    for (const auto& [step, battles, shown] : cases) {
        SetConfig("step_show_x2_season_event_token", step);
        Season().total_play_battle = battles;
        // The result is true here even in the cases where no popup appears, so it cannot be taken
        // as a sign that the offer is on screen. Only an owned offer gives false further down.
        EXPECT_TRUE(SeasonX2TokenOffer::CheckShouldShow({}));
        RunFrames(3);
        EXPECT_EQ(IsShown("PopupBuyX2Offer"), shown) << step << " " << battles;
        PopupBuyX2Offer::getInstance().Hide();
        RunFrames(3);
    }
    Season().buy_x2_token_battle = 1;
    // Three battles at a step of 3 would bring the offer up, so what holds it back is the
    // ownership set above.
    Season().total_play_battle = 3;
    SetConfig("step_show_x2_season_event_token", "3");
    EXPECT_FALSE(SeasonX2TokenOffer::CheckShouldShow({}));
    SeasonX2TokenOffer::Show("test", {});
    RunFrames(3);
    EXPECT_FALSE(IsShown("PopupBuyX2Offer")) << "an owned offer closes at once";
}

// Left open over the season's end, the offer sells nothing more: its tokens would be doubled in no battle. A sale is
// logged as the shop's purchase, not an offer's.
TEST_F(SeasonX2OfferTest, TheDoubleTokenOfferSellsOnlyWhileTheSeasonRuns) {
    AnalyticsSpy spy;
    AddRows<DBShopItem>(R"({"name_code":"X2SeasonEventToken","category":"SeasonEventX2",
        "data":{"price_unit":"usd","price":2.99,"max_buy":1}})");
    // The refused case has to come first: a sale marks the offer as owned, and an owned offer
    // closes at once. The clock therefore goes back from just after the season's end to an hour
    // before it.
    const std::tuple<DateTime, bool> cases[] = {{DateTime(2025, 6, 15, 0, 0, 1), false},
                                                {DateTime(2025, 6, 14, 23, 0), true}};
    for (const auto& [now, sold] : cases) {
        bool bought = false;
        SeasonX2TokenOffer::Show("test", [&bought](bool) { bought = true; });
        RunFrames(3);
        ASSERT_TRUE(IsShown("PopupBuyX2Offer"));
        // The clock moves only after the offer is open, so it is the press on buy that has to
        // check the date. When refused, the callback is not called at all.
        GetClock().Set(now);
        PopupBuyX2Offer::getInstance().OnClickBuy();
        RunSeconds(1);
        EXPECT_EQ(std::tuple(bought, Season().buy_x2_token_battle), std::tuple(sold, sold ? 1 : 0)) << sold;
        EXPECT_FALSE(IsShown("PopupBuyX2Offer"));
    }
    // The spy has listened through both rounds, so a single entry shows that the refused purchase
    // logged nothing. The size is asserted first, since the next line reads the entry.
    ASSERT_EQ(spy.Events("S4").size(), 1u);
    EXPECT_EQ(spy.Events("S4")[0].at("offer_id"), "X2SeasonEventToken");
    EXPECT_EQ(spy.Events("S2").size(), 1u);
    EXPECT_TRUE(spy.Events("O2").empty());
}

}  // namespace

namespace {

// At first both seasons are in the table and the one that is running wins. An hour into June 16
// the first is over, and the hub, opened again, must take the new configuration and the only tab
// that it offers.
TEST_F(SeasonHubTest, TheNextSeasonTakesOverWhenOneEndsAndTheButtonOpensItsOwnHub) {
    AddRows<DBSeasonEventConfig>(
        R"({"id":2,"event_code":"moon","event_name":"Lantern","start_date":"2025-06-16 00:00:00",
        "end_date":"2025-07-15 00:00:00","show_date":"2025-06-10 00:00:00","data":{"mini_games":"Lottery"}})");
    EXPECT_EQ(SeasonEventUtils::GetSeasonEventConfigModel()->_EventCode, "sun");
    GetClock().Set(DateTime(2025, 6, 16, 1, 0));
    EXPECT_EQ(SeasonEventUtils::GetSeasonEventConfigModel()->_EventCode, "moon");
    SeasonEventStatus::OpenHub();
    RunFrames(5);
    EXPECT_EQ(Hub().m_SeasonEventConfig->_EventCode, "moon");
    EXPECT_EQ(Hub().currentTab, EventTab::Lottery);
}

}  // namespace

namespace {

// The home button's way in: the message of a season to come, or of one gone, which pays its tokens back once.
TEST_F(SeasonHubTest, BeforeTheSeasonTheButtonSaysWhenItStartsAndAfterItPaysTheTokensBackOnce) {
    Hub().Hide();
    // May 31 lies between the show date and the start, when the button is there but the season is
    // not yet open.
    GetClock().Set(DateTime(2025, 5, 31, 12, 0));
    SeasonEventStatus::OnclickSeasonEventBtn();
    RunFrames(3);
    EXPECT_NE(TextOf("PopupMessage").find("The Summer Festival Event will start at 2025-06-01."), std::string::npos)
        << TextOf("PopupMessage");
    RunSeconds(1);
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(1);

    // The stars are set as well, because the payout clears the rest of the season's progress
    // together with the tokens.
    Season().season_event_token = 3;
    Season().easy_3_stars = 2;
    GetClock().Set(DateTime(2025, 6, 16, 12, 0));
    SeasonEventStatus::OnclickSeasonEventBtn();
    RunFrames(3);
    EXPECT_NE(TextOf("PopupMessage").find("More events are coming in the future!"), std::string::npos);
    EXPECT_FALSE(Hub().IsShowing());
    // The restart proves that the gold and the cleared tokens were both saved: 3 × 1000 = 3000.
    // Had only the gold been kept, the press below would pay a second time.
    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetGameData()->gold, 3000) << "1000 gold a token, saved with the cleared tokens";
    EXPECT_EQ(Season().season_event_token, 0);
    EXPECT_EQ(Season().easy_3_stars, 0);
    SeasonEventStatus::OnclickSeasonEventBtn();
    RunFrames(3);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 3000);
}

TEST_F(SeasonHubTest, TheBattlesWayInOpensTheBattleTabOnlyForASeasonWithABattle) {
    // Starts from a known tab, so that a wrong jump to the battle tab would show.
    Hub().OnClickTabMissions();
    SeasonEventStatus::ToSeasonEventBattle();
    RunFrames(3);
    EXPECT_NE(Hub().currentTab, EventTab::Battle) << "this season has no battle";

    AddRows<DBSeasonEventConfig>(
        R"({"id":2,"event_code":"war","event_name":"Summer","start_date":"2025-06-15 00:00:00",
        "end_date":"2025-07-15 00:00:00","show_date":"2025-06-10 00:00:00","data":{"mini_games":"LuckyWheel,Battle"}})");
    // The first season ended on June 15, so the one with a battle among its games is now current,
    // and the same call has to open the hub on that tab.
    GetClock().Set(DateTime(2025, 6, 16, 1, 0));
    SeasonEventStatus::ToSeasonEventBattle();
    RunFrames(5);
    EXPECT_EQ(Hub().m_SeasonEventConfig->_EventCode, "war");
    EXPECT_EQ(Hub().currentTab, EventTab::Battle);
}

TEST_F(SeasonHubTest, OfflineTheButtonSaysSoAndOpensNothing) {
    Hub().Hide();
    // Gives the hub time to close fully, so that a hub found open at the end could only come from
    // the button. The season is running, and the lost connection alone keeps it shut.
    RunFrames(30);
    Services::Get<Device>().m_IsOnline = false;
    SeasonEventStatus::OnclickSeasonEventBtn();
    RunFrames(3);
    EXPECT_TRUE(IsShown("PopupMessage"));
    EXPECT_FALSE(Hub().IsShowing());
}

}  // namespace
