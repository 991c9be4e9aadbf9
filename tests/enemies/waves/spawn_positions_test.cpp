#include "waves_fixture.h"

namespace {

class SpawnPositionsTest : public WavesTest {
protected:
    // A subwave of a round on that map, as a wave hands it its zone.
    EnemySubwaveController& MakeSubwave(MapControllerGenerate& map) {
        EnemyRoundController& round = MakeRound(Zone("  boss 60: act1_orc3\n"), &map);
        EnemySubwaveController& subwave = Node::Create("Subwave").Add<EnemySubwaveController>();
        subwave.m_CurZone = round;
        return subwave;
    }

    static constexpr int kDraws = 200;
};

TEST_F(SpawnPositionsTest, AnOpenMapRingsTheRootAtTheTicksAngleOrAtRandom) {
    EnemySubwaveController& subwave = MakeSubwave(MakeMap(MapExpandType::Infinity, false, false));
    subwave.m_EnemySubwaveData->m_IsRandomSpawnPos = false;
    const auto [place, target] = subwave.RandomPosition({2, 3}, 90, 10);
    EXPECT_NEAR(place.x, 2, 1e-4f);
    EXPECT_NEAR(place.y, 13, 1e-4f);
    EXPECT_EQ(target, Vec2(2, 3));

    subwave.m_EnemySubwaveData->m_IsRandomSpawnPos = true;
    for (int i = 0; i < kDraws; ++i)
        EXPECT_NEAR(Distance(subwave.RandomPosition({2, 3}, 90, 10).first, {2, 3}), 10, 1e-3f);
}

TEST_F(SpawnPositionsTest, AWalledMapPushesPlacesBackInsideAndAwayFromTheHero) {
    MapControllerGenerate& map = MakeMap(MapExpandType::Square, true, true, -10, 10);
    map.m_WallBottom->SetPosition({0, -10});
    map.m_WallTop->SetPosition({0, 10});
    EnemySubwaveController& subwave = MakeSubwave(map);
    ASSERT_EQ(subwave.m_CurZone->maxPos, Vec2(10, 10)) << "the zone takes its bounds from the walls";

    // Round a hero at (9, 0) with radius 3 a place beyond the right wall comes back to between 9 and 9.9.
    for (int i = 0; i < kDraws; ++i) {
        const auto [place, target] = subwave.RandomPositionSquare({9, 0}, 0, 3, false);
        EXPECT_LE(place.x, 10);
        EXPECT_LE(Distance(place, {9, 0}), 3.01f);
        EXPECT_EQ(target, Vec2(9, 0));
    }
    // Far enough off, every place keeps five units from the hero.
    for (int i = 0; i < kDraws; ++i)
        EXPECT_GT(Distance(subwave.RandomPositionSquare({0, 0}, 0, 7, false).first, {0, 0}), 5);
    // Centred on the map's middle and allowed outside, the ring ignores the walls.
    subwave.m_EnemySubwaveData->m_IsRootHeroPos = false;
    const auto [outside, middle] = subwave.RandomPositionSquare({9, 9}, 0, 30, true);
    EXPECT_NEAR(Distance(outside, {0, 0}), 30, 1e-3f);
    EXPECT_EQ(middle, Vec2(0, 0));

    Run().m_GameplayType = PlayType::Defense;
    subwave.m_EnemySubwaveData->m_IsRootHeroPos = true;
    EXPECT_NEAR(Distance(subwave.RandomPositionSquare({0, 0}, 0, 1, false).first, {0, 0}), 1, 1e-3f)
        << "a Defense run takes a place right beside the hero";
}

TEST_F(SpawnPositionsTest, AMapThatGrowsUpAndDownPlacesAcrossItsWidthAboveOrBelowTheHero) {
    EnemySubwaveController& subwave = MakeSubwave(MakeMap(MapExpandType::OnlyVertical, true, false));
    bool above = false, below = false;
    for (int i = 0; i < kDraws; ++i) {
        const auto [place, target] = subwave.RandomPositionVertical({3, 5}, 4, false);
        EXPECT_GT(place.x, -8);
        EXPECT_LT(place.x, 8);
        EXPECT_TRUE(place.y == 9 || place.y == 1) << place.y;
        above |= place.y == 9;
        below |= place.y == 1;
        EXPECT_EQ(target, Vec2(0, 5)) << "the target is the middle of the map at the hero's height";
    }
    EXPECT_TRUE(above && below);
    const auto [beyond, level] = subwave.RandomPositionVertical({3, 5}, 12, true);
    EXPECT_NEAR(Distance(beyond, {0, 5}), 12, 1e-3f) << "allowed outside, a place may lie beyond the walls";
    EXPECT_EQ(level, Vec2(0, 5));
}

// Walls that leave no room between them could never be drawn strictly inside: the middle is taken.
TEST_F(SpawnPositionsTest, WallsWithNoRoomBetweenThemGiveTheMiddle) {
    for (const auto [left, right] : {std::pair{2.0f, 2.0f}, std::pair{3.0f, 1.0f}}) {
        EnemySubwaveController& subwave = MakeSubwave(MakeMap(MapExpandType::OnlyVertical, true, false, left, right));
        const auto [place, target] = subwave.RandomPositionVertical({0, 0}, 4, false);
        EXPECT_FLOAT_EQ(place.x, (left + right) / 2);
        EXPECT_FLOAT_EQ(std::abs(place.y), 4);
        EXPECT_EQ(target, Vec2((left + right) / 2, 0));
    }
}

// A tick on each kind of map puts its enemies where that map's picker says, four groups spread round the hero.
TEST_F(SpawnPositionsTest, ATickPlacesItsGroupsByTheShapeOfTheMap) {
    const char* const rounds =
        "  wave 0\n    spawn every 10 s limit 50 sides 4 angle 0: act1_slime1\n  boss 60: act1_orc3\n";
    for (const MapExpandType type : {MapExpandType::Infinity, MapExpandType::Square, MapExpandType::OnlyVertical}) {
        SCOPED_TRACE(EnumName(type));
        MapControllerGenerate& map = MakeMap(type, type != MapExpandType::Infinity, type == MapExpandType::Square);
        EnemyRoundController& round = MakeRound(Zone(rounds), &map);
        round.ActiveRound();
        EnemySubwaveController& subwave = *round.m_ListWave.at(0)->m_ListSubwave.at(0);
        ASSERT_TRUE(RunUntil([&] { return MembersOf(subwave).size() == 4; }, 1));
        const float radius = Run().GetEnemyData("act1_slime1")->m_SpawnRadius * Run().m_CameraRatioScale;
        for (const Ref<EnemyController>& enemy : MembersOf(subwave)) {
            const Vec2 at = enemy->Position();  // still where it was put: it is appearing
            switch (type) {
                case MapExpandType::Infinity:
                    EXPECT_NEAR(Distance(at, {0, 0}), radius, 0.05f);
                    break;
                case MapExpandType::Square:
                    EXPECT_TRUE(at.x > -8 && at.x < 8) << at.x;
                    break;
                case MapExpandType::OnlyVertical:
                    EXPECT_NEAR(std::abs(at.y), radius, 0.05f);
                    EXPECT_TRUE(at.x > -8 && at.x < 8) << at.x;
                    break;
            }
        }
        round.StopRound();
        for (const Ref<EnemyController>& enemy : MembersOf(subwave)) Kill(*enemy);
        round.GetNode().DestroyNow();
        map.GetNode().DestroyNow();
        RunFrames(1);
    }
}

// The step between a tick's groups is in whole degrees: seven groups stand 51 degrees apart, and the gap after the
// last is the wider one.
TEST_F(SpawnPositionsTest, ATicksGroupsStandAWholeNumberOfDegreesApart) {
    MapControllerGenerate& map = MakeMap(MapExpandType::Infinity, false, false);
    EnemyRoundController& round = MakeRound(
        Zone("  wave 0\n    spawn every 10 s limit 50 sides 7 angle 0: act1_slime1\n  boss 60: act1_orc3\n"), &map);
    round.ActiveRound();
    EnemySubwaveController& subwave = *round.m_ListWave.at(0)->m_ListSubwave.at(0);
    subwave.m_EnemySubwaveData->m_IsRandomSpawnPos = false;
    ASSERT_TRUE(RunUntil([&] { return MembersOf(subwave).size() == 7; }, 1));
    std::vector<float> angles;
    // From -1 on, so that the group at 0 degrees cannot wrap round to the end.
    for (const Ref<EnemyController>& enemy : MembersOf(subwave))
        angles.push_back(Repeat(AngleOf(enemy->Position()) + 1, 360) - 1);
    std::ranges::sort(angles);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(angles.at(i), 51 * i, 0.05f) << i;
}

}  // namespace
