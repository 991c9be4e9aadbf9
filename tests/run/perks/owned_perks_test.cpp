/*
 * Tests the perks a run knows, offers and owns. LoadAllPerksData builds the run's catalogue from
 * the rows and the current world, RefreshListPerks draws the offers from it, and grants go into
 * separate lists of active and passive perks. Rows added during a test need another load before
 * they can be granted. Levels are kept on the owned copies, so the catalogue's records stay at 0.
 * The last test covers single lookups, which work without the run's lists.
 */
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/enums/weapon_type.h"
#include "data/save/progress.h"
#include "foundation/constants.h"
#include "run_perks_fixture.h"

namespace {

using OwnedPerksTest = RunPerksTest;

TEST_F(OwnedPerksTest, TheCatalogueCoversTheFurthestWorldAndAnnouncesNewPerksOnce) {
    // In world 7 both Torch and Brick are unlocked. Chakram and Cross are marked as belonging to
    // equipment and to a hero, which keeps them out of the catalogue.
    AddRows<DBPerk>(R"([
        {"name_code": "Torch", "category": "ActiveSkill", "act_unlock": 3, "active_lv1": {}},
        {"name_code": "Brick", "category": "ActiveSkill", "act_unlock": 7, "active_lv1": {}},
        {"name_code": "Chakram", "category": "ActiveSkill", "data": {"equipment": 1}},
        {"name_code": "Cross", "category": "ActiveSkill", "data": {"hero": 1}}])");
    // Torch counts as already announced, which leaves Brick as the one new perk.
    DBHelper::Progress().list_new_perk_tut["Torch"] = 1;
    Run().m_CurWorld = 7;
    Run().LoadAllPerksData();

    EXPECT_TRUE(PerkRules::Contains(Run().m_ListAllPerks, PerkType::Brick));
    EXPECT_FALSE(PerkRules::Contains(Run().m_ListAllPerks, PerkType::Chakram));
    EXPECT_FALSE(PerkRules::Contains(Run().m_ListAllPerks, PerkType::Cross));
    EXPECT_EQ(Codes(Run().m_ListNewPerks), "Brick");
    // Loading records the announcement itself, so the second load below has nothing new to report.
    EXPECT_EQ(DBHelper::Progress().list_new_perk_tut.GetOr("Brick"), 1);

    Run().m_ListNewPerks.clear();
    Run().LoadAllPerksData();
    EXPECT_EQ(Codes(Run().m_ListNewPerks), "");
    // Torch unlocks in world 3, so a load for world 2 leaves it out.
    Run().m_CurWorld = 2;
    Run().LoadAllPerksData();
    EXPECT_FALSE(PerkRules::Contains(Run().m_ListAllPerks, PerkType::Torch));
}

TEST_F(OwnedPerksTest, OffersHoldOnlyTheHerosOwnWeaponAndNoEvolution) {
    const auto offered = [] {
        Run().RefreshListPerks();
        return Codes(Run().m_ListPerksForLevelUp);
    };
    // Without a hero both starting weapons are on offer. A hero without a weapon keeps the
    // crossbow, and one with a staff keeps the staff.
    EXPECT_EQ(offered(),
              "Crossbow MagicStaff MagicBall Axe Mjolnir Boomerang TheHeart IronAnvil ExpBook Gold HealingPotion");

    Run().m_CurHero = MakeShared<HeroModel>();
    EXPECT_EQ(offered(), "Crossbow MagicBall Axe Mjolnir Boomerang TheHeart IronAnvil ExpBook Gold HealingPotion");
    Run().m_CurHero->m_Weapon = MakeShared<WeaponModel>();
    Run().m_CurHero->m_Weapon->m_NameCode = "MagicStaff";
    EXPECT_EQ(offered(), "MagicStaff MagicBall Axe Mjolnir Boomerang TheHeart IronAnvil ExpBook Gold HealingPotion");
    EXPECT_EQ(Codes(Run().m_ListAllPerksCanSelect), Codes(Run().m_ListPerksForLevelUp));
}

TEST_F(OwnedPerksTest, GrantsStackUpToTheHighestLevelInSixSlots) {
    // Boomerang's levels end at 3 and TheHeart's at 5, so the grants beyond them are dropped.
    Own(PerkType::Boomerang, 4);
    Own(PerkType::TheHeart, 6);
    EXPECT_EQ(Owned(), "Boomerang:3");
    EXPECT_EQ(Run().m_ListPassivePerks.at(0)->currentStacking, 5);
    EXPECT_EQ(Perk(PerkType::Boomerang)->currentStacking, 0) << "the catalogue keeps its own record";

    // The potion is used up at once and takes no slot: six weapons still fit below.
    Own(PerkType::HealingPotion);
    AddRows<DBPerk>(R"([{"name_code": "Torch", "category": "ActiveSkill", "active_lv1": {}},
                        {"name_code": "Brick", "category": "ActiveSkill", "active_lv1": {}},
                        {"name_code": "Cross", "category": "ActiveSkill", "active_lv1": {}}])");
    Run().LoadAllPerksData();
    // With Boomerang these make seven weapons for six slots, so Cross, the last, is turned away.
    for (const PerkType type :
         {PerkType::Crossbow, PerkType::MagicBall, PerkType::Axe, PerkType::Torch, PerkType::Brick, PerkType::Cross})
        Own(type);
    EXPECT_EQ(Owned(), "Boomerang:3 Crossbow:1 MagicBall:1 Axe:1 Torch:1 Brick:1");
    // Full slots stop new perks, not a further level of one already owned.
    Own(PerkType::Axe);
    EXPECT_EQ(Run().m_ListPerks.at(3)->currentStacking, 2);
}

TEST_F(OwnedPerksTest, AnEvolutionTakesTheFirstBaseSlotOnceEveryRequirementIsMet) {
    Own(PerkType::Crossbow);
    Own(PerkType::Axe, 5);
    Own(PerkType::Mjolnir, 4);
    Own(PerkType::Stormbreaker);
    EXPECT_EQ(Owned(), "Crossbow:1 Axe:5 Mjolnir:4") << "the hammer is one level short";

    // The fifth level of Mjolnir completes the recipe. Stormbreaker takes the place of Axe, the
    // first of its bases, and Mjolnir's slot is freed.
    Own(PerkType::Mjolnir);
    Own(PerkType::Stormbreaker);
    EXPECT_EQ(Owned(), "Crossbow:1 Stormbreaker:1");

    // RedChopper needs the axe as well as the anvil, and the axe was used up by the earlier
    // evolution.
    Own(PerkType::IronAnvil);
    Own(PerkType::RedChopper);
    EXPECT_EQ(Owned(), "Crossbow:1 Stormbreaker:1") << "its axe has gone into the storm";
    EXPECT_TRUE(GameDataManager::CheckIsFullStack(*Perk(PerkType::Crossbow)));
    EXPECT_FALSE(GameDataManager::CheckIsFullStack(*Perk(PerkType::Axe)));
}

TEST_F(OwnedPerksTest, TheHeroSetsOutWithItsOwnWeaponOnce) {
    Run().InitWeaponPerk(WeaponType::MagicStaff);
    EXPECT_EQ(Owned(), "") << "no hero in play";
    HeroController& hero = PutHeroInPlay();
    Run().InitWeaponPerk(WeaponType::MagicStaff);
    // The second call must not raise the staff to level 2.
    Run().InitWeaponPerk(WeaponType::MagicStaff);
    EXPECT_EQ(Owned(), "MagicStaff:1");

    // Emptied so that the hero can set out again; with a weapon still owned the result would not
    // show the starting level alone.
    Run().m_ListPerks.clear();
    hero.m_HeroData->m_CrossbowStartNextLevel = true;
    Run().InitWeaponPerk(WeaponType{42});
    EXPECT_EQ(Owned(), "Crossbow:2") << "an unknown weapon is a crossbow";
}

TEST_F(OwnedPerksTest, ALookedUpPerkIsACopyAndAMissIsAskedAgain) {
    Run().LoadAllPerksData();
    const auto axe = GameDataManager::GetPerkData("Axe");
    // Changing the returned perk must not reach the next lookup.
    axe->currentStacking = 4;
    EXPECT_EQ(GameDataManager::GetPerkData("Axe")->currentStacking, 0);

    // The miss is not remembered, so the row added next is found by the same call.
    EXPECT_FALSE(GameDataManager::GetPerkData("Torch"));
    AddRows<DBPerk>(R"({"name_code": "Torch", "category": "ActiveSkill", "active_lv1": {}})");
    EXPECT_EQ(GameDataManager::GetPerkData("Torch")->m_PerkName, PerkType::Torch);
    EXPECT_EQ(GameDataManager::LoadPerkConfig("Torch")->m_Category, PerkCategory::ActiveSkill);
    EXPECT_FALSE(GameDataManager::LoadPerkConfig("Brick"));

    // Brick exists as a JSON file in a mounted folder and has no row. LoadPerkConfig finds it
    // there, while GetPerkData looks in the package when TEST_LOCAL_DATA is set.
    std::filesystem::create_directories(Folder() / "trial/Config/Perk");
    std::ofstream(Folder() / "trial/Config/Perk/Brick.json")
        << R"({"m_NameCode": "Brick", "m_PerkName": "Brick", "m_Category": "ActiveSkill"})";
    Package::MountFolder(Folder() / "trial");
    EXPECT_EQ(GameDataManager::LoadPerkConfig("Brick")->m_PerkName, PerkType::Brick);
    EXPECT_FALSE(GameDataManager::GetPerkData("Brick")) << "only a test build reads the package";
    // The flag is read at the time of the lookup, so the call that has just failed now succeeds.
    Constants::Get().TEST_LOCAL_DATA = true;
    EXPECT_EQ(GameDataManager::GetPerkData("Brick")->m_Category, PerkCategory::ActiveSkill);
}

}  // namespace
