#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/account/player_levels.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/constants.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/scenes/scene_config.h"
#include "home/battle/ui_bottom_home.h"
#include "home/features/game_features_utils.h"
#include "home/header/stamina_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "loadout/heroes/popup_heroes.h"
#include "platform/deep_links.h"
#include "run/state/game_data_manager.h"
#include "shop/tab/ui_shop.h"
#include "support/data_test.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

// A new player at home, with the welcome already seen.
class SceneHomeTest : public WithUi<ShippedDataTest> {
protected:
    SceneHomeTest() {
        CreatePlayer();
        ReadFirstNotices();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
        m_Popup = Node::Create("SomePopup");
        m_Other = Node::Create("OtherPopup");
    }

    static SceneHome& Home() { return *SceneHome::instance(); }
    // Made in the home's scene, which goes with them.
    Ref<Node> m_Popup, m_Other;
};

TEST_F(SceneHomeTest, ThePopupCountNeverGoesBelowNoneAndAClosingPopupLooksAgainOnlyOnceNoneIsOpen) {
    EXPECT_EQ(Home().OnHidePopup(*m_Popup, false), 0);
    EXPECT_EQ(Home().OnShowPopup(*m_Popup), 1);
    EXPECT_EQ(Home().OnShowPopup(*m_Other), 2);
    // A world cleared for the first time waits for the next look, which takes the request.
    GamePlayerPrefs::SetInt("pref_unlock_new_world", 1);
    EXPECT_EQ(Home().OnHidePopup(*m_Other, true), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_unlock_new_world", 0), 1) << "one popup is still open";
    EXPECT_EQ(Home().OnHidePopup(*m_Popup, false), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_unlock_new_world", 0), 1) << "that one did not ask to look again";
    Home().OnShowPopup(*m_Popup);
    Home().OnHidePopup(*m_Popup, true);
    RunSeconds(0.3f);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_unlock_new_world", 0), 0);
}

TEST_F(SceneHomeTest, AnInviteLinkAsksTheServerForTheReferralPopup) {
    Services::Get<DeepLinks>().Inject("gorvask://open?InviteFriend");
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Toast")) << "with no server to ask, the referral popup says so rather than open";
}

// A mail's way to a feature and the server's word that another device holds the account come from below home.
TEST_F(SceneHomeTest, TheScreensBelowHomeReachItsGoToTargetsAndItsSignOut) {
    EXPECT_TRUE(HomeScreen::CanGoTo("load_out")) << "a new player past the tutorial has the equipment open";
    EXPECT_FALSE(HomeScreen::CanGoTo("somewhere"));
    HomeScreen::GoTo("mail");
    EXPECT_TRUE(RunUntil([] { return IsShown("PopupMailbox"); }, 5));

    HomeScreen::SignOut();
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_SPLASH; }, 20))
        << "signed out as the settings do, and back to the start";
}

// Each link opens its feature's way in, unlocking first what it needs.
TEST_F(SceneHomeTest, AnEventLinkUnlocksItsFeaturesAndOpensTheirWayIn) {
    using enum GameFeature;
    struct Row {
        const char* link;
        std::vector<GameFeature> unlocked;
        const char* shown;
    };
    const Row rows[] = {
        {"SeasonEvent", {SeasonEvent}, "PopupMessage"},  // the shipped seasons have not begun: when the first starts
        {"DailyEvent", {GoldMine, BossRaid, DailyEvent}, "PopupDailyEvent"},
        {"GoldMine", {DailyEvent, GoldMine}, "PopupDailyEvent"},
        {"BossRaid", {DailyEvent, BossRaid}, "PopupDailyEvent"},
        {"EndlessMode", {DailyEvent, EndlessMode}, "PopupDailyEvent"},
    };
    for (const Row& row : rows) {
        Services::Get<DeepLinks>().Inject(fmt::format("gorvask://open?{}", row.link));
        RunSeconds(1);
        for (const GameFeature feature : row.unlocked)
            EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(feature)) << row.link << " " << EnumName(feature);
        EXPECT_TRUE(IsShown(row.shown)) << row.link;
        Restart();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
    }
}

TEST_F(SceneHomeTest, TheBackKeyOffersToQuitOnlyWithNoPopupOpen) {
    Home().OnShowPopup(*m_Popup);
    PressKey(Key::Escape);
    EXPECT_FALSE(IsShown("PopupMessage"));
    Home().OnHidePopup(*m_Popup, false);
    PressKey(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupMessage"));
}

// A shortage of gold or rubies met in the roster sends the player to that shop, which the roster must not hide.
TEST_F(SceneHomeTest, TheGoldAndTheRubyShopTakeTheRosterAway) {
    for (void (UIHeader::*press)() : {&UIHeader::goToShopGold, &UIHeader::goToShopGem}) {
        PopupHeroes::getInstance().Show();
        RunSeconds(0.5f);
        ASSERT_TRUE(IsShown("PopupHeroes"));
        (UIHeader::getInstance().*press)();
        RunSeconds(0.5f);
        EXPECT_FALSE(IsShown("PopupHeroes"));
        Home().OnClickBattle();
        RunSeconds(0.5f);
    }
}

// The level's hero material reads as what the player holds against what the level takes, plenty included.
TEST_F(SceneHomeTest, TheRostersHeroMaterialReadsWhatIsHeldAgainstWhatTheLevelTakes) {
    DBHelper::GetGameData()->data->hero_material = 200;
    PopupHeroes::getInstance().Show();
    RunSeconds(0.5f);
    const std::string text = TextOf("PopupHeroes/MaterialBar/Label");
    EXPECT_TRUE(text.starts_with("200/")) << text;
}

// Shards short for an evolve: the shortage names how many are missing, and going where they come from closes the
// roster.
TEST_F(SceneHomeTest, TheRostersShardShortageLeadsToWhereShardsComeFromAndTakesTheRosterAway) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Shop);
    PopupHeroes& roster = PopupHeroes::getInstance();
    roster.Show();
    RunSeconds(0.5f);
    roster.ClickTabEvolve();
    roster.ClickEvolve();
    RunSeconds(0.5f);
    ASSERT_TRUE(IsShown("PopupNotEnoughResource"));
    EXPECT_EQ(TextOf("PopupNotEnoughResource/TxtAmount"), "10");
    Tap("PopupNotEnoughResource/BtnGoTo");
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupNotEnoughResource"));
    EXPECT_FALSE(IsShown("PopupHeroes"));
}

// The bar along the header's foot follows the experience as it changes; the level's tooltip is laid out for its text
// as it opens.
TEST_F(SceneHomeTest, TheHeaderShowsTheExperienceTowardsTheNextLevelAndSizesTheTooltipAtOnce) {
    UIHeader& header = UIHeader::getInstance();
    ASSERT_TRUE(header.expBar);
    const Shared<DBGameData> game = DBHelper::GetGameData();
    game->exp = DBHelper::GetXPLevel(game->level) / 4;
    header.UpdateUI();
    EXPECT_NEAR(header.expBar->FillAmount(), 0.25f, 0.01f);
    EXPECT_TRUE(header.expBar->IsActive());

    const float closed = UiRect::Of(*header.toolTipLevel).Size().y;
    header.ClickLevel();
    EXPECT_GT(UiRect::Of(*header.toolTipLevel).Size().y, closed + 60) << "five lines of text, before the next frame";
}

TEST_F(SceneHomeTest, TheBarSelectsOnlyTabsThatExistAndLockedOnesKeepTheirLook) {
    UIBottomHome& bar = *Home().panelBottom;
    ButtonBottomHome& shop = *Home().m_BtnShop;
    ButtonBottomHome& battle = *Home().m_BtnBattle;
    EXPECT_FALSE(shop.IS_UNLOCK);
    RunSeconds(0.5f);
    const Vec2 battleScale = battle.icon->GetNode().LocalScale();
    bar.SetLayout(5);
    bar.SetLayout(-1);
    RunSeconds(0.5f);
    EXPECT_EQ(battle.icon->GetNode().LocalScale(), battleScale);
    bar.SetLayout(0);
    RunSeconds(0.5f);
    EXPECT_EQ(battle.icon->GetNode().LocalScale(), Vec2(1, 1)) << "the battle tab is no longer selected";
    EXPECT_EQ(shop.icon->GetNode().LocalScale(), Vec2(1, 1)) << "a locked tab does not change its look";
    Tap("BtnShop");
    EXPECT_EQ(Home().CurrentTab(), SceneHome::HomeSubScreen::Battle);
    EXPECT_TRUE(IsShown("Toast"));
}

// The Shop tab tapped again while it shows changes nothing: the shop stays where the player scrolled it.
TEST_F(SceneHomeTest, TheShopTabTappedAgainKeepsTheShopWhereItWasScrolled) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Shop);
    Tap("BtnShop");
    RunSeconds(0.5f);
    ASSERT_EQ(Home().CurrentTab(), SceneHome::HomeSubScreen::Shop);
    UiScroll& scroll = *Home().panelShop->shopScroll;
    const float atChests = scroll.VerticalPosition();
    scroll.SetVerticalPosition(0);
    RunSeconds(0.5f);
    ASSERT_NE(scroll.VerticalPosition(), atChests) << "the gold section lies elsewhere than the chests";
    Tap("BtnShop");
    RunSeconds(0.5f);
    EXPECT_EQ(Home().CurrentTab(), SceneHome::HomeSubScreen::Shop);
    EXPECT_NEAR(scroll.VerticalPosition(), 0, 0.01f);
}

// The two tryouts by hand: the log names the stamina's time frame, and the test box is rolled once, granted and
// shown.
TEST_F(SceneHomeTest, TheTryoutsLogTheTimeFrameAndGrantOneRollOfTheTestBox) {
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    Home().ClickTest();
    EXPECT_THAT(LogLines(), testing::Contains("Test: " + StaminaUtils::GetTimeFrameNow()));

    AddRows<DBGachaBox>(R"({"boxId": "CmpBoxW5", "item": "Ruby", "min": 25, "max": 25})");
    const int ruby = DBHelper::GetGameData()->ruby;
    Home().ClickTest1();
    EXPECT_EQ(DBHelper::GetGameData()->ruby, ruby + 25);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("BtnOk")) << "the reward is shown";
}

}  // namespace

namespace {

class SceneHomeFeaturesTest : public WithUi<ShippedDataTest> {};

// A run of the daily events comes back to their hub, the endless climb as the others.
TEST_F(SceneHomeFeaturesTest, ARunOfTheDailyEventsComesBackToTheirHub) {
    const std::pair<GameMode, const char*> runs[] = {{GameMode::Endless, SceneConfig::SCENE_ENDLESS},
                                                     {GameMode::BossRaid, SceneConfig::SCENE_BOSS_RAID_MODE}};
    for (const auto& [mode, scene] : runs) {
        CreatePlayer()->data->SetUnlockedFeature(GameFeature::DailyEvent);
        ReadFirstNotices();
        GameDataManager::getInstance().m_GameMode = mode;
        SceneHome::Open(scene, "daily_event");
        ASSERT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }, 20)) << EnumName(mode);
        EXPECT_TRUE(RunUntil([] { return IsShown("PopupDailyEvent"); }, 5)) << EnumName(mode);
        Restart();
    }
}

TEST_F(SceneHomeFeaturesTest, AnUnlockedFeatureShowsItsButtonAndItsPopupOpensByItselfOncePerAppRun) {
    const Shared<DBGameData> game = CreatePlayer();
    game->data->SetUnlockedFeature(GameFeature::DailyReward);
    ReadFirstNotices();
    SceneHome::launch().show_daily_reward = true;
    SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
    ASSERT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
    RunSeconds(1);
    ASSERT_TRUE(IsShown("PopupDailyReward"));
    EXPECT_EQ(SceneHome::instance()->PopupShowCount(), 1);
    Tap("PopupDailyReward/BtnClose");
    RunSeconds(1);
    EXPECT_FALSE(IsShown("PopupDailyReward"));
    EXPECT_EQ(SceneHome::instance()->PopupShowCount(), 0);
    Screenshot("home_features");
    EXPECT_TRUE(IsShown("btnDailyReward"));
    EXPECT_FALSE(IsShown("btnAdRewads"));
    Tap("btnDailyReward");
    RunSeconds(1);
    EXPECT_TRUE(IsShown("PopupDailyReward")) << "the button opens it again";
}

}  // namespace
