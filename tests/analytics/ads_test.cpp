/*
 * Drives the ad code against a scripted AdService and checks three things: the answers callers
 * get, the events logged and the counters saved. AdsTest starts the ads and waits for a rewarded
 * ad before a test body runs; tests then change the script, the presenter, the device, the config
 * or the clock, make a request and let time run. Two tables of cases cover the outcomes of a
 * rewarded request and the rules that hold interstitials back. AdStartTest leaves the ads
 * unstarted, so its tests can prepare things before calling InitAds.
 */
#include <thread>

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/ad_placeholder_card.h"
#include "analytics/ads/ad_units.h"
#include "analytics/ads/my_max_sdk_manager.h"
#include "analytics/ads/tk_ad_utils.h"
#include "analytics/tracking/game_time.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/notification_key.h"
#include "foundation/log/game_log_listeners.h"
#include "foundation/util/time_utils.h"
#include "platform/ad_service.h"
#include "platform/device.h"
#include "support/data_test.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

// The game's ads against the stand-in service, with the placeholder card on screen.
class AdsTest : public WithUi<DataTest> {
public:
    using DataTest::RunSeconds;
    using WithUi::Tap;

    // The game start is put ten minutes back so that the start delays for interstitials and
    // banners are over. The listener is attached before InitAds, and the events of start-up are
    // cleared once a rewarded ad is ready, so a test sees only what it causes itself. The check is
    // an EXPECT because ASSERT cannot be used in a constructor.
    AdsTest() {
        GameTime::start_game_time() = WallClock::UtcNow() - TimeSpan::FromMinutes(10);
        Services::Get<GameLogListeners>().onEvent = [this](std::string_view name, const EventParams&) {
            m_Events.emplace_back(name);
        };
        AdMediationMgr::InitAds();
        EXPECT_TRUE(RunUntil([] { return Service().IsReady(AdFormat::Rewarded, Manager().adRewardId); }));
        m_Events.clear();
    }
    // The game's listeners reach into this fixture.
    ~AdsTest() override { EndWorld(); }

    static AdService& Service() { return Services::Get<AdService>(); }
    static MyMaxSDKManager& Manager() { return MyMaxSDKManager::getInstance(); }
    static Device& Phone() { return Services::Get<Device>(); }

    // Every answer the request gets.
    std::shared_ptr<std::vector<bool>> AskRewarded(const std::string& button = "test_button") {
        // The callback shares ownership of the list, since it may run long after this helper has
        // returned. A list rather than a single bool lets a test notice a missing answer or a
        // second one.
        auto answers = std::make_shared<std::vector<bool>>();
        TKAdUtils::ShowRewardedVideo(button, [answers](bool rewarded) { answers->push_back(rewarded); });
        return answers;
    }
    std::shared_ptr<std::vector<bool>> AskInterstitial(const std::string& place = "game_win") {
        auto answers = std::make_shared<std::vector<bool>>();
        TKAdUtils::ShowInterstitial(place, [answers](bool shown) { answers->push_back(shown); });
        return answers;
    }

    // Lets the ads run out and any retry end.
    void Settle() { RunSeconds(12); }

    size_t Count(const std::string& event) const { return std::ranges::count(m_Events, event); }

    // The order of these members matters: m_Progress refers into m_Save, so the save must be
    // created first. All three exist before the constructor body runs, so the player is there when
    // the ads start and m_Events is ready for the listener.
    Shared<DBGameData> m_Save = CreatePlayer();
    DBUserProperty& m_Progress = *m_Save->data;
    std::vector<std::string> m_Events;
};

// The step in "before" runs ahead of the request; "during" runs right after it, while an ad or a
// retry may still be pending. Either can be left empty.
struct RewardedCase {
    std::string name;
    std::function<void(AdsTest&)> before;
    std::function<void(AdsTest&)> during;
    std::vector<bool> answers;
    std::vector<std::string> events;  // the ad events, in order
};

// The parameter interface is added separately because AdsTest is already a test fixture;
// TestWithParam would bring in a second one.
class RewardedOutcomes : public AdsTest, public testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOutcomes, EachRequestGetsExactlyOneAnswer) {
    const RewardedCase& test = GetParam();
    CallIfSet(test.before, *this);
    const auto answers = AskRewarded();
    CallIfSet(test.during, *this);
    Settle();
    // Compares length as well as content, so both a lost answer and a repeated one fail.
    EXPECT_THAT(*answers, ElementsAreArray(test.answers));
    std::vector<std::string> adEvents;
    for (const std::string& event : m_Events) {
        // The match is case-sensitive: "Ad1" and "AdA" are kept, while "ad_impression" is dropped.
        // Other events can therefore be added to the game without breaking the table.
        if (event.starts_with("Ad") || event == "Rd" || event == "ad_can_show") adEvents.push_back(event);
    }
    EXPECT_THAT(adEvents, ElementsAreArray(test.events));
    EXPECT_FALSE(TKAdUtils::CheckIntersAd()) << "the ad is over";
    EXPECT_FALSE(AdPlaceholderCard::getInstance().IsShowing());
}

// Leaves the service with no rewarded ad and no way to get one. Fill is switched off first, so
// that a load started once the ready ad is spent brings nothing. The temporary presenter finishes
// at once, and the ad is shown through the service directly, so no caller of TKAdUtils gets an
// answer for it. The placeholder card is put back at the end for the test itself.
void NoFill(AdsTest&) {
    Services::Get<AdService>().m_Script.fill = false;
    // Spend the ad that is ready.
    Services::Get<AdService>().m_Presenter = [](AdFormat, const std::string&, Action<bool> done) { done(true); };
    Services::Get<AdService>().Show(AdFormat::Rewarded, MyMaxSDKManager::getInstance().adRewardId, "spent");
    AdPlaceholderCard::PresentServiceAds();
}

// The events show how far a request got. Low memory ends it before the first event; being offline
// ends it after "Ad1" with no "Rd", so nothing is retried; no fill while online goes through "Rd"
// to "Ad3". A case's name becomes part of the test's name, so it must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedOutcomes,
    testing::Values(
        RewardedCase{"WatchedToTheEnd", {}, {}, {true}, {"Ad1", "ad_can_show", "AdA"}},
        RewardedCase{"ClosedEarly",
                     {},
                     [](AdsTest& t) { t.RunSeconds(1), t.Tap("BtnCloseAd"); },
                     {false},
                     {"Ad1", "ad_can_show", "Ad4"}},
        // The remote "retry_ad_time" is 1 unless configured.
        RewardedCase{"NoFillAfterTheRetries", NoFill, {}, {false}, {"Ad1", "Rd", "Ad3"}},
        RewardedCase{"ALoadErrorAfterTheRetries",
                     [](AdsTest& t) {
                         // NoFill has to come first, because it changes the script that the next
                         // line replaces as a whole.
                         NoFill(t);
                         t.Service().m_Script = {.loadError = true};
                     },
                     {},
                     {false},
                     {"Ad1", "Rd", "Ad3"}},
        RewardedCase{
            "NoFillOffline", [](AdsTest& t) { NoFill(t), t.Phone().m_IsOnline = false; }, {}, {false}, {"Ad1"}},
        RewardedCase{"LowMemory", [](AdsTest& t) { t.Phone().m_FreeMemoryMb = 200; }, {}, {false}, {}},
        RewardedCase{"ALateFillIsShownOnARetry",
                     [](AdsTest& t) {
                         // The ready ad must be spent before the new script is set. That script
                         // replaces the whole struct, so fill returns to its default and a load
                         // succeeds after one second, in time for a retry.
                         NoFill(t);
                         t.Service().m_Script = {.loadSeconds = 1};
                     },
                     {},
                     {true},
                     {"Ad1", "Rd", "ad_can_show", "AdA"}},
        RewardedCase{"ADisplayFailure",
                     [](AdsTest& t) { t.Service().m_Presenter = {}; },
                     {},
                     {false},
                     {"Ad1", "ad_can_show", "Ad4"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsTest, AWatchedAdPaysAndCountsItsRevenueForItsDay) {
    // Day 4 is the first day outside the three-day total, so the revenue must appear in the D7 and
    // lifetime totals while D3 stays 0.
    m_Progress.login_day_count = 4;
    // Taken before the request, because the check below is for a rise of one, not for a fixed
    // count.
    const int watchedToday = m_Save->data->GetAdRewards()->ad_watched_today;
    const auto answers = AskRewarded();
    Screenshot("ad_placeholder_card");
    EXPECT_TRUE(IsShown("BtnCloseAd"));
    EXPECT_THAT(*answers, IsEmpty()) << "not before the ad has run";
    RunSeconds(1.5f);
    Screenshot("ad_placeholder_card_running");
    Settle();
    EXPECT_THAT(*answers, ElementsAre(true));
    EXPECT_EQ(m_Progress.ad_watched, 1);
    EXPECT_EQ(m_Save->data->GetAdRewards()->ad_watched_today, watchedToday + 1);
    EXPECT_GT(m_Progress.rev_ad_video_all, 0);
    EXPECT_EQ(m_Progress.rev_ad_video_D7, m_Progress.rev_ad_video_all);
    EXPECT_EQ(m_Progress.rev_ad_video_D3, 0);
    EXPECT_THAT(m_Events, Contains("ad_impression"));
}

// The totals build up from case to case, so the order matters and each row holds running sums.
// Each payment is 1: day 3 adds to D3 only, day 4 adds to D7 only, and day 8 adds to neither,
// which leaves both at 1 and the lifetime total at 3. D7 therefore covers days 4 to 7, without the
// first three.
TEST_F(AdsTest, RevenueCountsTowardsTheFirstThreeDaysTheFirstWeekAndTheWholeLife) {
    struct Case {
        int day;
        float days1To3, days4To7;
    };
    for (const Case& c : {Case{3, 1, 0}, Case{4, 1, 1}, Case{8, 1, 1}}) {
        m_Progress.login_day_count = c.day;
        // Calling the handler directly gives exact amounts, with no ad or service price involved.
        MyMaxSDKManager::OnAdRevenuePaidEvent(AdFormat::Interstitial, {.revenue = 1});
        EXPECT_EQ(m_Progress.rev_ad_inter_D3, c.days1To3) << "day " << c.day;
        EXPECT_EQ(m_Progress.rev_ad_inter_D7, c.days4To7) << "day " << c.day;
    }
    EXPECT_EQ(m_Progress.rev_ad_inter_all, 3);
    MyMaxSDKManager::OnAdRevenuePaidEvent(AdFormat::Banner, {.revenue = 0.5});
    // A half is exact in a float, so plain equality works here.
    EXPECT_EQ(m_Progress.rev_ad_banner_all, 0.5f);
    EXPECT_EQ(Count("MAX_BannerAdRevenuePaid"), 1u);
}

TEST_F(AdsTest, AnOwnerOfRemoveAdsIsRewardedAtOnceWithoutAnAd) {
    TKAdUtils::SetRemoveAds(1);
    const auto answers = AskRewarded();
    // Checked before any time runs, so the answer has to come within the request itself. The same
    // check after Settle catches a late second answer.
    EXPECT_THAT(*answers, ElementsAre(true));
    EXPECT_FALSE(AdPlaceholderCard::getInstance().IsShowing());
    Settle();
    EXPECT_THAT(*answers, ElementsAre(true));
    EXPECT_EQ(m_Progress.ad_watched, 0) << "no ad counted";
    // The daily count rises although no ad ran, while ad_watched, checked above, stays at 0. The
    // two counters follow different rules.
    EXPECT_EQ(m_Save->data->GetAdRewards()->ad_watched_today, 1);
    EXPECT_THAT(m_Events, ElementsAre("challenge7_add_score")) << "the seven-day challenge still counts the ad";
}

TEST_F(AdsTest, ASecondRequestWhileAnAdIsOnScreenLeavesTheFirstItsReward) {
    const auto first = AskRewarded("first");
    // Half a second leaves the first ad still running when the second request arrives.
    RunSeconds(0.5f);
    const auto second = AskRewarded("second");
    Settle();
    EXPECT_THAT(*first, ElementsAre(true));
    EXPECT_THAT(*second, ElementsAre(false));
}

// Memory drops half a second into the wait for the retry. One "Rd" proves that a retry had begun,
// and the absence of "Ad3" proves that the request ended because of the memory and not by running
// out of retries, as it does in the NoFillAfterTheRetries case.
TEST_F(AdsTest, LowMemoryDuringTheRetriesEndsThemWithOneAnswer) {
    NoFill(*this);
    const auto answers = AskRewarded();
    RunSeconds(0.5f);
    Phone().m_FreeMemoryMb = 100;
    Settle();
    EXPECT_THAT(*answers, ElementsAre(false));
    EXPECT_EQ(Count("Rd"), 1u);
    EXPECT_EQ(Count("Ad3"), 0u);
}

TEST_F(AdsTest, TheServiceIsHeardOnTheMainThreadOnly) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> heard;
    Node& listener = Node::Create("listener");
    MessageBus::AddReceiver(listener, NotificationKey::OnRewardedVideoStateChange,
                            [&](const Message&) { heard.push_back(std::this_thread::get_id()); });
    // The fixture's own load may already have been heard, so ask the service for another.
    Service().Load(AdFormat::Rewarded, Manager().adRewardId);
    // The wait must be an ASSERT: Each matches an empty list, so without a message the check below
    // would pass having tested nothing.
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, testing::Each(main));
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowStillAnswersItsCaller) {
    SetConfig("inter_pace", "0");
    // The presenter throws instead of reporting a result. The exception must neither escape to the
    // test nor swallow the caller's answer.
    Service().m_Presenter = [](AdFormat, const std::string&, Action<bool>) {
        throw std::runtime_error("the service broke");
    };
    // Without a ready ad the answer could be false for that reason, and the throwing presenter
    // would never be reached.
    ASSERT_TRUE(RunUntil([] { return Service().IsReady(AdFormat::Interstitial, Manager().adInterId); }));
    const auto answers = AskInterstitial();
    Settle();
    EXPECT_THAT(*answers, ElementsAre(false));
    EXPECT_THAT(m_Events, Contains("inter_fail"));
}

TEST_F(AdsTest, AShownInterstitialAnswersTrueAndHoldsTheNextBack) {
    ASSERT_TRUE(RunUntil([] { return Service().IsReady(AdFormat::Interstitial, Manager().adInterId); }));
    const auto answers = AskInterstitial();
    RunSeconds(1);
    EXPECT_TRUE(AdPlaceholderCard::getInstance().IsShowing());
    Settle();
    // The rubies offered after an interstitial hold the answer back until they are taken or turned down.
    EXPECT_THAT(*answers, IsEmpty());
    Tap("PopupInterRewards/BtnClose");
    EXPECT_THAT(*answers, ElementsAre(true));
    EXPECT_EQ(m_Progress.inter_watched, 1);
    // The ad has only just closed, so the pace refuses the next one. That refusal is answered
    // within the call, which is why no time runs before the last check.
    EXPECT_FALSE(TKAdUtils::CheckInterPace("game_win"));
    const auto next = AskInterstitial();
    EXPECT_THAT(*next, ElementsAre(false));
}

// Each place keeps its own count: game_win is refused once and then allowed, and that does not
// help game_lose, whose first ask is refused too.
TEST_F(AdsTest, EachPlaceSkipsItsFirstAskAndRemoveAdsStopsTheCount) {
    EXPECT_FALSE(TKAdUtils::CheckShowAdInterstitial(AdInterPlace::game_win));
    EXPECT_TRUE(TKAdUtils::CheckShowAdInterstitial(AdInterPlace::game_win));
    EXPECT_TRUE(TKAdUtils::CheckShowAdInterstitial(AdInterPlace::game_win));
    EXPECT_FALSE(TKAdUtils::CheckShowAdInterstitial(AdInterPlace::game_lose));
    TKAdUtils::SetRemoveAds(1);
    // An ask made while ads are removed is refused without being counted. Had it counted, the ask
    // after SetRemoveAds(0) would be the second one for open_game and would return true.
    EXPECT_FALSE(TKAdUtils::CheckShowAdInterstitial(AdInterPlace::open_game));
    TKAdUtils::SetRemoveAds(0);
    EXPECT_FALSE(TKAdUtils::CheckShowAdInterstitial(AdInterPlace::open_game)) << "still its first ask";
}

// A negative number of seconds means that the event never happened and no time is stored. Minutes
// may be fractional: 1.5 puts the game start 90 seconds back.
struct PaceCase {
    std::string name;
    std::map<std::string, std::string> config;
    double rewardSecondsAgo, closeSecondsAgo, minutesSinceStart;
    bool allowed;
};

class InterstitialPace : public AdsTest, public testing::WithParamInterface<PaceCase> {};

TEST_P(InterstitialPace, HoldsInOrder) {
    const PaceCase& test = GetParam();
    for (const auto& [name, value] : test.config) SetConfig(name, value);
    const double now = MyUtils::GetCurrentTimeInSeconds();
    const auto stamp = [now](const char* key, double ago) {
        // Stored as text in whole seconds, rounded: if now is 1000.4, an event 20 seconds ago
        // becomes "980". A case should stay at least a second away from a limit, or rounding may
        // decide its result.
        if (ago >= 0) GamePlayerPrefs::SetString(key, fmt::format("{:.0f}", now - ago));
    };
    stamp(GamePlayerPrefs::PREF_WATCH_REWARD_TIME, test.rewardSecondsAgo);
    stamp(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, test.closeSecondsAgo);
    GameTime::start_game_time() = WallClock::UtcNow() - TimeSpan::FromMinutes(test.minutesSinceStart);
    EXPECT_EQ(TKAdUtils::CheckInterPace("game_win"), test.allowed);
}

// A refused case breaks one rule while the others are met, so it points at that rule. A paid
// reward 20 seconds ago blocks an ad, and one 31 seconds ago does not. Setting inter_pace to 0
// lifts both the gap since the last close and the start delay, so a close 1 second ago and a start
// 30 seconds ago are accepted, but a reward 5 seconds ago still blocks.
INSTANTIATE_TEST_SUITE_P(Ads, InterstitialPace,
                         testing::Values(PaceCase{"LongAgo", {}, -1, -1, 10, true},
                                         PaceCase{"SwitchedOff", {{"enable_interstitial", "0"}}, -1, -1, 10, false},
                                         PaceCase{"SoonAfterAPaidReward", {}, 20, -1, 10, false},
                                         PaceCase{"AfterTheRewardHold", {}, 31, 31, 10, true},
                                         PaceCase{"RewardHoldOff", {{"reward_hide_inter", "0"}}, 1, 40, 10, true},
                                         PaceCase{"BelowTheChapter", {{"chapter_show_inter", "3"}}, -1, -1, 10, false},
                                         PaceCase{"WithinThePace", {}, -1, 10, 10, false},
                                         PaceCase{"InTheFirstTwoMinutes", {}, -1, -1, 1.5, false},
                                         PaceCase{"PaceOffSkipsTheStartDelay", {{"inter_pace", "0"}}, -1, 1, 0.5, true},
                                         PaceCase{
                                             "PaceOffKeepsTheRewardHold", {{"inter_pace", "0"}}, 5, -1, 10, false}),
                         [](const auto& info) { return info.param.name; });

// Three returns to the app are tried in turn: one with no interstitial closed before, one after 3
// seconds away and one after 6 seconds. Only the last shows an ad, so the shortest absence that
// counts lies between 3 and 6 seconds.
TEST_F(AdsTest, ComingBackToTheAppAfterAWhileShowsAnInterstitial) {
    ASSERT_TRUE(RunUntil([] { return Service().IsReady(AdFormat::Interstitial, Manager().adInterId); }));
    GetWorld().SetPaused(true);
    GetWorld().SetPaused(false);
    EXPECT_FALSE(AdPlaceholderCard::getInstance().IsShowing()) << "no interstitial closed yet";
    TKAdUtils::LogIntersCloseTime();
    // Moves past the pace since the last close. Otherwise the refusal after 3 seconds away could
    // come from the pace and would prove nothing about the absence.
    GetClock().Advance(TimeSpan::FromSeconds(40));
    GetWorld().SetPaused(true);
    GetClock().Advance(TimeSpan::FromSeconds(3));
    GetWorld().SetPaused(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(AdPlaceholderCard::getInstance().IsShowing()) << "away for too short a time";
    GetWorld().SetPaused(true);
    GetClock().Advance(TimeSpan::FromSeconds(6));
    GetWorld().SetPaused(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(AdPlaceholderCard::getInstance().IsShowing());
}

TEST_F(AdsTest, TheBannerShowsOnlyWhenAllowed) {
    // With the banner loaded, the refusal below can only come from the rules and not from a banner
    // that is not there yet.
    ASSERT_TRUE(RunUntil([] { return Manager().bannerLoaded; }));
    // Undoes the ten minutes that the fixture granted, so the game has only just started.
    GameTime::start_game_time() = WallClock::UtcNow();
    EXPECT_FALSE(TKAdUtils::ShowBanner()) << "in the first minute";
    EXPECT_FALSE(Service().IsBannerShown());
    GameTime::start_game_time() = WallClock::UtcNow() - TimeSpan::FromMinutes(2);
    EXPECT_TRUE(TKAdUtils::ShowBanner());
    EXPECT_TRUE(Service().IsBannerShown());
    // The banner is still up from the step above, so this checks that one already on screen goes
    // away, not just that a new one is refused.
    TKAdUtils::SetRemoveAds(1);
    EXPECT_FALSE(TKAdUtils::ShowBanner());
    EXPECT_FALSE(Service().IsBannerShown());
}

TEST_F(AdsTest, TheRemoveAdsPackGetsCheaperTheMoreOftenItWasOffered) {
    // The result of GetRemoveAdShopItem is dereferenced below, so the packs it can choose must be
    // in the catalogue.
    AddRows<DBShopItem>(R"([{"name_code": "RemoveAds", "data": {}}, {"name_code": "RemoveAds_Reduce25", "data": {}},
                            {"name_code": "RemoveAds_Reduce50", "data": {}}])");
    struct Case {
        std::string a, b;
        int shown;
        std::string pack;
    };
    // The two limits are given as counts of earlier offers and are inclusive: with 3 and 6, two
    // offers keep the full price, the third brings the 25 pack and the sixth the 50 pack. With the
    // limits swapped to 6 and 3, four offers still give the 25 pack.
    for (const Case& c : {Case{"3", "6", 2, "RemoveAds"}, Case{"3", "6", 3, "RemoveAds_Reduce25"},
                          Case{"3", "6", 6, "RemoveAds_Reduce50"}, Case{"6", "3", 4, "RemoveAds_Reduce25"},
                          Case{"0", "0", 5, "RemoveAds_Reduce25"}}) {
        SetConfig("remove_ads_reduce_25_times", c.a);
        SetConfig("remove_ads_reduce_50_times", c.b);
        m_Progress.total_remove_ads_show = c.shown;
        EXPECT_EQ(TKAdUtils::GetRemoveAdShopItem()->name_code, c.pack) << c.a << ", " << c.b << " after " << c.shown;
    }
    // The last case leaves five offers and a reduced pack in force, so the return to the
    // full-price pack is due to this switch alone.
    SetConfig("remove_ads_reduce", "0");
    EXPECT_EQ(TKAdUtils::GetRemoveAdShopItem()->name_code, "RemoveAds");
}

// Does not derive from AdsTest, whose constructor would already have started the ads.
class AdStartTest : public DataTest {};

TEST_F(AdStartTest, APreloadBeforeStartUpWaitsForIt) {
    AdMediationMgr::CheckReloadInterstitial(false);
    AdMediationMgr::CheckReloadRewardVideo(true);
    RunSeconds(1);
    AdService& service = Services::Get<AdService>();
    // A second has passed with nothing loaded, so the early requests did not reach the service.
    EXPECT_THAT(service.m_Loads, IsEmpty());
    // Start-up now makes the first real load. The early interstitial request must not have used up
    // the pass through the partner, and the extra left on the ad unit shows that it did not.
    AdMediationMgr::InitAds();
    RunSeconds(1);
    EXPECT_NE(service.GetLocalExtra(MyMaxSDKManager::getInstance().adInterId, "amazon_ad_error"), "")
        << "the first load still goes through the partner";
}

// Memory and config are set before InitAds, because the ad units and the choice to load
// interstitials are settled from there on.
TEST_F(AdStartTest, ASmallDeviceGetsItsOwnUnitsAndSwitchedOffInterstitialsNeverLoad) {
    Services::Get<Device>().m_TotalMemoryMb = 2048;
    SetConfig("enable_interstitial", "0");
    AdMediationMgr::InitAds();
    RunSeconds(1);
    MyMaxSDKManager& manager = MyMaxSDKManager::getInstance();
    EXPECT_EQ(manager.adRewardId, AdUnits::Pick(AdFormat::Rewarded, true));
    // Makes sure that the two units differ; if they were the same, the check above would pass
    // whichever one was picked.
    EXPECT_NE(manager.adRewardId, AdUnits::Pick(AdFormat::Rewarded, false));
    EXPECT_THAT(Services::Get<AdService>().m_Loads, Not(Contains(manager.adInterId)));
    // Becomes true only if the callback runs and reports that nothing was shown, so one flag
    // covers both a missing answer and a wrong one.
    bool answered = false;
    EXPECT_FALSE(AdMediationMgr::ShowInterstitial("game_win", [&](bool shown) { answered = !shown; }));
    EXPECT_TRUE(answered);
}

TEST_F(AdsTest, TheFirstLoadOfEachFormatGoesThroughThePartner) {
    EXPECT_NE(Service().GetLocalExtra(Manager().adInterId, "amazon_ad_error"), "") << "no slot is configured";
    EXPECT_EQ(Service().GetLocalExtra(Manager().adRewardId, "amazon_ad_response"), "");
    // Matches the exact order and number of loads: banner, interstitial, rewarded, one of each
    // since the fixture started the ads. A reordered start-up or an extra load fails here.
    EXPECT_THAT(Service().m_Loads, ElementsAre(Manager().bannerAdUnitId, Manager().adInterId, Manager().adRewardId));
}

}  // namespace
