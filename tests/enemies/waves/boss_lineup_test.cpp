#include "enemies/waves/boss/boss_fence.h"
#include "waves_fixture.h"

namespace {

class BossLineupTest : public WavesTest {
protected:
    // Where the members of the boss line stand once they are placed, left to right, on the arena's middle line (they
    // may have taken a step towards the hero by then).
    static std::vector<float> LineUp(const EnemyRoundController& round, float middle = 0) {
        std::vector<float> xs;
        for (const Ref<EnemyController>& enemy : MembersOf(*round.m_BossWave->m_ListSubwave.at(0))) {
            EXPECT_NEAR(enemy->Position().y, middle, 0.25f);
            xs.push_back(std::round(enemy->Position().x * 100) / 100);
        }
        std::ranges::sort(xs);
        return xs;
    }
};

TEST_F(BossLineupTest, BossesStandInARowAcrossTheArena) {
    {
        SCOPED_TRACE("a walled arena 24 wide");
        MapControllerGenerate& map = MakeMap(MapExpandType::Square, true, true, -12, 12);
        EnemyRoundController& round = MakeRound(Zone("  boss 0.5: act1_orc3, act1_orc1, act1_slime1\n"), &map);
        round.ActiveRound();
        ASSERT_TRUE(RunUntil([&] { return LineUp(round).size() == 3; }, 2));
        EXPECT_THAT(LineUp(round), testing::ElementsAre(-6, 0, 6));
        round.StopRound();
        for (const Ref<EnemyController>& boss : MembersOf(*round.m_BossWave->m_ListSubwave.at(0))) Kill(*boss);
        round.GetNode().DestroyNow();
        map.GetNode().DestroyNow();
    }
    {
        SCOPED_TRACE("a ring fence of radius 7");
        MapControllerGenerate& map = MakeMap(MapExpandType::Infinity, false, false);
        BossFence& fence = map.GetNode().AddChild("Fence").Add<BossFence>();
        fence.m_IsCircularFence = true;
        fence.m_CircularRadius = 7;
        map.m_BossFence = fence;
        EnemyRoundController& round = MakeRound(Zone("  boss 0.5: act1_orc3, act1_orc1\n"), &map);
        round.ActiveRound();
        ASSERT_TRUE(RunUntil([&] { return MembersOf(*round.m_BossWave->m_ListSubwave.at(0)).size() == 2; }, 2));
        EXPECT_THAT(LineUp(round, fence.m_CenterPos.y), testing::ElementsAre(-2.33f, 2.33f));
    }
}

// With dual bosses a single boss comes twice, at a third and two thirds of the arena, and both must die.
TEST_F(BossLineupTest, DualBossesBringTheOnlyBossTwice) {
    Run().m_GameMode = GameMode::Challenge;
    Run().m_DualBosses = true;
    MapControllerGenerate& map = MakeMap(MapExpandType::Square, true, true, -12, 12);
    EnemyRoundController& round = MakeRound(Zone("  boss 0.5: act1_orc3\n"), &map);
    round.ActiveRound();
    ASSERT_TRUE(RunUntil([&] { return LineUp(round).size() == 2; }, 2));
    EXPECT_THAT(LineUp(round), testing::ElementsAre(-4, 4));
    const std::vector<Ref<EnemyController>> bosses = MembersOf(*round.m_BossWave->m_ListSubwave.at(0));
    Kill(*bosses[0]);
    EXPECT_EQ(m_ZoneFinishes, 0);
    Kill(*bosses[1]);
    EXPECT_EQ(m_ZoneFinishes, 1);
}

}  // namespace
