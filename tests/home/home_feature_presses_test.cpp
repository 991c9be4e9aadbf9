#include <gtest/gtest.h>

#include <fstream>

#include "data/config/game_player_prefs.h"
#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_events.h"
#include "data/offers/offer_timers.h"
#include "data/offers/piggy_bank.h"
#include "data/quests/quest_state.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/shop/shop_item.h"
#include "engine/animation/rig.h"
#include "engine/core/services.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "events/mini/mini_event_daily_quest_book.h"
#include "events/shared/event_daily_quest_item.h"
#include "events/shared/event_daily_quest_panel.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/time/my_time_manager.h"
#include "home/features/game_features_utils.h"
#include "home/features/home_features.h"
#include "home/features/popup_unlock_new_feature.h"
#include "home/scene/scene_home.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "platform/translations.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "progression/referral/refer_friend_manager.h"
#include "shop/first_purchase/popup_first_time_purchase_reward.h"
#include "shop/gold_offer/offer_gold_utils.h"
#include "shop/offers/offer_column.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A level-six player at home on a day of the second pass season, with the welcome already seen.
class HomeFeaturePressesTest : public WithUi<ShippedDataTest> {
protected:
    using enum GameFeature;

    HomeFeaturePressesTest() {
        m_Game->level = 6;
        ReadFirstNotices();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(1);
    }

    static SceneHome& Home() { return *SceneHome::instance(); }
    void Press(GameFeature feature) {
        (Home().*HomeFeatures::Find(feature)->press)();
        RunSeconds(1);
    }
    static void Remote(std::string_view json) {
        std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName)) << json;
        ASSERT_TRUE(Services::Get<RemoteConfig>().FetchAndActivate());
    }

    Shared<DBGameData> m_Game = CreatePlayer();
    AnalyticsSpy m_Analytics;
};

// Each feature that a quest, a mail or an event's mission names leads to the screen that serves it.
TEST_F(HomeFeaturePressesTest, TheWayToAFeatureOpensTheScreenThatServesIt) {
    struct Case {
        GameFeature feature;
        std::vector<GameFeature> unlocked;
        const char* shown;
    };
    const Case cases[] = {
        {LimitedOffer, {Shop}, "PopupLimitedOffer"}, {GrowthFund, {GrowthFund}, "PopupGrowthFund"},
        {GoldMine, {DailyEvent}, "PopupDailyEvent"}, {BossRaid, {DailyEvent}, "PopupDailyEvent"},
        {Monopoly, {DailyEvent}, "PopupDailyEvent"}, {WhackAMole, {DailyEvent}, "PopupDailyEvent"},
        {QuickPatrol, {Patrol}, "PopupPatrol"},
    };
    AddRows<DBShopItem>(R"({"name_code": "LO_Always", "category": "LimitedOffer", "data": {"price_unit": "usd",
        "price": 1.99, "max_buy": 1}})");
    for (const Case& c : cases) {
        for (const GameFeature feature : c.unlocked) DBHelper::Progress().SetUnlockedFeature(feature);
        GameFeaturesUtils::GoToFeature(c.feature);
        RunSeconds(1);
        EXPECT_TRUE(IsShown(c.shown)) << EnumName(c.feature);
        Restart();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        ASSERT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(1);
    }
}

// The daily reward has no way to it: its calendar opens from its own button.
TEST_F(HomeFeaturePressesTest, TheWayToTheDailyRewardOpensNothing) {
    DBHelper::Progress().SetUnlockedFeature(DailyReward);
    SceneHome::launch().show_daily_reward = false;
    GameFeaturesUtils::GoToFeature(DailyReward);
    RunSeconds(1);
    EXPECT_FALSE(IsShown("PopupDailyReward"));
    EXPECT_TRUE(m_Analytics.Events("daily_reward_click_home").empty());
}

TEST_F(HomeFeaturePressesTest, AQuickPatrolsWayBeforeThePatrolOpensSaysTheLevelThatOpensIt) {
    GameFeaturesUtils::GoToFeature(QuickPatrol);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupPatrol"));
    EXPECT_EQ(TextOf("Toast"), "Unlock at level 3");
    EXPECT_EQ(m_Analytics.Events("patrol_click_home").size(), 1u);
}

// Once the seven days are over, the challenge's button says in the language shown at which level it opens.
TEST_F(HomeFeaturePressesTest, AChallengeOverSaysInTheLanguageShownTheLevelThatOpensIt) {
    GetClock().Set(MyTimeManager::Now() + TimeSpan::FromDays(10));
    for (const auto& [language, text] : {std::pair{"en", "Unlock at level 1"}, std::pair{"pt", "Libera no nível 1"}}) {
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(language));
        Press(BeginnerChallenge);
        EXPECT_FALSE(IsShown("Popup7DaysChallenge"));
        EXPECT_EQ(TextOf("Toast"), text);
    }
}

TEST_F(HomeFeaturePressesTest, ThePassOpensWhileItsSeasonRunsAndLogsTheSeasonAndTheLevel) {
    Press(BattlePass);
    EXPECT_TRUE(IsShown("PopupBattlePass"));
    ASSERT_EQ(m_Analytics.Events("battle_pass_click_home").size(), 1u);
    const EventParams& logged = m_Analytics.Events("battle_pass_click_home").front();
    EXPECT_EQ(logged.at("season_id"), "2");
    EXPECT_EQ(logged.at("name_code"), "2");
    EXPECT_EQ(logged.at("level"), "1");
}

TEST_F(HomeFeaturePressesTest, ThePassWantsTheNetworkUnlessTheRemoteSwitchLetsItGoWithout) {
    Services::Get<Device>().m_IsOnline = false;
    Press(BattlePass);
    EXPECT_FALSE(IsShown("PopupBattlePass"));
    EXPECT_TRUE(IsShown("Toast"));
    Remote(R"({"bp_require_internet": 0})");
    Press(BattlePass);
    EXPECT_TRUE(IsShown("PopupBattlePass"));
}

TEST_F(HomeFeaturePressesTest, AfterTheLastSeasonThePassSaysItHasEnded) {
    GetClock().Set(DateTime(2032, 2, 1, 10, 0, 0));
    Press(BattlePass);
    EXPECT_FALSE(IsShown("PopupBattlePass"));
    EXPECT_EQ(TextOf("Toast"), "Battle Pass Ended");
    EXPECT_EQ(m_Analytics.Events("battle_pass_click_home").size(), 1u) << "the season's row is there";
}

// A full bank opened again and again from home moves on at the fifth press, and only the bank's button is looked at
// again: a button that a full refresh would show waits for the next one.
TEST_F(HomeFeaturePressesTest, TheFifthPressOnAFullBankMovesItOnAndRefreshesTheBankAlone) {
    DBHelper::Progress().SetUnlockedFeature(PiggyBank);
    Home().CheckGameFeaturesUnlockStatus();
    DBUserProperty& progress = DBHelper::Progress();
    progress.piggy_bank_point = PiggyBankConfig::GetPiggyPointGoal().at(progress.piggy_bank_level);
    GamePlayerPrefs::SetInt(PiggyBankConfig::PIGGY_DELAY, 3);
    Press(PiggyBank);
    EXPECT_EQ(GamePlayerPrefs::GetInt(PiggyBankConfig::PIGGY_DELAY, 0), 4);
    EXPECT_EQ(progress.piggy_bank_level, 0);
    Tap("PopupPiggyBank/BtnClose");
    RunSeconds(1);

    progress.SetUnlockedFeature(MonthlyCard);
    Press(PiggyBank);
    EXPECT_EQ(progress.piggy_bank_level, 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt(PiggyBankConfig::PIGGY_DELAY, 0), 0);
    EXPECT_TRUE(IsShown("PopupPiggyBank"));
    EXPECT_FALSE(IsShown("btnPiggyBank/icon_notice")) << "the new level is empty";
    EXPECT_FALSE(IsShown("btnMonthlyCard"));
    Home().CheckGameFeaturesUnlockStatus();
    EXPECT_TRUE(IsShown("btnMonthlyCard")) << "what the full refresh shows";
}

// The gold offer's button opens it only while the offer runs: a press on a button left from an offer that has since
// run out opens nothing.
TEST_F(HomeFeaturePressesTest, TheGoldOffersButtonOpensItOnlyWhileTheOfferRuns) {
    m_Game->level = 1;
    ASSERT_FALSE(OfferGoldUtils::CanShowOfferGold());
    Home().OnClickOfferGold();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupOfferGold"));
}

// The daily challenge's dot follows the badge refresh alone, as a shop buy or a talent's upgrade runs it.
TEST_F(HomeFeaturePressesTest, TheDailyChallengesDotFollowsTheBadgeRefresh) {
    DBHelper::Progress().SetUnlockedFeature(DailyChallenge);
    Home().CheckGameFeaturesStatus();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsShown("BtnToDailyChallenge/icon_notice")) << "today's plays wait";
    DBHelper::Progress().daily_challenge_cleared = 1;
    Home().CheckNotiFeatures();
    RunFrames(1);
    EXPECT_FALSE(IsShown("BtnToDailyChallenge/icon_notice"));
}

// The daily events' dot is worked out on the day's counters as they stand, and the day rolls over after it: the first
// look after midnight refills the plays for the next look. A play the raid still has lights it, paid or free.
TEST_F(HomeFeaturePressesTest, TheDailyEventsDotReadsTheCountersBeforeTheDayRollsOver) {
    UserData::SetBestWorld(6);
    DBHelper::Progress().SetUnlockedFeature(DailyEvent);
    Home().CheckGameFeaturesUnlockStatus();
    GetClock().Set(DateTime(2026, 12, 18, 10, 0, 0));
    Home().CheckNotiFeatures();
    DBUserProperty& progress = DBHelper::Progress();
    progress.gold_mine_play_time = 0;
    progress.boss_raid_play_time = 0;
    Home().CheckNotiFeatures();
    EXPECT_FALSE(IsShown("btnDailyEvent/icon_notice")) << "nothing left to play today";

    GetClock().Set(DateTime(2026, 12, 19, 0, 0, 1));
    Home().CheckNotiFeatures();
    EXPECT_FALSE(IsShown("btnDailyEvent/icon_notice")) << "read before the new day's refill";
    EXPECT_GT(progress.gold_mine_play_time, 0);
    Home().CheckNotiFeatures();
    EXPECT_TRUE(IsShown("btnDailyEvent/icon_notice"));

    progress.gold_mine_play_time = 0;
    progress.boss_raid_play_time = 1;
    Home().CheckNotiFeatures();
    EXPECT_TRUE(IsShown("btnDailyEvent/icon_notice")) << "the raid's last play is a paid one";
}

// A mini event's quest claimed in its missions puts the daily events' dot out at once, while the event's popup still
// covers home: the claim itself asks home to look again.
TEST_F(HomeFeaturePressesTest, AMiniEventsQuestClaimedPutsTheDailyEventsDotOut) {
    UserData::SetBestWorld(6);
    for (const GameFeature feature : {DailyEvent, Monopoly}) DBHelper::Progress().SetUnlockedFeature(feature);
    Home().CheckGameFeaturesUnlockStatus();
    Home().CheckNotiFeatures();
    DBUserProperty& save = DBHelper::Progress();
    save.gold_mine_play_time = 0;
    save.boss_raid_play_time = 0;
    // One quest done, the others of the day neither done nor a login, so that its claim leaves nothing to take.
    MiniEventData& board = *DBHelper::GetMiniEventData("mini_event_monopoly");
    const std::string done = board.list_showed_easy_quest.front();
    for (const auto* shown : {&board.list_showed_easy_quest, &board.list_showed_hard_quest})
        for (const std::string& id : *shown)
            if (id != done && id.find("login") != std::string::npos) board.ClaimDailyQuest(id);
    board.SetDailyQuest(done, 100000);
    Home().CheckNotiFeatures();
    ASSERT_TRUE(IsShown("btnDailyEvent/icon_notice"));

    Ref<Node> holder;
    kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(600, 900).Over(kit::Anchor::Center).Into(holder));
    const Ref<EventDailyQuestPanel> missions =
        Prefab<EventDailyQuestPanel>::Load(EventDailyQuestPanel::kTemplate).Instantiate({.parent = &*holder});
    missions->SetBook(std::make_unique<MiniEventDailyQuestBook>(MiniEventType::Monopoly, Action<>(), Action<>()));
    missions->Show();
    RunFrames(5);
    for (const Ref<EventDailyQuestItem>& item : missions->list_quest_easy)
        if (item->quest_model.namecode == done) item->ClickClaim();
    RunSeconds(0.5f);
    EXPECT_TRUE(board.IsDailyQuestClaimed(done));
    EXPECT_FALSE(IsShown("btnDailyEvent/icon_notice"));
}

// The quests roll their day and count the login from home's first look, also before their button opens; the
// chapter chests' button stands on the world card from the start.
TEST_F(HomeFeaturePressesTest, TheQuestsCountTheDaysLoginBeforeTheirButtonOpens) {
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(DailyMission));
    EXPECT_FALSE(IsShown("btnQuest"));
    EXPECT_EQ(DBHelper::Progress().daily_quest_record->quests.GetOr("Login"), 1);
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(ChapterChest));
    EXPECT_TRUE(IsShown("BtnChapterChest"));
}

// The first gift's button goes as its popup closes once the gift has been taken, before home's next look.
TEST_F(HomeFeaturePressesTest, TheFirstGiftsButtonGoesWithThePopupOnceTheGiftIsTaken) {
    DBHelper::Progress().SetUnlockedFeature(FirstPurchaseReward);
    Home().CheckGameFeaturesUnlockStatus();
    ASSERT_TRUE(IsShown("btnFirstPurchaseReward"));
    DBHelper::Progress().claim_first_purchase_reward = 1;
    PopupFirstTimePurchaseReward::getInstance().Show();
    EXPECT_FALSE(IsShown("btnFirstPurchaseReward"));
}

// The invitation's dot is cleared and then follows the count that the referral service answers, not the count kept.
TEST_F(HomeFeaturePressesTest, TheInvitationsDotFollowsTheReferralServicesAnswer) {
    m_Game->level = 12;
    UserData::SetBestWorld(5);
    DBHelper::SetOfferPopupTime("invite_friend", MyTimeManager::Now());
    ReferFriendManager::getInstance().m_CountReferredFriend = 100;
    Home().CheckGameFeaturesStatus();
    RunSeconds(1);
    ASSERT_TRUE(IsShown("btnInviteFriend"));
    EXPECT_FALSE(IsShown("btnInviteFriend/icon_notice")) << "nobody has come through the player's code";
}

// The celebration plays its burst once and waits for the tap only after it; the tap sends the icon, at its own scale,
// onto the feature's button, taking the button's size on the way.
TEST_F(HomeFeaturePressesTest, TheUnlockBurstPlaysOnceAndTheTapSendsTheIconOntoItsButton) {
    PopupUnlockNewFeature& popup = PopupUnlockNewFeature::getInstance();
    popup.Show(Talent);
    ASSERT_TRUE(popup.m_AnimUnlock);
    EXPECT_TRUE(popup.m_AnimUnlock->IsCurrent(0, PopupUnlockNewFeature::kAnimation));
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupUnlockNewFeature/TapToContinue"));
    RunSeconds(popup.m_AnimUnlock->DurationOf(PopupUnlockNewFeature::kAnimation));
    EXPECT_TRUE(IsShown("PopupUnlockNewFeature/TapToContinue"));
    EXPECT_EQ(popup.m_ListAnim.size(), 1u) << "the title's";

    Node& button = *Home().FeatureButton(Talent);
    const Ref<Node> flying = popup.m_ImgIconFeature->GetNode();
    const Vec2 goal = UiRect::Of(button).Size();
    const float startGap = Length(UiRect::Of(*flying).Size() - goal);
    Tap("PopupUnlockNewFeature/TapArea");
    // Its last frame before the popup goes.
    float gap = 0, sizeGap = 0;
    Vec2 scale;
    for (int frame = 0; frame < 60 && flying; ++frame) {
        gap = Length(Ui::ScreenRect(*flying).Center() - Ui::ScreenRect(button).Center());
        sizeGap = Length(UiRect::Of(*flying).Size() - goal);
        scale = flying->LocalScale();
        RunFrames(1);
    }
    EXPECT_LT(gap, 4);
    EXPECT_EQ(scale, Vec2(1, 1));
    EXPECT_LT(sizeGap, startGap / 2) << "on its way to the button's size";
    RunSeconds(0.5f);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(Talent));
}

// Each celebrated feature's icon flies to the button that leads to it: the endless mode and the mini events to the
// daily events, the growth fund to its button among the offers; the others finish where they are.
TEST_F(HomeFeaturePressesTest, EachUnlockFliesToTheButtonThatLeadsToTheFeature) {
    const std::pair<GameFeature, const char*> cases[] = {
        {Loadout, "BtnLoadout"},
        {Alchemy, "BtnLoadout"},
        {Talent, "BtnTalent"},
        {ChapterChest, nullptr},
        {PlayStory, nullptr},
        {DailyMission, "btnQuest"},
        {Shop, "BtnShop"},
        {BeginnerChallenge, "btnBeginnerChallenge"},
        {FirstDailyRuby, nullptr},
        {DailyReward, nullptr},
        {ChallengeMode, "BtnChallengeMode"},
        {Patrol, "btnPatrol"},
        {MonthlyCard, "btnMonthlyCard"},
        {BattlePass, "btnBattlePass"},
        {PiggyBank, "btnPiggyBank"},
        {DailyEvent, "btnDailyEvent"},
        {GrowthFund, "btnGrowthFund"},
        {AdRewards, "btnAdRewads"},
        {SeasonEvent, "_BtnSeasonEvent"},
        {FirstPurchaseReward, "btnFirstPurchaseReward"},
        {EndlessMode, "btnDailyEvent"},
        {DailyChallenge, "BtnToDailyChallenge"},
        {Monopoly, "btnDailyEvent"},
        {WhackAMole, "btnDailyEvent"},
        {RemoveAds, "btnRemoveAds"},
        {InviteFriend, nullptr},
        {LimitedOffer, nullptr},
    };
    for (const auto& [feature, target] : cases) {
        const Ref<Node> button = Home().FeatureButton(feature);
        EXPECT_EQ(button ? button->Name() : "none", target ? target : "none") << EnumName(feature);
    }
}

// A challenge popup left open though it is not meant to show goes with the home's next look at the challenge; once the
// challenge is over the look hides the button and reports the end.
TEST_F(HomeFeaturePressesTest, TheChallengesRefreshHidesAPopupNotMeantToShowAndTheButtonOnceItIsOver) {
    UserData::SetDataInt(UserData::PLAY_STORY_MODE_COUNT, 5);
    DBHelper::Progress().SetUnlockedFeature(BeginnerChallenge);
    Popup7DaysChallenge::getInstance().Show();
    RunSeconds(0.5f);
    Home().CheckNotiFeatures();
    EXPECT_TRUE(IsShown("Popup7DaysChallenge")) << "marked to show";
    Popup7DaysChallenge::IS_SHOW = false;
    Home().CheckNotiFeatures();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("Popup7DaysChallenge"));
    EXPECT_TRUE(IsShown("btnBeginnerChallenge"));

    GetClock().Set(MyTimeManager::Now() + TimeSpan::FromDays(10));
    Home().CheckNotiFeatures();
    EXPECT_FALSE(IsShown("btnBeginnerChallenge"));
    EXPECT_EQ(m_Analytics.Events("challenge7_end").size(), 1u);
}

// The bank's refresh on the server's time hides its button once no level is left to fill, and opening a full bank
// from elsewhere counts as a press on its button but opens it as not from home.
TEST_F(HomeFeaturePressesTest, TheBanksRefreshHidesItsButtonAfterTheLastLevelAndAFullBankOpensFromElsewhere) {
    DBHelper::Progress().SetUnlockedFeature(PiggyBank);
    Home().CheckGameFeaturesUnlockStatus();
    ASSERT_TRUE(IsShown("btnPiggyBank"));
    DBUserProperty& progress = DBHelper::Progress();
    const int levels = static_cast<int>(PiggyBankConfig::GetPiggyPointGoal().size());

    Home().HomeOpenPiggyBank();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupPiggyBank")) << "the bank is not full";
    progress.piggy_bank_point = PiggyBankConfig::GetPiggyPointGoal().at(progress.piggy_bank_level);
    Home().HomeOpenPiggyBank();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupPiggyBank"));
    EXPECT_EQ(GamePlayerPrefs::GetInt(PiggyBankConfig::PIGGY_DELAY, 0), 1);
    Tap("PopupPiggyBank/BtnClose");
    RunSeconds(1);

    progress.piggy_bank_level = levels;
    Home().CheckFeatureNeedSyncTime();
    EXPECT_FALSE(IsShown("btnPiggyBank"));
}

// Away from the server's time, home still rolls the quests', the daily events' and the seven-day challenge's day over
// and lights their dots; the dots of the bank, the growth fund and the monthly card wait for the server, and the pass's
// is only what its button found as home was built.
class HomeBadgesOfflineTest : public WithUi<ShippedDataTest> {
protected:
    using enum GameFeature;

    HomeBadgesOfflineTest() {
        m_Game->level = 6;
        UserData::SetBestWorld(4);
        UserData::SetDataInt(UserData::PLAY_STORY_MODE_COUNT, 5);
        for (const GameFeature feature : {DailyMission, DailyEvent, BattlePass, BeginnerChallenge, GrowthFund})
            DBHelper::Progress().SetUnlockedFeature(feature);
        ReadFirstNotices();
        Services::Get<Device>().m_IsOnline = false;
        MyTimeManager::getInstance().OnApplicationPause(true);
        MyTimeManager::getInstance().OnApplicationPause(false);
    }

    static bool Lit(std::string_view button) { return IsShown(fmt::format("{}/icon_notice", button)); }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(HomeBadgesOfflineTest, TheDayBoundDotsLightWithoutTheServerAndTheGrowthFundWaitsForIt) {
    ASSERT_FALSE(MyTimeManager::IsSynced());
    SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
    ASSERT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
    RunSeconds(1);
    EXPECT_TRUE(Lit("btnQuest")) << "today's login quest is done";
    EXPECT_TRUE(Lit("btnDailyEvent")) << "the gold mine's free plays";
    EXPECT_TRUE(Lit("btnBeginnerChallenge")) << "the challenge's first day";
    EXPECT_TRUE(Lit("btnBattlePass")) << "the first level's reward, as the button came up";
    EXPECT_FALSE(Lit("btnGrowthFund"));

    Services::Get<Device>().m_IsOnline = true;
    MyTimeManager::TrustDeviceClock();
    SceneHome::instance()->CheckNotiFeatures();
    EXPECT_TRUE(Lit("btnBattlePass")) << "the first level's reward waits";
    EXPECT_TRUE(Lit("btnGrowthFund")) << "the free track's first rung";
}

}  // namespace
