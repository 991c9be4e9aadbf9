/*
 * Runs a BossRaidWaveController without a round around it: ScheduleWave starts a wait, copies of
 * one enemy then appear in the arena, and the wave finishes when the last of them is gone.
 * MakeRaid fills in by hand the map, prefab and stats the spawner works from, so it has to come
 * before ScheduleWave. Copies finds the spawned enemies again through their group id. The arena is
 * measured from the map's walls or from its ring fence, and the tests cover both.
 */
#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/boss/boss_raid_wave_controller.h"
#include "rules/pools/game_prefab_manager.h"
#include "waves_fixture.h"

namespace {

// The boss-raid spawner with the orc chief standing in for a boss kind, whose HP the tests set.
class BossRaidTest : public WavesTest {
protected:
    // This is the x of the HP formula checked below, set before any raid is made.
    BossRaidTest() { Run().m_EnemyScaleStat = 1.2f; }

    BossRaidWaveController& MakeRaid(MapControllerGenerate& map, int bosses = 1) {
        BossRaidWaveController& raid = Node::Create("BossRaid").Add<BossRaidWaveController>();
        raid.m_MapController = map;
        raid.Normalize();
        raid.m_NumberOfBosses = bosses;
        raid.m_OnWaveFinish = [this] { ++m_Finished; };
        raid.m_PrefabEnemy =
            GamePrefabManager::getInstance().GetPrefabEnemy(EnemyNameCode::act1_orc3, BossNameCode::None);
        raid.m_EnemyData = GameDataManager::GetEnemyData("act1_orc3");
        raid.m_EnemyData->m_HP = 1000;
        // A speed of 0 is raised to the floor of 0.1 when a copy is made, so the copies barely
        // leave their places before their positions are checked.
        raid.m_EnemyData->m_MoveSpeed = 0;
        return raid;
    }

    // Members carry the instance id of the raid's node as their group id, which keeps other
    // enemies in the scene out of the list. Dead ones are left out too. Sorting by x makes
    // copies[0] the leftmost.
    std::vector<Ref<EnemyController>> Copies(const BossRaidWaveController& raid) const {
        std::vector<Ref<EnemyController>> copies;
        for (const Ref<EnemyController>& enemy : FindAllOfType<EnemyController>()) {
            if (enemy->IS_ALIVE && enemy->m_GroupID == raid.GetNode().InstanceId()) copies.push_back(enemy);
        }
        std::ranges::sort(copies, {}, [](const Ref<EnemyController>& copy) { return copy->Position().x; });
        return copies;
    }

    int m_Finished = 0;
};

TEST_F(BossRaidTest, AFightStartsFiveSecondsAfterItsBannerWithCopiesScaledByItsNumber) {
    // Walls at x -20 and 20, y -10 and 30.
    MapControllerGenerate& map = MakeMap(MapExpandType::Square, true, true, -20, 20);
    // The walls are moved off centre so that the middle of the arena is not the origin: y is (-10
    // + 30) / 2 = 10, and x is still 0.
    map.m_WallBottom->GetNode().SetPosition({0, -10});
    map.m_WallTop->GetNode().SetPosition({0, 30});
    BossRaidWaveController& raid = MakeRaid(map);
    raid.ScheduleWave(3);
    // The checks at 4.9 and 5.1 s close in on the five-second wait from both sides.
    RunSeconds(4.9f);
    EXPECT_TRUE(Copies(raid).empty());
    RunSeconds(0.2f);
    const std::vector<Ref<EnemyController>> copies = Copies(raid);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_NEAR(copies[0]->Position().x, 0, 1e-3f);
    EXPECT_NEAR(copies[0]->Position().y, 10, 1e-3f);
    // With a base of 1000, fight number 3 and scale 1.2 this comes to 18000.
    EXPECT_FLOAT_EQ(copies[0]->m_HP, 1000 * 3 * 5 * 1.2f) << "the default formula, base_stat*n*5*x";
    EXPECT_FLOAT_EQ(copies[0]->m_MoveSpeed, 0.1f) << "no stat below a tenth";
    EXPECT_TRUE(m_Scene->m_IsFightingBoss);

    Kill(*copies[0]);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FALSE(m_Scene->m_IsFightingBoss);
}

TEST_F(BossRaidTest, TwoCopiesStandEvenlyAcrossARingAndAnExpiredOneCountsAsKilled) {
    MapControllerGenerate& map = MakeMap(MapExpandType::Infinity, false, false);
    BossFence& fence = map.GetNode().AddChild("Fence").Add<BossFence>();
    fence.m_IsCircularFence = true;
    fence.m_CircularRadius = 9;
    map.m_BossFence = fence;
    BossRaidWaveController& raid = MakeRaid(map, 2);
    raid.ScheduleWave(1);
    RunSeconds(5.1f);
    const std::vector<Ref<EnemyController>> copies = Copies(raid);
    ASSERT_EQ(copies.size(), 2);
    // The ring is 18 wide, and two copies divide it into three parts of 6. They stand at -9 + 6 =
    // -3 and -9 + 12 = 3 from its centre.
    EXPECT_NEAR(copies[0]->Position().x, fence.m_CenterPos.x - 3, 1e-3f);
    EXPECT_NEAR(copies[1]->Position().x, fence.m_CenterPos.x + 3, 1e-3f);
    EXPECT_NEAR(copies[1]->Position().y, fence.m_CenterPos.y, 1e-3f);

    // The first copy leaves by expiring and not by a kill. The wave must still count it as gone,
    // or the kill of the second could not finish the fight.
    copies[0]->Expire(false);
    EXPECT_EQ(m_Finished, 0);
    Kill(*copies[1]);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FALSE(fence.GetNode().IsActive()) << "the arena comes down";
}

TEST_F(BossRaidTest, AFightStoppedDuringItsWaitNeverStarts) {
    BossRaidWaveController& raid = MakeRaid(MakeMap(MapExpandType::Square, true, true));
    raid.ScheduleWave(1);
    RunSeconds(3);
    raid.StopWave();
    // This runs to 6 s after the scheduling, well past the moment when the fight would have begun.
    RunSeconds(3);
    EXPECT_TRUE(Copies(raid).empty());
}

}  // namespace
