/*
 * Checks how a live run is condensed into the plain RunFacts that the reports work from. The tests
 * fill the scene, the hero and the shared GameDataManager with values that differ from one
 * another, call Read once and compare, so that a fact taken from the wrong source shows up.
 */
#include "analytics/run/run_facts_reader.h"

#include "data/catalogue/equipment/equipment_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "run/run_scene_fixture.h"
#include "run/state/game_data_manager.h"

namespace {

class RunFactsReaderTest : public RunSceneTest {};

TEST_F(RunFactsReaderTest, TheSceneTheLeaderAndTheBossesFoughtAreRead) {
    HeroController& hero = MakeHero();
    hero.m_OriginalHP = 90;
    hero.m_OriginalMoveSpeed = 3;
    hero.m_HeroData->m_NameCode = "Knight";
    hero.m_HeroData->m_Level = 7;
    // Base and current damage differ so that the two can be told apart: 40 must arrive in statMax
    // and 55 in statEnd, both at index 1.
    hero.m_HeroData->m_Dmg = 40;
    hero.m_HeroDataCurrent->m_Dmg = 55;
    hero.m_HeroData->m_Weapon = MakeShared<WeaponModel>();
    hero.m_HeroData->m_Weapon->m_NameCode = "Crossbow";
    hero.m_HeroData->m_Boots = ShareCopy(EquipmentModel{.m_NameCode = "IronGreaves", .m_Level = 2, .m_Rarity = 1});
    hero.m_StartRoomHP = 100;
    hero.m_InRoomHPLoss = 30;
    StartStoryRun(2);
    m_Scene->m_CurMission->m_MapType = MapPartType::Downtown;
    m_Scene->m_CurMission->m_TimeMode = TimeMode::Minutes8;
    m_Scene->SetTotalMapTime(480);
    MakeMap(MapExpandType::Infinity, false, false);
    EnemyController& boss = MakeEnemy(EnemyRank::Boss, {2, 2}, 200);
    boss.m_HP = 50;
    m_Scene->AddBoss(boss);
    // Three revives, one of them the hero's own free one.
    GameDataManager::getInstance().m_CountSaveMe = 3;
    GameDataManager::getInstance().m_ReviveCount = 1;
    // The run's own hero is read from here, while run.hero comes from the hero in the scene. Both
    // are the Knight in this test.
    GameDataManager::getInstance().m_CurHero = ShareCopy(*hero.m_HeroData);

    const RunFacts run = RunFactsReader::Read();
    EXPECT_EQ(run.world, 2);
    EXPECT_EQ(run.totalMapTime, 480);
    EXPECT_EQ(run.mapName, "Mission") << "the loaded map, not the look of its ground";
    EXPECT_EQ(run.timeMode, TimeMode::Minutes8);
    EXPECT_TRUE(run.bossFight);
    EXPECT_EQ(run.bossHp, 50);
    EXPECT_EQ(run.bossFullHp, 200);
    // The free revive is already among the three; adding m_ReviveCount would give 4.
    EXPECT_EQ(run.revives, 3);
    EXPECT_EQ(run.hero.nameCode, "Knight");
    EXPECT_EQ(run.hero.level, 7);
    EXPECT_EQ(run.runHero.nameCode, "Knight");
    EXPECT_EQ(run.runHero.level, 7);
    EXPECT_EQ(run.statStart[0], 90);
    EXPECT_EQ(run.statStart[4], 3);
    EXPECT_EQ(run.statMax[1], 40);
    EXPECT_EQ(run.statEnd[1], 55);
    const auto& weapon = run.equipment[0];
    // FAIL leaves the test at once, so the item is not dereferenced below when its slot is empty.
    if (!weapon) FAIL() << "the crossbow is worn";
    EXPECT_EQ(weapon->nameCode, "Crossbow");
    EXPECT_FALSE(run.equipment[1]) << "no armour";
    const auto& boots = run.equipment[5];
    if (!boots) FAIL() << "boots are worn";
    EXPECT_EQ(boots->rarity, 1);
    EXPECT_EQ(run.party.size(), 1u);

    const RunFactsReader::RoomHealth health = RunFactsReader::RoomHealthOf(hero);
    EXPECT_EQ(health.hpStart, 100);
    // The loss is handed on as a positive number.
    EXPECT_EQ(health.hpChange, 30);
}

// The tracking ids are those of the owned weapon and active perks; a passive perk's is not reported.
TEST_F(RunFactsReaderTest, OnlyTheActivePerksGiveTheirTrackingIds) {
    StartStoryRun(1);
    GameDataManager& state = GameDataManager::getInstance();
    const auto perk = [](std::string trackId) { return ShareCopy(PerkModel{.m_TrackId = std::move(trackId)}); };
    // The perk without an id is skipped instead of leaving an empty entry, and the others keep
    // their order.
    state.m_ListPerks = {perk("blade"), perk(""), perk("arrow")};
    state.m_ListPassivePerks = {perk("armour")};

    EXPECT_EQ(RunFactsReader::Read().perkTrackIds, (std::vector<std::string>{"blade", "arrow"}));
}

}  // namespace
