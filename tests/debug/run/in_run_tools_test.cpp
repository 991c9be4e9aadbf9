/*
 * Drives the in-run test panel and the perk and weapon popups it opens, and checks what they
 * change in a run. The fixture writes the save and the run's state first, loads the story scene on
 * top of them, and leaves each test a scene with a hero. Taps go through the interface, while
 * results are read from three places that must agree: the scene, InGameManager and
 * GameDataManager. The weapon table test at the end uses none of this and calls a static function
 * directly.
 */
#include <gtest/gtest.h>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/enums/game_feature.h"
#include "data/enums/perk_type.h"
#include "data/enums/weapon_type.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "debug/panel/ui_test_game.h"
#include "debug/run/popup_test_perk.h"
#include "debug/run/popup_test_weapon.h"
#include "debug/run/ui_test_in_game.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/constants.h"
#include "foundation/scenes/scene_config.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/item_perk.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

// The first world's story run as the game opens it, for a player whom the save marks as a tester.
class InRunToolsTest : public WithUi<ShippedDataTest> {
protected:
    // The player comes first because the later lines write into its save, and mode, play type and
    // world are set before the scene loads so that it starts from them. The checks are EXPECTs
    // because gtest's ASSERT macros return from the function, which a constructor does not allow.
    InRunToolsTest() {
        CreatePlayer();
        UserData::SaveIsFinishTut(true);
        Run().m_GameMode = GameMode::StoryMode;
        Run().m_GameplayType = PlayType::Standard;
        Run().ClearMissionData();
        // Each test therefore opens the panel as a tester unless it overwrites this flag, as the
        // test of the gate does.
        Progress().is_tester = 1;
        UserData::SaveCurWorldID(1);
        Scenes::Load(SceneConfig::SCENE_STORY_MODE);
        RunFrames(2);
        m_Scene = SceneStoryMode::GetInstance();
        EXPECT_TRUE(m_Scene && m_Scene->m_Hero);
        // The mission objective popup has to be gone before a test taps, or it could lie over the
        // panel's buttons.
        EXPECT_TRUE(RunUntil([] { return !IsShown("PopupMissionObjective"); }));
    }
    ~InRunToolsTest() override {
        // These flags are static and outlive the scene. A test that ends with a popup open would
        // otherwise hand its pause to the next test.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    static DBUserProperty& Progress() { return *DBHelper::GetGameData()->data; }
    // Looks the hero up in the scene on each call, so after a reload it gives the new hero, while
    // a reference kept from before does not.
    HeroController& Hero() { return *m_Scene->m_Hero; }

    // Returns the panel even when the player may not use it, so callers judge access by whether
    // the buttons are shown.
    UITestInGame& OpenPanel() {
        UITestInGame& panel = UITestInGame::getInstance();
        panel.Show();
        RunFrames(2);
        return panel;
    }
    // Lists the enum names of the perks, not their m_NameCode, so whatever is compared with the
    // result must go through EnumName too.
    static std::vector<std::string> Listed(const PopupPerk& popup) {
        std::vector<std::string> codes;
        for (const auto& perk : popup.m_ListPerks) codes.push_back(EnumName(perk->m_PerkName));
        return codes;
    }

    Ref<SceneStoryMode> m_Scene;
};

TEST_F(InRunToolsTest, OnlyATesterGetsThePanel) {
    // The disabling preference counts against test mode only: with test mode on, 0 shows the panel
    // and 1 hides it, but a saved flag of 1 shows it even with the preference at 1.
    struct Case {
        int savedFlag;
        bool testMode;
        bool cheatMode;
        int disabled;
        bool shown;
    };
    // Cheat mode makes a tester elsewhere, but only test mode or the save's flag opens this panel.
    for (const Case& c : {Case{1, false, false, 1, true}, Case{0, true, false, 0, true}, Case{0, true, false, 1, false},
                          Case{0, false, false, 0, false}, Case{0, false, true, 0, false}}) {
        Progress().is_tester = c.savedFlag;
        Constants::Get().TEST_MODE = c.testMode;
        Constants::Get().CHEAT_MODE = c.cheatMode;
        GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CONFIG_DISABLE_TEST_MODE, c.disabled);
        OpenPanel();
        EXPECT_EQ(IsShown("UITestInGame/BtnTestWin"), c.shown)
            << c.savedFlag << c.testMode << c.cheatMode << c.disabled;
        EXPECT_EQ(IsShown("BtnTestPerk"), c.shown);
        // Each row must begin without the panel of the row before. InstanceOf may find nothing,
        // hence the check before the removal.
        if (const Ref<UITestInGame>& panel = InstanceOf<UITestInGame>()) panel->RemovePopup();
        RunFrames(1);
    }
    // The constants are shared beyond this test, so both modes are switched off again.
    Constants::Get().TEST_MODE = Constants::Get().CHEAT_MODE = false;
}

// Made in a run, the panel goes with it; the debug panel's switch then reads off, and turned on in the next run it
// makes a panel for that run.
TEST_F(InRunToolsTest, ThePanelGoesWithItsRunAndTheSwitchSaysSo) {
    UITestGame& debug = UITestGame::getInstance();
    debug.Show();
    debug.Expand();
    RunFrames(2);
    // The first tap turns the switch on, which makes the panel in the current run.
    Tap("ToggleShowTestIngame");
    RunFrames(2);
    ASSERT_TRUE(IsShown("UITestInGame/BtnTestWin"));
    debug.Collapse();

    Scenes::Load(SceneConfig::SCENE_HOME);
    RunSeconds(1);
    // InstanceOf can answer that there is no panel. getInstance returns a reference and could not.
    EXPECT_FALSE(InstanceOf<UITestInGame>());
    EXPECT_FALSE(IsShown("BtnTestWin"));
    debug.Expand();
    EXPECT_FALSE(Shown("ToggleShowTestIngame").Require<UiToggle>().IsOn());

    debug.Collapse();
    Scenes::Load(SceneConfig::SCENE_STORY_MODE);
    RunSeconds(1);
    debug.Expand();
    // One tap is enough only because the switch reads off by now. Had it stayed on, this tap would
    // turn it off and no panel would appear.
    Tap("ToggleShowTestIngame");
    RunFrames(2);
    EXPECT_TRUE(IsShown("UITestInGame/BtnTestWin"));
    debug.Hide();
}

TEST_F(InRunToolsTest, WinFillsThePiggyBankForTheRoundsLeftThenCompletesTheRoomAfterThreeSeconds) {
    // Both the goal and the unlocked feature are in place before the tap, so that the bank can
    // take points.
    SetConfig("piggybank_point_goal", "10|10");
    Progress().SetUnlockedFeature(GameFeature::PiggyBank);
    MissionStoryModeController& mission = *m_Scene->m_MissionController;
    ASSERT_GE(mission.RoundCount(), 3);
    // Leaves three rounds whatever the mission's length: with 10 rounds the current one becomes 7
    // and the bank gains 3. The check above keeps the index from going negative.
    mission.currentRound = mission.RoundCount() - 3;
    const int before = Progress().piggy_bank_point;
    OpenPanel();
    Screenshot("in_run_test_panel");
    Tap("BtnTestWin");
    EXPECT_EQ(Progress().piggy_bank_point, before + 3);
    // The run counts as ended at the tap itself; only the completion screen is delayed.
    EXPECT_TRUE(m_Scene->IS_ENDED_GAME);
    // Brackets the delay: no screen after 2.5 seconds, then a wait with a limit of 2 for it to
    // come.
    RunSeconds(2.5f);
    EXPECT_FALSE(IsShown("UIMissionComplete"));
    ASSERT_TRUE(RunUntil([] { return IsShown("UIMissionComplete"); }, 2));
}

TEST_F(InRunToolsTest, ABossRaidWinFillsNoPiggyBank) {
    SetConfig("piggybank_point_goal", "10|10");
    Progress().SetUnlockedFeature(GameFeature::PiggyBank);
    // Only the mode changes. The scene was loaded as a story run and stays one, so the difference
    // in the result comes from the mode read at the tap.
    Run().m_GameMode = GameMode::BossRaid;
    OpenPanel();
    Tap("BtnTestWin");
    EXPECT_EQ(Progress().piggy_bank_point, 0);
    EXPECT_TRUE(m_Scene->IS_ENDED_GAME);
    // The mode is kept in the singleton and not in the scene, so it is put back by hand.
    Run().m_GameMode = GameMode::StoryMode;
}

TEST_F(InRunToolsTest, LoseKillsTheHeroInPlay) {
    OpenPanel();
    // Clears only InGameManager's reference. The scene keeps its own, from which the hero is put
    // back for the second tap.
    InGameManager::getInstance().m_Hero = {};
    Tap("BtnTestLose");  // no hero in play: nothing happens
    InGameManager::getInstance().m_Hero = m_Scene->m_Hero;
    EXPECT_TRUE(Hero().IS_ALIVE);
    Tap("BtnTestLose");
    EXPECT_FALSE(Hero().IS_ALIVE);
}

TEST_F(InRunToolsTest, ThePerkPopupListsEveryPossiblePerkPausesAndAppliesThePick) {
    OpenPanel();
    Tap("BtnTestPerk");
    RunSeconds(1);
    PopupTestPerk& popup = PopupTestPerk::getInstance();
    ASSERT_TRUE(popup.IsShowing());
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    const PerkList possible = GameDataManager::GetAllPossiblePerk();
    EXPECT_EQ(popup.m_ListPerks.size(), possible.size());
    // Guards the size checks around it, which a short list of ordinary length would also satisfy.
    EXPECT_GT(possible.size(), 3u) << "more than a normal offer";
    EXPECT_EQ(popup.m_ListItemPerks.size(), possible.size());
    Screenshot("in_run_test_perks");

    const auto skill = std::ranges::find(popup.m_ListPerks, PerkCategory::PassiveSkill, &PerkModel::m_Category);
    ASSERT_NE(skill, popup.m_ListPerks.end());
    const Shared<PerkModel>& picked = *skill;
    // Cards and perks share one order, so the perk at index 5 belongs to the card at index 5. The
    // handler is called directly in place of a tap.
    popup.OnApplyItemPerk(*popup.m_ListItemPerks[skill - popup.m_ListPerks.begin()]);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_TRUE(PerkRules::FindType(Run().m_ListPassivePerks, picked->m_PerkName));
    // The popup closes within the call above, but the pause is checked only after two more frames.
    RunFrames(2);
    EXPECT_FALSE(InGameManager::IS_PAUSE);

    // Shown again, it keeps one card for each perk, whatever the number before.
    popup.Show({}, {}, {}, {});
    RunFrames(2);
    EXPECT_EQ(popup.m_PanelPerks->Children().size(), popup.m_ListPerks.size());
    popup.Hide();
}

TEST_F(InRunToolsTest, TheWeaponPopupOffersOnlyOtherBaseWeaponsAndArmsTheHeroAtOnce) {
    OpenPanel();
    Tap("BtnTestWeapon");
    RunSeconds(1);
    PopupTestWeapon& popup = PopupTestWeapon::getInstance();
    ASSERT_TRUE(popup.IsShowing());
    const std::vector<std::string> listed = Listed(popup);
    // The run keeps the weapon in hand as a perk of the Weapon category among its ordinary perks.
    const auto held = std::ranges::find(Run().m_ListPerks, PerkCategory::Weapon, &PerkModel::m_Category);
    ASSERT_NE(held, Run().m_ListPerks.end());
    EXPECT_EQ(std::ranges::count(listed, EnumName((*held)->m_PerkName)), 0) << "not the weapon in hand";
    for (const auto& perk : popup.m_ListPerks) {
        EXPECT_EQ(perk->m_Category, PerkCategory::Weapon);
        EXPECT_FALSE(PerkRules::IsEvolution(*perk)) << perk->m_NameCode;
    }
    Screenshot("in_run_test_weapons");

    const auto mace = std::ranges::find(popup.m_ListPerks, PerkType::IronMace, &PerkModel::m_PerkName);
    ASSERT_NE(mace, popup.m_ListPerks.end());
    popup.OnApplyItemPerk(*popup.m_ListItemPerks[mace - popup.m_ListPerks.begin()]);
    // The hero's current data, the weapon it carries and the run's stored hero must all change in
    // the same call; no frame runs in between.
    EXPECT_EQ(Hero().m_HeroDataCurrent->m_Weapon->m_NameCode, "IronMace");
    EXPECT_EQ(Hero().m_CurrentWeapon->m_Pose, WeaponPoseType::melee_2);
    EXPECT_EQ(Run().m_CurHero->m_Weapon->m_NameCode, "IronMace");
    // The new weapon's perk replaces the old one. A count of 2 would mean that it was merely
    // added.
    const auto weapons = std::ranges::count(Run().m_ListPerks, PerkCategory::Weapon, &PerkModel::m_Category);
    EXPECT_EQ(weapons, 1);
    EXPECT_TRUE(PerkRules::FindType(Run().m_ListPerks, PerkType::IronMace));
    EXPECT_FALSE(popup.IsShowing());
}

TEST_F(InRunToolsTest, AReloadedHeroTakesThePlaceOfTheOldOneAndItsDeathIsTheRunsToo) {
    HeroController& old = Hero();
    // An unusual position, so that the new hero can have it only by taking it over.
    old.SetPosition({1.5f, -2});
    m_Scene->ReloadHeroTest();
    RunFrames(2);
    ASSERT_TRUE(m_Scene->m_Hero);
    HeroController& fresh = Hero();
    // After the reload the old reference serves only for its address, since that hero is gone.
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(InGameManager::getInstance().m_Hero.Get(), &fresh);
    EXPECT_EQ(fresh.Position(), Vec2(1.5f, -2));
    EXPECT_EQ(fresh.GetNode().Parent(), m_Scene->m_HeroParent.Get());
    EXPECT_EQ(FindAllOfType<HeroController>().size(), 1u) << "the old one is gone";

    // Moved once more, so that the recorded place of death cannot be the one carried over by the
    // reload.
    fresh.SetPosition({0.5f, 1});
    fresh.DoDie();
    EXPECT_EQ(m_Scene->m_HeroDiePos, Vec2(0.5f, 1)) << "the run hears the death";
}

TEST(TestWeaponTable, EachWeaponPerkArmsItsWeaponInItsPose) {
    struct Case {
        PerkType perk;
        WeaponType weapon;
        WeaponPoseType pose;
    };
    // The pose does not follow from the weapon: FrostStaff and BlizzardSummoner both arm the
    // FrostStaff, one in gun2 and the other in gun1. RepeaterCrossbow and MagicBall share both
    // weapon and pose.
    for (const Case& c : {Case{PerkType::AmethystBlade, WeaponType::OldSword, WeaponPoseType::melee_1},
                          Case{PerkType::StaffOfDoom, WeaponType::MagicStaff, WeaponPoseType::gun2},
                          Case{PerkType::SoulEdge, WeaponType::ShadowBlade, WeaponPoseType::melee_3},
                          Case{PerkType::FrostStaff, WeaponType::FrostStaff, WeaponPoseType::gun2},
                          Case{PerkType::BlizzardSummoner, WeaponType::FrostStaff, WeaponPoseType::gun1},
                          Case{PerkType::EndlessExplosion, WeaponType::Firecracker, WeaponPoseType::gun1},
                          Case{PerkType::RepeaterCrossbow, WeaponType::Crossbow, WeaponPoseType::gun1},
                          Case{PerkType::MagicBall, WeaponType::Crossbow, WeaponPoseType::gun1}}) {
        const auto [weapon, pose] = PopupTestWeapon::WeaponFor(c.perk);
        EXPECT_EQ(weapon, c.weapon) << EnumName(c.perk);
        EXPECT_EQ(pose, c.pose) << EnumName(c.perk);
    }
}

}  // namespace
