// The game-data layout writes what is typed straight into the save, refuses what is no whole number, keeps the
// winning and losing streaks apart, and its country switches follow the device's tier.

#include "data/ad_rewards/data_ad_rewards.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/config/game_player_prefs.h"
#include "data/enums/item_rarity.h"
#include "data/save/db_user_property.h"
#include "data/save/user_data.h"
#include "data/season_event/season_event_data.h"
#include "debug/data/ui_test_game_data.h"
#include "debug/panel/ui_test_game.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/device/application_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// Holds a player's save and a game-data layout made straight from its template, so most tests call
// the setters directly instead of going through the panel.
class GameDataPanelTest : public WithUi<DataTest> {
protected:
    GameDataPanelTest()
        : m_Save(CreatePlayer()),
          m_Layout(Templates::Find(TestLayoutTemplates::kGameData)->Instantiate().Require<UITestGameData>()) {
        m_Layout.Show(true);
        RunFrames();
    }

    // Types into the field and confirms it with its setter.
    void Enter(Ref<UiTextField> UITestGameData::* field, std::string_view text, void (UITestGameData::*setter)()) {
        (m_Layout.*field)->SetText(text);
        (m_Layout.*setter)();
    }
    DBUserProperty& Data() { return *m_Save->data; }

    // Declared before the layout and so initialized first: the player exists by the time the
    // layout is instantiated.
    Shared<DBGameData> m_Save;
    UITestGameData& m_Layout;
};

TEST_F(GameDataPanelTest, AWholeNumberIsStoredAsItIsTypedAndAnythingElseChangesNothing) {
    using L = UITestGameData;
    // The rows run in order on one save, and a refused text is checked against what came before
    // it. "1,000" leaves the 777 of the row above, "2147483648" is one past the largest 32-bit
    // integer and leaves 2147483647, and "12.5" leaves the 0 of a new player. Moving a row can
    // change what the next one should expect.
    const struct {
        Ref<UiTextField> L::* field;
        void (L::*setter)();
        const char* text;
        // A function and not a value, because it has to be read after the setter has run. A double
        // holds every 32-bit integer exactly, so the comparison loses nothing.
        std::function<double()> stored;
        double expected;
    } cases[] = {
        // The save holds no debt: it keeps a negative balance at nothing.
        {&L::m_EdtGold, &L::SetGold, "-5", [this] { return m_Save->gold; }, 0},
        {&L::m_EdtGold, &L::SetGold, "+250", [this] { return m_Save->gold; }, 250},
        {&L::m_EdtRuby, &L::SetRuby, " 777 ", [this] { return m_Save->ruby; }, 777},
        {&L::m_EdtRuby, &L::SetRuby, "1,000", [this] { return m_Save->ruby; }, 777},
        {&L::m_EdtEXP, &L::SetEXP, "2147483647", [this] { return m_Save->exp; }, 2147483647},
        {&L::m_EdtEXP, &L::SetEXP, "2147483648", [this] { return m_Save->exp; }, 2147483647},
        {&L::m_EdtStamina, &L::SetStamina, "12", [this] { return m_Save->stamina->value; }, 12},
        {&L::m_EdtIAPValue, &L::SetIAPValue, "12.5", [this] { return Data().usd_spent; }, 0},
        {&L::m_EdtIAPValue, &L::SetIAPValue, "12", [this] { return Data().usd_spent; }, 12},
        {&L::m_EdtGoldKey, &L::SetKey_Gold, "3", [this] { return Data().GetKey_Gold(); }, 3},
        {&L::m_EdtEventToken, &L::SetEventToken, "40", [this] { return Data().season_event_data->season_event_token; },
         40},
        {&L::m_EdtSelectItemChestS, &L::SetChestSelectS, "2",
         [this] { return Data().GetChestSSelectByRarity(ItemRarity::Epic); }, 2},
        {&L::m_EdtAdWatchedToday, &L::SetAdWatchedToday, "4",
         [this] { return Data().GetAdRewards()->ad_watched_today; }, 4},
        {&L::m_EdtBestChapter, &L::SetBestChapter, "9", [] { return UserData::GetBestWorld(); }, 9},
    };
    for (const auto& c : cases) {
        Enter(c.field, c.text, c.setter);
        EXPECT_EQ(c.stored(), c.expected) << c.text;
    }
    // The last text typed here was the refused "1,000". The accepted rows after it refreshed the
    // layout, which brought the stored 777 back.
    EXPECT_EQ(m_Layout.m_EdtRuby->Text(), "777") << "the fields show what the save holds";
    // No accepted edit follows this one, so nothing refreshes the field and the typed text stays.
    m_Layout.m_EdtRuby->SetText("many");
    m_Layout.SetRuby();
    EXPECT_EQ(m_Layout.m_EdtRuby->Text(), "many") << "a text that is no number stays until the next refresh";
}

TEST_F(GameDataPanelTest, AStreakOfOneKindClearsTheOtherOnlyWhenItIsAboveNothing) {
    using L = UITestGameData;
    Data().count_seri_lose = 4;
    // A win streak of 0 is stored but leaves the four losses alone.
    Enter(&L::m_EdtSeriWin, "0", &L::SetSeriWin);
    EXPECT_EQ(std::tuple(Data().count_seri_win, Data().count_seri_lose), std::tuple(0, 4));
    // Above nothing, the win streak sets the losses from 4 to 0. The losing streak does the same
    // to the wins below.
    Enter(&L::m_EdtSeriWin, "3", &L::SetSeriWin);
    EXPECT_EQ(std::tuple(Data().count_seri_win, Data().count_seri_lose), std::tuple(3, 0));
    Enter(&L::m_EdtSeriLose, "2", &L::SetSeriLose);
    EXPECT_EQ(std::tuple(Data().count_seri_win, Data().count_seri_lose), std::tuple(0, 2));
}

TEST_F(GameDataPanelTest, ACountrySwitchMovesTheDeviceToItsTierAndOnlyThatSwitchStaysOn) {
    // Set from code, the switch still has to run its handler: the country is read right after,
    // with no frame in between.
    m_Layout.m_ToggerTier_Whale->SetOn(true);
    EXPECT_EQ(ApplicationManager::GetCountryCode(), "us");
    EXPECT_TRUE(m_Layout.m_ToggerTier_Whale->IsOn());
    EXPECT_FALSE(m_Layout.m_ToggerTier_Dolphin->IsOn());
    // The first switch is not turned off by the test, so it is the layout that has to clear it.
    m_Layout.m_ToggerTier_Dolphin->SetOn(true);
    EXPECT_EQ(ApplicationManager::GetCountryCode(), "se");
    EXPECT_FALSE(m_Layout.m_ToggerTier_Whale->IsOn());
    EXPECT_TRUE(m_Layout.m_ToggerTier_Dolphin->IsOn());
}

TEST_F(GameDataPanelTest, ShardsAreAddedToWhatTheHeroHasAndAHeroWithoutAFieldGetsNone) {
    // No hero rows have been added yet, so the draw has nothing to choose from. The shards must
    // stay without an entry, not gain one at zero.
    m_Layout.m_EdtRandomShard->SetText("4");
    m_Layout.GetRandomHeroShard();
    EXPECT_TRUE(Data().shards.empty()) << "with no hero to draw, nothing";
    AddRows<DBHeroConfig>(R"({"hero_name_code": "Knight"})");
    // Five held and ten typed make 15. The field then shows this new total in place of the amount
    // typed.
    Data().shards["Knight"] = 5;
    m_Layout.m_EdtKnightShard->SetText("10");
    m_Layout.GetHeroShard("Knight");
    EXPECT_EQ(Data().shards.GetOr("Knight"), 15);
    EXPECT_EQ(m_Layout.m_EdtKnightShard->Text(), "15");
    m_Layout.GetHeroShard("Mage");
    // The fallback of -1 tells a missing entry from an empty one: 0 means that Mage has an entry,
    // with no shards added to it.
    EXPECT_EQ(Data().shards.GetOr("Mage", -1), 0);
    m_Layout.m_EdtRandomShard->SetText("4");
    m_Layout.GetRandomHeroShard();
    // The 15 from before and the 4 drawn make 19.
    EXPECT_EQ(Data().shards.GetOr("Knight"), 19) << "Knight is the only hero to draw";
}

// The tester's way: the panel's game-data button, a field, its button; the header shows the new gold at once.
TEST_F(GameDataPanelTest, ThroughThePanelTheGoldTypedIsTheGoldHeld) {
    m_Save->data->is_tester = 1;
    UITestGame& panel = UITestGame::getInstance();
    panel.Show();
    panel.Expand();
    RunSeconds(0.5f);
    Tap("BtnGameData");
    Tap("EdtGold");
    // Six presses empty a field of up to six characters. Digits left behind would join the 12345
    // and be stored with it.
    for (int i = 0; i < 6; ++i) PressKey(Key::Backspace);
    Type("12345");
    Tap("BtnSetGold");
    EXPECT_EQ(m_Save->gold, 12345);
}

}  // namespace

namespace {

// The sign-out clears every preference, so the configuration set is written after it, and is still there for the
// start that follows.
TEST_F(GameDataPanelTest, TheConfigurationSetIsStoredAfterTheSignOutHasClearedThePreferences) {
    // Two preferences are seeded: one that must come back with the new value and one that must be
    // gone afterwards.
    GamePlayerPrefs::SetString("config_test", "old");
    GamePlayerPrefs::SetInt("setting_MUSIC", 0);
    m_Layout.m_EdtConfigTest->SetText("qa_set");
    m_Layout.SetConfigTest();
    // Gives the sign-out time to run to its end before the preferences are read.
    RunSeconds(10);
    // HasKey tells a cleared preference from the 0 stored above.
    EXPECT_FALSE(GamePlayerPrefs::HasKey("setting_MUSIC")) << "signed out, the preferences cleared";
    // Written before the clearing, the new value would have been lost along with the music
    // setting.
    EXPECT_EQ(GamePlayerPrefs::GetString("config_test"), "qa_set");
}

}  // namespace
