#include "enemies/defense/defense_target.h"
#include "engine/scene/template.h"
#include "run/run_scene_fixture.h"

namespace {

void BuildTarget(DefenseTarget& target) {
    target.m_ZombieTargetAttack = target.GetNode().AddChild("Target").Add<ZombieTargetAttack>();
}

class DefenseTargetsTest : public RunSceneTest {
protected:
    DefenseTargetsTest() {
        Templates::Register("Prefabs/Gameplay/Characters/DefenseTarget/DefenseTarget", Templates::Typed(BuildTarget));
        Run().m_GameplayType = PlayType::Defense;
        MakeHero();
        StartStoryRun(2);
        // Walls 16 apart across and 40 apart along.
        MakeMap(MapExpandType::Square, true, true);
    }
};

TEST_F(DefenseTargetsTest, TargetsStandInTheirFormationStretchedToTheWalls) {
    m_Scene->m_CurMission->m_DefenseFormationType = DefenseFormationType::Horizontal2;
    m_Scene->m_CurMission->m_DefenseHPLossStandstill = true;
    int retargets = 0;
    InGameManager::AddChangeTargetNotify(*m_Scene, [&] { ++retargets; });
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    ASSERT_EQ(m_Scene->m_ListDefenseTargets.size(), 2);
    // Designed at x 3 in a half-width of 7, on a half-width of 8.
    EXPECT_NEAR(m_Scene->m_ListDefenseTargets[1]->Position().x, 3 * 8.0f / 7, 1e-4f);
    EXPECT_NEAR(m_Scene->m_Hero->Position().y, -2 * 20.0f / 7, 1e-4f);
    EXPECT_TRUE(m_Scene->m_ListDefenseTargets[0]->IS_ALIVE);
    EXPECT_TRUE(InGameManager::IS_DEFENSE_IDLE_HP_LOSS);
    EXPECT_EQ(Run().m_DefenseAddRadius, 2);
    EXPECT_EQ(retargets, 1);
    // Placing them again replaces them.
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    RunFrames();
    EXPECT_EQ(FindAllOfType<DefenseTarget>().size(), 2);

    Run().m_GameplayType = PlayType::Standard;
    EXPECT_FALSE(m_Scene->SpawnDefenseTarget());
}

TEST_F(DefenseTargetsTest, ThePoolIsSizedByModeAndWorld) {
    AddRows<DBWorldConfig>(R"({"id": 2, "index": 2, "type": "story", "data": {"defense_hp_scale": 0}})");
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_EQ(m_Scene->maxDefenseTargetHP, 100) << "a scale of 0 counts as 1";
    AddRows<DBWorldConfig>(R"({"id": 2, "index": 2, "type": "story", "data": {"defense_hp_scale": 3}})");
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_EQ(m_Scene->maxDefenseTargetHP, 300);
    Run().m_GameMode = GameMode::GoldRush;
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_EQ(m_Scene->maxDefenseTargetHP, 10000);
}

TEST_F(DefenseTargetsTest, HitsWearThePoolDownUntilTheRunIsLost) {
    Run().m_GameReward->gold = 1;
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_EQ(m_Scene->OnDefenseTargetHit(0.9f), 1) << "a hit is truncated";
    EXPECT_FLOAT_EQ(m_Scene->OnDefenseTargetHit(12.7f), 0.88f);
    EXPECT_FLOAT_EQ(m_Scene->m_ListDefenseTargets[0]->m_HPRatio, 0.88f);

    EXPECT_LE(m_Scene->OnDefenseTargetHit(100), 0);
    EXPECT_TRUE(InGameManager::IS_DEFENSE_FALLEN);
    EXPECT_FALSE(m_Scene->m_ListDefenseTargets[0]->IS_ALIVE);
    EXPECT_FALSE(m_Scene->m_Hero->IS_ALIVE);
    EXPECT_EQ(m_Scene->OnDefenseTargetHit(5), 0);
    // A hero death after the fall is ignored; the fall itself ends the run two seconds later.
    m_Scene->OnHeroDie();
    RunSeconds(1.9f);
    EXPECT_FALSE(m_Scene->IS_ENDED_GAME);
    RunSeconds(0.2f);
    EXPECT_TRUE(m_Scene->IS_ENDED_GAME);
    EXPECT_EQ(Story(2).m_LoseCount, 1);
}

}  // namespace
