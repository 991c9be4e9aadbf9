/*
 * Drives an EnemySpawner that keeps placing copies of one enemy on a ring round the hero.
 * Initialize places the first copy, further ones follow at every spawnDelay until limit is
 * reached, and IncreaseStage shortens the delay. The tests read enemyList directly, where the
 * newest copy is at the back.
 */
#include "enemies/waves/enemy_spawner.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"
#include "rules/pools/game_prefab_manager.h"
#include "waves_fixture.h"

namespace {

class EnemySpawnerTest : public WavesTest {
protected:
    // The hero, the prefab and the map are all set before Initialize, which places a copy at once
    // and so needs them.
    EnemySpawner& MakeSpawner(MapControllerGenerate& map) {
        EnemySpawner& spawner = Node::Create("Spawner").Add<EnemySpawner>();
        spawner.SetPlayer(m_Hero->GetNode());
        spawner.enemy = GamePrefabManager::getInstance().GetPrefabEnemy(EnemyNameCode::act1_orc1, BossNameCode::None);
        spawner.mapController = map;
        return spawner;
    }
};

TEST_F(EnemySpawnerTest, CopiesComeOnTheRingInsideTheWallsAtEachDelayUpToTheCap) {
    // Walls at x -8 and 8: the ring of 14 reaches past them on both sides.
    EnemySpawner& spawner = MakeSpawner(MakeMap(MapExpandType::OnlyVertical, true, false));
    spawner.limit = 6;
    spawner.Initialize();
    EXPECT_EQ(spawner.GetListCount(), 1) << "the first at once";
    // Each pass looks at the newest copy and then runs one delay, which brings the next one for
    // the following pass. The sixth pass looks at the last copy allowed, and its delay adds none.
    for (int i = 0; i < 6; ++i) {
        // Each where it was placed, before it has taken a step.
        const Ref<Node>& copy = spawner.enemyList.back();
        const float distance = Length(copy->Position() - m_Hero->Position());
        // Only part of the ring fits between the walls. With the hero midway, a point 14 away with
        // x within 8 lies at least 11.5 above or below, so copies come from the top or the bottom.
        EXPECT_TRUE(distance >= 13 && distance <= 15) << distance;
        EXPECT_TRUE(copy->Position().x > -8 && copy->Position().x < 8);
        EXPECT_EQ(copy->Get<EnemyController>()->m_Hero, m_Hero);
        RunSeconds(0.1f);
    }
    EXPECT_EQ(spawner.GetListCount(), 6) << "one each 0.1 s";
    RunSeconds(1);
    ASSERT_EQ(spawner.GetListCount(), 6) << "and no more than the cap";
    // No frame runs between this call and the loop, so the copies still stand where they did when
    // the nearest was chosen.
    const Vec2 nearest = spawner.GetNearestEnemyPosition();
    for (const Ref<Node>& copy : spawner.enemyList)
        EXPECT_GE(SqrLength(copy->Position() - m_Hero->Position()), SqrLength(nearest - m_Hero->Position()));

    // A copy that leaves play makes room, once the list is checked.
    Kill(*spawner.enemyList[0]->Get<EnemyController>());
    // The index stays valid because the dead copy is still first in the list while its death
    // plays. The 0.6 s that follow leave time for the list to be checked and a new copy to come.
    ASSERT_TRUE(RunUntil([&] { return !spawner.enemyList[0]->IsActive(); }, 3));
    RunSeconds(0.6f);
    EXPECT_EQ(spawner.GetListCount(), 6);
}

TEST_F(EnemySpawnerTest, StagesTwoAndThreeEachSpeedTheSpawningUp) {
    EnemySpawner& spawner = MakeSpawner(MakeMap(MapExpandType::Infinity, false, false));
    spawner.Initialize();
    for (int i = 0; i < 3; ++i) spawner.IncreaseStage();
    EXPECT_EQ(spawner.stage, 4);
    // Three calls take the stage from 1 to 4, yet only two of them shorten the delay: 0.1 becomes
    // 0.08 and then 0.064, and stage 4 leaves it there.
    EXPECT_FLOAT_EQ(spawner.spawnDelay, 0.1f * 0.8f * 0.8f);
}

}  // namespace
