/*
 * Checks how a subwave turns its spawn line into enemies: the limit and groups it works with,
 * where a tick's groups stand, and what becomes of a line still in its delay when another wave
 * takes over. The tests start a round and read its first subwave as time passes.
 */
#include <numbers>

#include "platform/device.h"
#include "waves_fixture.h"

namespace {

using SubwaveTest = WavesTest;

EnemySubwaveController& SubwaveOf(const Ref<EnemyWaveController>& wave) {
    return *wave->m_ListSubwave.at(0);
}

TEST_F(SubwaveTest, ALowMemoryDeviceCutsTheLimitAndTheGroupsPerTick) {
    const char* const rounds = "  wave 0\n    spawn every 2 s limit 10 sides 3: act1_slime1\n  boss 60: act1_orc3\n";
    // With 8192 MB the line keeps its written limit of 10 and 3 groups; with 2048 MB they fall to
    // 7 and 2. The interval stays at 2 s in both.
    for (const auto [memory, limit, groups] : {std::tuple{8192, 10, 3}, std::tuple{2048, 7, 2}}) {
        SCOPED_TRACE(memory);
        // Set before the round is built and started, so that its subwave works from this size.
        Services::Get<Device>().m_TotalMemoryMb = memory;
        EnemyRoundController& round = MakeRound(Zone(rounds));
        round.ActiveRound();
        const EnemySubwaveController& subwave = SubwaveOf(round.m_ListWave.at(0));
        EXPECT_EQ(subwave.limitEnemies, limit);
        EXPECT_EQ(subwave.groupsPerSpawn, groups);
        EXPECT_FLOAT_EQ(subwave.m_TickInterval, 2);
        round.StopRound();
        round.GetNode().DestroyNow();
    }
}

// Three sides from 90 degrees: 90, 210 and 330, on the slime's spawn ring round the hero.
TEST_F(SubwaveTest, ATicksGroupsGoRoundTheHeroFromTheStartAngle) {
    EnemyRoundController& round = MakeRound(
        Zone("  wave 0\n    spawn every 10 s limit 10 sides 3 angle 90: act1_slime1\n  boss 60: act1_orc3\n"));
    round.ActiveRound();
    const EnemySubwaveController& subwave = SubwaveOf(round.m_ListWave.at(0));
    ASSERT_TRUE(RunUntil([&] { return MembersOf(subwave).size() == 3; }, 1));
    std::vector<float> angles;
    for (const Ref<EnemyController>& enemy : MembersOf(subwave)) {
        // Repeat brings an angle such as -30 to 330, and rounding removes the float error that
        // would fail the exact comparison below.
        angles.push_back(std::round(Repeat(AngleOf(enemy->Position()), 360)));
    }
    std::ranges::sort(angles);
    EXPECT_THAT(angles, testing::ElementsAre(90, 210, 330));
}

// The first line would begin at 2 s, but its wave is replaced at 1 s. The check at 3 s is late
// enough for a send to have shown.
TEST_F(SubwaveTest, ANormalLineWhoseWaveEndsDuringItsDelaySendsNobody) {
    EnemyRoundController& round = MakeRound(Zone(R"(
  wave 0
    spawn every 0.5 s limit 5 after 2 s: act1_slime1
  wave 1
    spawn every 0.5 s limit 5 after 5 s: act1_orc1
  boss 60: act1_orc3
)"));
    round.ActiveRound();
    RunSeconds(3);
    EXPECT_TRUE(round.m_ListWave[0]->m_Completed);
    EXPECT_EQ(SubwaveOf(round.m_ListWave[0]).m_TotalEnemiesSpawn, 0);
}

// The boss cancels the waves still to come, not the spawning that an elite wave has already set going.
TEST_F(SubwaveTest, AnEliteLineStillInItsDelayWhenTheBossComesPlacesItsGroups) {
    EnemyRoundController& round = MakeRound(Zone("  elite 0\n    spawn after 2 s: act1_orc3\n  boss 1: act1_orc1\n"));
    round.ActiveRound();
    // At 1.2 s the boss has come and the elite line still waits; at 2.2 s its delay is over and
    // its single enemy has been sent.
    RunSeconds(1.2f);
    ASSERT_EQ(round.m_CurrentWave.Get(), round.m_BossWave.Get());
    const EnemySubwaveController& elites = SubwaveOf(round.m_ListElite.at(0));
    EXPECT_EQ(elites.m_TotalEnemiesSpawn, 0);
    RunSeconds(1);
    EXPECT_EQ(elites.m_TotalEnemiesSpawn, 1);
}

}  // namespace
