/*
 * Sorts players into segments from their saved progress, sign-in and country, and checks what the
 * game draws from that: enemy strength, interstitials and banners, spender classes, ad boxes and
 * tester status. The fixture's tests write counters straight into the live save or device, call
 * the static rules, and read back both the answer and the stored state. A listener collects the
 * segment changes, so a test can also tell that nothing was sent. State has to be in place before
 * a rule is called, and several tests build on what their earlier steps left behind.
 */
#include "analytics/ads/mediation_utils.h"
#include "analytics/ads/monetization_manager.h"
#include "analytics/ads/tk_ad_utils.h"
#include "analytics/segments/user_segment_manager.h"
#include "backend/api/player_token.h"
#include "data/config/db_mediation.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/user_properties.h"
#include "foundation/device/android_memory_checker.h"
#include "foundation/device/application_manager.h"
#include "foundation/log/game_log_listeners.h"
#include "foundation/util/game_utils.h"
#include "platform/device.h"
#include "support/data_test.h"

namespace {

using enum MyUserSegment;

class SegmentsTest : public DataTest {
public:
    // The body runs after the members are built, so the listener can push into m_Changes from its
    // first event on.
    SegmentsTest() {
        Services::Get<GameLogListeners>().onEvent = [this](std::string_view name, const EventParams& parameters) {
            // Events of other names are dropped, so the size of m_Changes counts segment changes
            // alone.
            if (name == "segment_change") m_Changes.push_back(parameters);
        };
    }
    // The game's listeners reach into this fixture.
    ~SegmentsTest() override { EndWorld(); }

    // Without a token the check answers Ad_NonValue and leaves the stored segment as it was, so a
    // test of the sorting rules calls this first.
    static void SignIn() { APIHelper::SetPlayerToken("player-1|token"); }

    // Must stay above m_Progress: members are built in the order of their declaration, and the
    // reference below is bound through this pointer.
    Shared<DBGameData> m_Save = CreatePlayer();
    DBUserProperty& m_Progress = *m_Save->data;
    std::vector<EventParams> m_Changes;
};

struct SegmentCase {
    // Becomes part of the gtest name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    int loginDay, purchases;
    float usd;
    int ads;
    // Unknow stands for a player with no segment stored yet; the test writes it as an empty text.
    MyUserSegment old;
    std::string country;
    MyUserSegment expected;
    // Read only when old and expected differ. An empty text is then still compared:
    // ATierPlayerWhoNeverPaid changes segment and expects an event whose change_type is empty.
    std::string changeType;
};

class SegmentRules : public SegmentsTest, public testing::WithParamInterface<SegmentCase> {};

// gtest builds a new fixture for each row, so m_Changes starts empty and an event found here comes
// from this row's check.
TEST_P(SegmentRules, SortThePlayer) {
    const SegmentCase& test = GetParam();
    SignIn();
    ApplicationManager::SetCountryCode(test.country);
    m_Progress.login_day_count = test.loginDay;
    m_Progress.purchase_count = test.purchases;
    m_Progress.usd_spent = test.usd;
    m_Progress.ad_watched = test.ads;
    m_Progress.user_segment = test.old == Unknow ? "" : EnumName(test.old);
    EXPECT_EQ(UserSegmentManager::CheckMyUserSegment(), test.expected);
    // A second read shows that the check wrote its answer to the save and did not just return it.
    EXPECT_EQ(UserSegmentManager::GetUserSegment(), test.expected) << "stored";
    if (test.expected == test.old) {
        EXPECT_TRUE(m_Changes.empty());
    } else {
        // An assertion that ends the test, since the lines below index the first element.
        ASSERT_EQ(m_Changes.size(), 1u);
        EXPECT_EQ(m_Changes[0].at("change_type"), test.changeType);
        EXPECT_EQ(m_Changes[0].at("old_segment"), EnumName(test.old));
    }
}

// Rows sit in pairs around a rule's edge. On day 5 a total of 70 makes a whale over 2 purchases
// but a dolphin over 4, while 80 over 4 is a whale again. For players who never paid, the country
// decides on days 1 to 3 of these rows, and the ads watched decide on days 5 and 6. The country is
// given as both "US" and "us", with the same tier.
INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentRules,
    testing::Values(
        SegmentCase{"TierForANewPlayer", 2, 0, 0, 5, Unknow, "US", Tier_Whale, "Tier"},
        SegmentCase{"TierTwo", 3, 0, 0, 0, Unknow, "fr", Tier_Dolphin, "Tier"},
        SegmentCase{"NoCountry", 2, 0, 0, 0, Unknow, "", Tier_NonSpender, "Tier"},
        SegmentCase{"UnlistedCountry", 1, 0, 0, 0, Unknow, "pl", Tier_NonSpender, "Tier"},
        SegmentCase{"NoAdsInTheFirstWeek", 5, 0, 0, 0, Tier_Whale, "us", Ad_NonValue, "NonSpender<D7"},
        SegmentCase{"SomeAds", 5, 0, 0, 10, Tier_Whale, "us", Ad_ExploreGame, "NonSpender<D7"},
        SegmentCase{"ManyAds", 6, 0, 0, 60, Ad_NonValue, "us", Ad_SpamAds, "NonSpender<D7"},
        SegmentCase{"SmallFirstPurchase", 1, 1, 5, 0, Tier_Whale, "us", IAP_Minnow, "IAP<D3"},
        SegmentCase{"BigFirstPurchase", 1, 1, 45, 0, Tier_Whale, "us", IAP_Whale, "IAP<D3"},
        SegmentCase{"FewBigPurchases", 5, 2, 70, 0, IAP_Minnow, "us", IAP_Whale, "IAP<D7"},
        SegmentCase{"ManyPurchasesOfTheSameSum", 5, 4, 70, 0, IAP_Minnow, "us", IAP_Dolphin, "IAP<D7"},
        SegmentCase{"AWhaleWhateverTheCount", 5, 4, 80, 0, IAP_Minnow, "us", IAP_Whale, "IAP<D7"},
        SegmentCase{"AnAdPlayerWithNoAdsAfterAWeek", 9, 0, 0, 0, Ad_NonValue, "us", Ad_ExploreGame, "NonSpender>D7"},
        SegmentCase{"AFewAdsAfterAWeek", 9, 0, 0, 5, Ad_ExploreGame, "us", Ad_NonValue, "NonSpender>D7"},
        SegmentCase{"AnAdPlayerWhoPays", 9, 1, 50, 30, Ad_AddictedAds, "us", IAP_Whale, "NonSpenderToIAP>D7"},
        SegmentCase{"ATierPlayerWhoNeverPaid", 9, 0, 0, 30, Tier_Whale, "us", Ad_NonValue, ""},
        SegmentCase{"ASpenderAfterAWeek", 9, 5, 65, 0, IAP_Minnow, "us", IAP_Dolphin, "IAP>D7"},
        SegmentCase{"UnchangedSendsNothing", 2, 0, 0, 0, Tier_Whale, "us", Tier_Whale, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(SegmentsTest, WithoutSignInThePlayerIsAnAdPlayerWithEasierEnemies) {
    // A stored value unlike the expected answer, so that an overwrite would show.
    m_Progress.user_segment = "IAP_Whale";
    EXPECT_EQ(UserSegmentManager::CheckMyUserSegment(), Ad_NonValue);
    EXPECT_EQ(m_Progress.user_segment, "IAP_Whale") << "left alone";
    EXPECT_FLOAT_EQ(UserSegmentManager::getInstance().GetUserSegmentMonetizeAction().m_Difficulty, 0.9f);
}

// No country is set, which sorts a first-day player as Tier_NonSpender. The tuning table below
// gives that segment 1.0 in chapter 4, so the 1.2 here belongs to the earlier chapters.
TEST_F(SegmentsTest, ANewPlayerWithoutACountryMeetsStrongerEnemiesInTheFirstWorlds) {
    SignIn();
    m_Progress.login_day_count = 1;
    EXPECT_EQ(UserSegmentManager::CheckMyUserSegment(), Tier_NonSpender);
    const MyUserSegmentMonetizeAction action = UserSegmentManager::getInstance().GetUserSegmentMonetizeAction();
    EXPECT_FLOAT_EQ(action.m_Difficulty, 1.2f);
    EXPECT_TRUE(action.m_Focus_AdsChestShop);
}

struct TuningCase {
    MyUserSegment segment;
    int chapter, loseStreak, winStreak, winsAfterPurchase, winsAfter10Usd;
    float difficulty;
    // Rows that leave out the last two fields still check them: they expect no patrol bonus and no
    // push towards removing ads.
    float patrolBonus = 0;
    bool focusRemoveAds = false;
};

// Needs no fixture, as every input of the calculation is passed as an argument.
TEST(SegmentTuning, FollowsTheSegment) {
    // Neighbouring rows mark where an effect ends. Tier_Dolphin has 0.9 at 2 wins after a purchase
    // and 1.0 at 3; IAP_Whale has 0.9 at a win streak of 1 and 1.0 at 2. A Tester stays at 1.0
    // even with both streaks at 5.
    const std::vector<TuningCase> cases{
        {Tier_Whale, 3, 0, 0, -1, 1, 0.8f},
        {Tier_Whale, 1, 0, 0, -1, -1, 0.9f},
        {Tier_Whale, 4, 0, 0, -1, 3, 1.1f},
        {Tier_Whale, 5, 0, 0, -1, -1, 1.0f},
        {Tier_Dolphin, 9, 0, 0, 2, -1, 0.9f},
        {Tier_Dolphin, 9, 0, 0, 3, -1, 1.0f},
        {Tier_Minnow, 5, 0, 0, -1, -1, 1.2f},
        {Tier_Minnow, 6, 0, 0, 0, -1, 1.1f},
        {Tier_NonSpender, 4, 0, 0, -1, -1, 1.0f},
        {Ad_NonValue, 1, 0, 0, -1, -1, 1.2f, 0.3f},
        {Ad_NonValue, 1, 0, 0, 1, -1, 0.9f},
        {Ad_ExploreGame, 1, 0, 0, -1, -1, 1.15f},
        {Ad_AddictedAds, 1, 0, 0, -1, -1, 1.1f, 0, true},
        {Ad_SpamAds, 1, 0, 0, 5, -1, 1.2f, 0, true},
        {IAP_Dolphin, 1, 1, 0, 5, -1, 0.9f},
        {IAP_Dolphin, 1, 0, 3, 5, -1, 1.0f},
        {IAP_Whale, 1, 0, 1, 5, -1, 0.9f},
        {IAP_Whale, 1, 0, 2, 5, -1, 1.0f},
        {Tester, 1, 5, 5, -1, -1, 1.0f},
    };
    for (const TuningCase& c : cases) {
        const MyUserSegmentMonetizeAction action = UserSegmentManager::CalcDifficultyByUserSegment(
            c.segment, c.chapter, c.loseStreak, c.winStreak, c.winsAfterPurchase, c.winsAfter10Usd);
        SCOPED_TRACE(EnumName(c.segment) + " in chapter " + std::to_string(c.chapter));
        EXPECT_FLOAT_EQ(action.m_Difficulty, c.difficulty);
        EXPECT_FLOAT_EQ(action.m_ResourceBonus_Patrol, c.patrolBonus);
        EXPECT_EQ(action.m_Focus_RemoveAds, c.focusRemoveAds);
    }
}

// The two switches are independent: an empty country keeps interstitials and loses banners, while
// "us" does the reverse.
TEST_F(SegmentsTest, CountriesSwitchInterstitialsAndBannersOff) {
    struct Case {
        std::string country, bannerList;
        bool inter, banner;
    };
    for (const Case& c : {Case{"us", "", false, true}, Case{"vn", "", true, true}, Case{"", "", true, false},
                          Case{"de", "fr, de", false, true}, Case{"fr", "fr, de", true, false}}) {
        // Each row gets a new world, so neither the config nor the country of the row before
        // carries over. The services must be back before both are set.
        RestartWorld();
        ProvideServices();
        SetConfig("country_disable_banner", c.bannerList);
        ApplicationManager::SetCountryCode(c.country);
        SCOPED_TRACE(c.country + " with banners off in '" + c.bannerList + "'");
        EXPECT_EQ(UserSegmentManager::CheckEnableInterstitialByCountry(), c.inter);
        EXPECT_EQ(UserSegmentManager::CheckEnableBannerByCountry(), c.banner);
    }
}

TEST_F(SegmentsTest, ATesterCanMoveTheDeviceToATier) {
    SignIn();
    // Picks a country that belongs to the tier. No CheckMyUserSegment call follows, so the segment
    // has to fit the new country as soon as it is read.
    UserSegmentManager::SetCountryCodeByTier(Tier_Dolphin);
    EXPECT_EQ(ApplicationManager::GetCountryCode(), "se");
    EXPECT_EQ(UserSegmentManager::GetUserSegment(), Tier_Dolphin);
    // IAP_Whale is earned by paying, not by country, so the player ends in the lowest tier.
    UserSegmentManager::SetCountryCodeByTier(IAP_Whale);
    EXPECT_EQ(UserSegmentManager::GetUserSegment(), Tier_NonSpender);
}

TEST_F(SegmentsTest, MonetizationSwitchesAndSpenderClasses) {
    // The order of the three managers matters: each one is built on the property that the one
    // before it left in the save.
    TKAdUtils::SetRemoveAds(1);
    MonetizationManager owner;
    EXPECT_TRUE(owner.m_EnableAdsReward) << "owned remove-ads when first read";
    EXPECT_EQ(DBHelper::GetUserProperty("buy_remove_ads_before"), "1");
    TKAdUtils::SetRemoveAds(0);
    MonetizationManager later;
    EXPECT_EQ(DBHelper::GetUserProperty("buy_remove_ads_before"), "0");
    TKAdUtils::SetRemoveAds(1);
    // Remove-ads is owned again, yet the recorded "0" stays.
    MonetizationManager afterAPurchase;
    EXPECT_EQ(DBHelper::GetUserProperty("buy_remove_ads_before"), "0") << "the remote value decides from now on";

    struct Case {
        int purchases, ads, rubies;
        MonetizationUserSegment expected;
    };
    // Without a purchase, 3 ads lead from Free to Ads, and either 15 ads or 500 rubies lead to
    // PreIAP. One purchase gives IAP even with both other counters at zero.
    for (const Case& c :
         {Case{0, 2, 499, MonetizationUserSegment::Free}, Case{0, 3, 0, MonetizationUserSegment::Ads},
          Case{0, 14, 0, MonetizationUserSegment::Ads}, Case{0, 15, 0, MonetizationUserSegment::PreIAP},
          Case{0, 0, 500, MonetizationUserSegment::PreIAP}, Case{1, 0, 0, MonetizationUserSegment::IAP}}) {
        m_Progress.purchase_count = c.purchases;
        m_Progress.ad_watched = c.ads;
        m_Progress.ruby_spent = c.rubies;
        EXPECT_EQ(MonetizationManager::GetMonetizationUserSegment(), c.expected)
            << c.purchases << " purchases, " << c.ads << " ads, " << c.rubies << " rubies";
    }
    // Uses what the last row left: one purchase, no ads and no rubies.
    EXPECT_TRUE(MonetizationManager::ShouldSpendRuby());
}

TEST_F(SegmentsTest, AdBoxesFollowChanceCapAndClaims) {
    AddRows<DBMediation>(R"([{"placement": "RewardMenuChest", "cap": 2, "pace": 60, "chance": 10000},
                             {"placement": "RewardHiddenTreasure", "cap": 0, "pace": 60, "chance": 10000},
                             {"placement": "InterstitialRoomEnd", "cap": 5, "pace": 60, "chance": 0}])");
    using namespace MediationUtils;
    // Asking does not use up the cap; only IncreaseCount does. With a cap of 2, the answers at
    // counts 0, 1 and 2 are yes, yes and no.
    EXPECT_TRUE(CheckShowAdBox(StartChest));
    IncreaseCount(StartChest);
    EXPECT_TRUE(CheckShowAdBox(StartChest));
    IncreaseCount(StartChest);
    EXPECT_FALSE(CheckShowAdBox(StartChest)) << "capped";
    // As long as the row's pace of 60, so the count starts over.
    GetClock().Advance(TimeSpan::FromMinutes(60));
    EXPECT_TRUE(CheckShowAdBox(StartChest)) << "a new frame";
    // A claim closes the box for the frame although none of the new frame's 2 shows has been
    // counted.
    SetMediationDone(StartChest);
    EXPECT_FALSE(CheckShowAdBox(StartChest)) << "claimed in this frame";
    // A cap of 0 blocks the box even at the full chance of 10000.
    EXPECT_FALSE(CheckShowAdBox(RewardHiddenTreasure));
    EXPECT_FALSE(CheckShowAdBox("Unconfigured"));
    int shown = 0;
    for (int i = 0; i < 200; ++i) shown += CheckShowAdBox(InterstitialRoomEnd);
    // With a chance of 0, one hit in 200 rolls is still let through, so the test does not demand a
    // strict never.
    EXPECT_LE(shown, 1);
}

TEST_F(SegmentsTest, TheDeviceIsWeakAtTheThresholdAndStrongWhenItCannotTell) {
    Device& device = Services::Get<Device>();
    int raised = 0;
    AndroidMemoryChecker::s_OnLowMemory() = [&] { ++raised; };
    // 250 MB is still weak and 251 is not; -1 is a reading that tells nothing and counts as
    // strong.
    for (const auto& [free, weak] : std::vector<std::pair<int, bool>>{{250, true}, {251, false}, {-1, false}}) {
        device.m_FreeMemoryMb = free;
        EXPECT_EQ(ApplicationManager::CheckIsLowMem(), weak) << free << " MB free";
    }
    // Three checks but one weak answer: the callback runs only for the 250 MB row.
    EXPECT_EQ(raised, 1);
}

TEST_F(SegmentsTest, ANamedTesterIsATesterButAnEmptyNameNeverIs) {
    struct Case {
        std::vector<std::string> list;
        std::string name;
        bool tester;
    };
    // An empty entry in the list must not match a player without a name, whether it stands alone
    // or between real names.
    for (const Case& c : {Case{{""}, "", false}, Case{{"ann", "", "bob"}, "", false}, Case{{"ann", "bob"}, "bob", true},
                          Case{{"ann"}, "bob", false}}) {
        GameConfigManager::getInstance().listTester = c.list;
        const Shared<DBPlayer> player = DBHelper::GetPlayer();
        player->username = c.name;
        EXPECT_EQ(GameUtils::IsTester(), c.tester) << "'" << c.name << "'";
    }
    // The last row left "bob" outside the list, so the saved flag alone makes this player a
    // tester.
    m_Progress.is_tester = 1;
    EXPECT_TRUE(GameUtils::IsTester());
}

}  // namespace
