#include <gtest/gtest.h>

#include "data/account/player_levels.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/scenes/scene_config.h"
#include "home/battle/ui_bottom_home.h"
#include "home/features/game_features_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "loadout/heroes/popup_heroes.h"
#include "platform/deep_links.h"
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

}  // namespace

namespace {

class SceneHomeFeaturesTest : public WithUi<ShippedDataTest> {};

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
