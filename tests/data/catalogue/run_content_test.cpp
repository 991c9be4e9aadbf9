/*
 * Checks the content a run is made of: enemies and their guns, perks, worlds, rooms and the
 * numbers behind name codes. Rows are written as JSON and read back as models through DBHelper or
 * GameUtils, which shows how text becomes enumeration values and what a missing field or reference
 * turns into. World access also depends on a saved user property and a setting, and event rooms on
 * changes made to the stored rows themselves, so the order of calls matters there.
 */
#include <fstream>

#include "catalogue_fixture.h"
#include "data/catalogue/enemies/enemies.h"
#include "data/catalogue/packaged_models.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/worlds/rooms.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/save/user_properties.h"
#include "engine/assets/package.h"
#include "foundation/constants.h"

namespace {

using RunContentTest = CatalogueTest;

TEST_F(RunContentTest, EnemyRowsBecomeModelsAndLasersSurviveARestart) {
    // The fire type is in lower case and still has to parse. Aiming at the player is not mentioned
    // in the row, so the check for it further down covers the default.
    AddRows<DBEnemyWeapon>(R"({"name_code": "Ray", "fire_type": "roundshoot", "be_lazer": 1, "data": {"range": 4}})");
    AddRows<DBEnemy>(R"([
        {"name_code": "act1_orc2", "type": "Elite", "move_type": "dive", "hp": 70,
         "data": {"gun": "Ray", "default_aoe_die": 1, "aoe_type": "fire", "aoe_time": 3}},
        {"name_code": "act1_troll1", "type": "BOSS", "data": {"gun": "Missing", "default_aoe_die": 1}}])");
    Restart();

    const auto orc = DBHelper::GetZombieModelByNameCode("act1_orc2");
    EXPECT_EQ(orc->m_EnemyNameCode, EnemyNameCode::act1_orc2);
    EXPECT_EQ(orc->m_EnemyMoveType, EnemyMoveType::Dive);
    EXPECT_EQ(orc->m_AOEOnDeath.m_Type, DamEffect::Fire);
    EXPECT_EQ(orc->m_AOEOnDeath.m_EffectTime, 3);
    EXPECT_EQ(orc->m_Gun->m_FireType, FireType::RoundShoot);
    EXPECT_TRUE(orc->m_Gun->m_BeLazer);
    EXPECT_TRUE(orc->m_Gun->m_AimAtPlayer);

    // A row of type BOSS fills the boss name code instead of the enemy one. Its gun names no
    // existing row, which leaves the gun null, and a death blast without a time gets 0. The clone
    // must carry all this over.
    const auto troll = DBHelper::GetZombieModelByNameCode("act1_troll1")->Clone();
    EXPECT_EQ(troll->m_BossNameCode, BossNameCode::act1_troll1);
    EXPECT_FALSE(troll->m_Gun);
    EXPECT_EQ(troll->m_AOEOnDeath.m_EffectTime, 0);
    // Enemy lookup is case-sensitive, unlike the perk lookup by name code.
    EXPECT_FALSE(DBHelper::GetZombieModelByNameCode("ACT1_ORC2"));
}

TEST_F(RunContentTest, ThePackageStandsInForAMissingGunOnlyUnderTheTestSwitch) {
    // The file has to lie under Config/EnemyWeapons, named after the gun. Mounting the folder is
    // not enough for it to be used; TEST_LOCAL_DATA decides that.
    std::filesystem::create_directories(Folder() / "package/Config/EnemyWeapons");
    std::ofstream(Folder() / "package/Config/EnemyWeapons/Sling.json") << R"({"bullet_speed": 3})";
    Package::MountFolder(Folder() / "package");
    EXPECT_FALSE(GameUtils::LoadEnemyGunModel("Sling"));

    Constants::Get().TEST_LOCAL_DATA = true;
    EXPECT_EQ(GameUtils::LoadEnemyGunModel("Sling")->m_BulletSpeed, 3);
    // A database row wins over the packaged file even with the switch on, so the speed changes
    // from 3 to 5.
    AddRows<DBEnemyWeapon>(R"({"name_code": "Sling", "bullet_speed": 5})");
    EXPECT_EQ(GameUtils::LoadEnemyGunModel("Sling")->m_BulletSpeed, 5);
}

// Saves and level files hold these numbers, and most follow from their place in a list.
TEST(NameCodesTest, KeepTheirNumbers) {
    EXPECT_EQ(EnumValues<EnemyNameCode>().size(), 104u);
    // None, the story's and the gold rush's 54, and nine kin for the worlds without a boss of their own.
    EXPECT_EQ(EnumValues<BossNameCode>().size(), 64u);
    // The count alone would miss two names trading places, so samples from along the list pin
    // single values. The numbers have gaps: 104 names reach as far as 263.
    for (const auto& [number, name] : {std::pair{1, "act1_orc1"},
                                       {71, "act5_flower2"},
                                       {111, "act10_miniworm1"},
                                       {165, "act17_bee4"},
                                       {205, "act24_snail4_mini"},
                                       {253, "act34_bat1"},
                                       {263, "act38_ice_orc1_small"}})
        EXPECT_EQ(EnumName(EnemyNameCode{number}), name);
    // Boss numbers do not follow the act order throughout: an act 39 boss is 57 while an act 40
    // boss is 48.
    for (const auto& [number, name] : {std::pair{1, "act1_golem1"},
                                       {37, "act22_starfish1"},
                                       {40, "act26_octopus3"},
                                       {44, "act36_wolf4"},
                                       {48, "act40_witch4"},
                                       {57, "act39_ice_troll5"},
                                       {1006, "gold_gaur1"}})
        EXPECT_EQ(EnumName(BossNameCode{number}), name);
}

TEST_F(RunContentTest, PerkRowsBecomeModelsAndUnlockByWorld) {
    // The first perk skips active_lv2 and the second has value lists of unequal length, to show
    // how gaps are handled.
    AddRows<DBPerk>(R"([
        {"name_code": "RedChopper", "category": "activeskill", "act_unlock": 3, "perk_cond": "Axe,IronAnvil",
         "active_lv1": {"dmgRatio": 1}, "active_lv3": {"dmgRatio": 3}, "data": {"additionalData": {"spin": 2}}},
        {"name_code": "ExpBook", "category": "PassiveSkill", "passive_level_values": {"stats": [
            {"passive_stat": "bonus_atk", "passive_values": [1, 2, 3, 4, 5]},
            {"passive_stat": "hp_max", "passive_values": [1, 2, 3]}]}}])");
    AddRows<DBPerkChance>(R"({"perk": "ExpBook", "data": {"0": 40, "2": 0, "3": 15}})");

    const auto chopper = DBHelper::GetPerkModelByNameCode("REDCHOPPER");
    EXPECT_EQ(chopper->m_Category, PerkCategory::ActiveSkill);
    EXPECT_EQ(chopper->m_PerkCondition, (std::vector{PerkType::Axe, PerkType::IronAnvil}));
    EXPECT_TRUE(chopper->m_ListUpgrade.empty());
    // Given levels are packed together, so level 3 sits at index 1 when level 2 is absent. An
    // index is therefore not always the level minus one.
    EXPECT_EQ(chopper->m_ActivePerkStats.at(1).dmgRatio, 3);
    EXPECT_EQ(chopper->m_Data.at("spin"), 2);
    EXPECT_EQ(chopper->GetPerkChance(3), 0);

    const auto book = DBHelper::GetPerkModelByPerkNameType(PerkType::ExpBook);
    // Five values beside three give 3 levels, so no level lacks a value in either list.
    EXPECT_EQ(book->m_PassivePerkStats->totalLevel, 3);
    // A chance of 0 for world 2 falls back on the entry under "0", giving 40, while world 3 has
    // its own 15. A perk with no chance row at all gets 0.
    EXPECT_EQ(book->GetPerkChance(2), 40);
    EXPECT_EQ(book->GetPerkChance(3), 15);

    // A perk without act_unlock is open from the start. The act query includes everything unlocked
    // up to that act, but the world query wants an exact match and finds nothing at 4.
    EXPECT_EQ(Listed(DBHelper::GetListPerkModelsForActUnlock(2), &PerkModel::m_PerkName), "ExpBook");
    EXPECT_EQ(DBHelper::GetListPerkModelsForActUnlock(3).size(), 2u);
    EXPECT_TRUE(DBHelper::GetListPerkModelsUnlockAtWorld(4).empty());
}

TEST_F(RunContentTest, WorldsOpenWithProgressUpToTheLastAvailable) {
    // World 1 is typed "Story" with a capital and never opens here, and world 2 has no row. The
    // event world opens in all three cases.
    AddRows<DBWorldConfig>(
        R"([{"index": 6, "type": "story"}, {"index": 7, "type": "story"}, {"index": 1, "type": "Story"},
                               {"index": 1000, "type": "endless"}, {"index": 2000, "type": "event_story"}])");
    const auto playableAt = [](const char* bestWorld) {
        DBHelper::SetUserProperty("best_world", bestWorld);
        std::vector<int> playable;
        for (const int world : {1, 2, 6, 7, 1000, 2000})
            if (DBHelper::CanPlayWorld(world)) playable.push_back(world);
        return playable;
    };

    EXPECT_EQ(playableAt("6"), (std::vector{6, 2000}));
    EXPECT_EQ(playableAt("40"), (std::vector{6, 7, 2000}));
    // Lowering the last available world to 6 closes world 7 even for a player whose best is 7.
    // Having gone past the last world is also what opens the endless one.
    SetConfig("max_world", "6");
    EXPECT_EQ(playableAt("7"), (std::vector{6, 1000, 2000}));
}

TEST_F(RunContentTest, AnEventRaisesItsRoomsUntilTheyAreReset) {
    AddRows<DBRoom>(R"([{"worldId": 5, "room_number": 2, "ehpi": 2}, {"worldId": 5, "room_number": 1, "ehpi": 1},
                        {"worldId": 6, "room_number": 1, "ehpi": 1}])");
    const auto event =
        AddRows<DBEvent>(R"({"name_code": "e", "worldId": 5, "data": {"ehpi": [0, 10, 20], "edmgi": [1]}})")[0];

    // Called for its effect on the stored rows: Hard picks the third ehpi entry, so 1 and 2 become
    // 21 and 22, in room number order. The edmgi list is shorter and has no entry for Hard.
    DBHelper::GetListRoomForEventWorld(*event, EventDifficult::Hard);
    EXPECT_EQ(Listed(DBHelper::GetListRoomForWorld(5), &DBRoom::ehpi), "21 22");
    EXPECT_EQ(DBHelper::GetDBRoom(6, 1)->ehpi, 1);
    // The reset takes the same event and difficulty as the raise, and the rooms return to 1 and 2.
    DBHelper::ResetListRoomForEventWorld(*event, EventDifficult::Hard);
    EXPECT_EQ(Listed(DBHelper::GetListRoomForWorld(5), &DBRoom::ehpi), "1 2");
}

}  // namespace
