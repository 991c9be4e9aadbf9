/*
 * Runs the weapon test scene and checks how it swaps weapons and guards the hero's health, how it
 * picks an environment and how it restarts on a win. The tests steer it through the hero's own
 * callbacks, m_OnHitted and m_OnWin, rather than through a real fight. A static counter of starts
 * survives each load and chooses the environment. The last two tests cover components that a scene
 * may carry: lists of perks and weapons, and a time scale.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "combat/damage/dam_model.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/catalogue/weapons/weapons.h"
#include "data/save/user_data.h"
#include "debug/run/bench/test_lists.h"
#include "debug/run/bench/test_weapon_controller.h"
#include "engine/assets/package.h"
#include "engine/reflect/json.h"
#include "engine/scene/scenes.h"
#include "foundation/text/game_setting.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/screenshot.h"

namespace {

// The scene "TestWeapon" on the first world, with the shipped catalogue.
class WeaponBenchTest : public ShippedDataTest {
protected:
    // Prepares the player and the run but opens no scene. Each test opens the bench itself, as one
    // needs it several times and another not at all.
    WeaponBenchTest() {
        CreatePlayer();
        UserData::SaveIsFinishTut(true);
        GameDataManager::getInstance().m_GameMode = GameMode::StoryMode;
        GameDataManager::getInstance().ClearMissionData();
        UserData::SaveCurWorldID(1);
    }
    ~WeaponBenchTest() override {
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
        // The bench switches the damage text off in the shared settings, so they are loaded again
        // for the tests that follow.
        GameSetting::getInstance().LoadSetting();
    }

    // Each call loads the scene afresh, which counts as a new start. The reference it returns
    // belongs to that scene and should not be used after the next load.
    TestWeaponController& Open() {
        Scenes::Load(TestWeaponController::kScene);
        RunSeconds(1);
        const Ref<TestWeaponController> bench = FindFirstOfType<TestWeaponController>();
        EXPECT_TRUE(bench);
        return *bench;
    }
    static HeroController& Hero() { return *InGameManager::getInstance().m_Hero; }
    // A hit that leaves the hero at that share of its health.
    static void HitTo(float share) {
        HeroController& hero = Hero();
        hero.m_HeroDataCurrent->m_HP = hero.m_HeroData->m_HP * share;
        hero.m_OnHitted(DamModel{});
    }
    static float Share() { return Hero().m_HeroDataCurrent->m_HP / Hero().m_HeroData->m_HP; }
    static std::string Weapon() { return GameDataManager::getInstance().m_CurHero->m_Weapon->m_NameCode; }
};

TEST_F(WeaponBenchTest, TheHeroSwapsToTheSecondWeaponUnder65PercentAndNeverStaysUnderAQuarter) {
    TestWeaponController& bench = Open();
    EXPECT_EQ(bench.currentTest, 1);
    EXPECT_EQ(Weapon(), "IronMace");
    EXPECT_FALSE(GameSetting::getInstance().SHOW_TEXT_DAM);
    Screenshot("weapon_bench");

    HitTo(0.7f);
    EXPECT_EQ(bench.currentTest, 1);
    HitTo(0.6f);
    EXPECT_EQ(bench.currentTest, 2);
    EXPECT_EQ(Weapon(), "MagicStaff");
    EXPECT_NEAR(Share(), 0.6f, 1e-4) << "the swap keeps the health";
    // A share of 0.1 is below the floor, so the bench lifts it to 0.25 within the hit callback.
    HitTo(0.1f);
    EXPECT_NEAR(Share(), 0.25f, 1e-4);
    EXPECT_TRUE(Hero().IS_ALIVE);
    // Goes well above the threshold and back below it, which would reveal a swap that runs both
    // ways.
    HitTo(0.9f);
    HitTo(0.5f);
    EXPECT_EQ(bench.currentTest, 2) << "never back to the first";
}

TEST_F(WeaponBenchTest, EachStartShowsTheNextOfTheThreeEnvironments) {
    std::vector<int> shown;
    for (int start = 0; start < 3; ++start) {
        const TestWeaponController& bench = Open();
        const Ref<Node> environments[] = {bench.m_Evn1, bench.m_Evn2, bench.m_Evn3};
        // Here -1 means none seen yet, so a second active environment fails the check in the loop,
        // and no active one fails the comparison after it.
        int active = -1;
        for (int i = 0; i < 3; ++i) {
            if (!environments[i]->IsActiveSelf()) continue;
            EXPECT_EQ(active, -1) << "only one at a time";
            active = i;
        }
        EXPECT_EQ(active, TestWeaponController::m_RandMap % 3);
        shown.push_back(active);
    }
    // The counter may begin anywhere, so only the set of results is fixed: starts 4, 5 and 6 show
    // 1, 2 and 0, which sort to 0, 1 and 2.
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
}

TEST_F(WeaponBenchTest, AWinStartsTheBenchAgain) {
    Open();
    // Read after the bench has opened, so that the one further start can only come from the win.
    const int starts = TestWeaponController::m_RandMap;
    Hero().m_OnWin();
    RunSeconds(1);
    EXPECT_EQ(TestWeaponController::m_RandMap, starts + 1);
}

// The lists that a test scene may set beside its hero: filled afresh each time they are switched on, and only beside a
// hero.
TEST_F(WeaponBenchTest, TheTestListsNameEveryConfiguredPerkAndWeaponBesideAHero) {
    Open();
    // The lists fill as the component is added, so a node without a hero shows at once that they
    // stay empty.
    Node& alone = Node::Create("NoHero");
    EXPECT_TRUE(alone.Add<TestPerk>().m_ListPerk.empty());
    EXPECT_TRUE(alone.Add<TestWeapon>().m_ListWeapons.empty());

    // Two perk files of the test build, named after their perks.
    const std::filesystem::path folder = Folder() / "perk_files";
    // Written in the reverse of the expected order, so the list cannot pass by echoing the order
    // of writing.
    for (const char* code : {"MagicBall", "Axe"}) {
        std::filesystem::create_directories(folder / "Config/Perk");
        // The stream is a temporary and closes at the end of the statement, so each file is
        // complete before the folder is mounted.
        std::ofstream(folder / "Config/Perk" / fmt::format("{}.json", code))
            << ToJson(*DBHelper::GetPerkModelByNameCode(code));
    }
    // Must come before TestPerk is added, since that is when the list is read.
    Package::MountFolder(folder);

    Node& heroNode = Hero().GetNode();
    TestPerk& perks = heroNode.Add<TestPerk>();
    const std::vector<std::string> configured = {"Axe", "MagicBall"};
    EXPECT_EQ(perks.m_ListPerk, configured);
    EXPECT_EQ(perks.m_Hero.Get(), &Hero()) << "the hero on its own node";

    TestWeapon& weapons = heroNode.Add<TestWeapon>();
    std::vector<std::string> names;
    for (const Shared<WeaponModel>& weapon : DBHelper::GetAllConfigWeaponModels()) names.push_back(weapon->m_NameCode);
    // Without this, two empty lists would count as equal below.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(weapons.m_ListWeapons, names);
    EXPECT_EQ(weapons.m_CurWeapon, Hero().m_CurrentWeapon);
    EXPECT_TRUE(weapons.m_ListWeaponsSkin.empty());

    // Switched off and on, they fill again rather than grow.
    perks.SetEnabled(false);
    perks.SetEnabled(true);
    weapons.SetEnabled(false);
    weapons.SetEnabled(true);
    EXPECT_EQ(perks.m_ListPerk.size(), configured.size());
    EXPECT_EQ(weapons.m_ListWeapons.size(), names.size());
}

TEST_F(WeaponBenchTest, TheTimeScaleStartsAtTheGamesAndAppliesItsOwn) {
    Time::SetScale(0.5f);
    TestTimeScale& scale = Node::Create("TimeScale").Add<TestTimeScale>();
    EXPECT_EQ(scale.m_TimeScale, 0.5f);
    // Setting the field is followed by SetupTimeScale, the call that carries the value to the
    // game's clock.
    scale.m_TimeScale = 2;
    scale.SetupTimeScale();
    EXPECT_EQ(Time::Scale(), 2);
    // The time scale is global and would change the pace of later tests.
    Time::SetScale(1);
}

}  // namespace
