/*
 * Raises boss fences and checks where their posts stand, what damage they carry and when they come
 * down. MakeFence hangs a BossFence on a map, ShowFence fills m_ListFence with posts in a ring or
 * a rectangle, and YieldExp empties it again. The shape tests call these directly, while the last
 * test lets a boss wave raise the fence and the death of its bosses remove it. A fence is taken
 * down before it is raised in another shape, so that each count belongs to one shape.
 */
#include <algorithm>

#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/waves/boss/boss_fence.h"
#include "foundation/events/notification_key.h"
#include "waves_fixture.h"

namespace {

class BossFenceTest : public WavesTest {
protected:
    // The posts get a container node of their own beside the fence. The fence must also be stored
    // in the map's m_BossFence, because the round is given only the map.
    BossFence& MakeFence(MapControllerGenerate& map) {
        BossFence& fence = map.GetNode().AddChild("BossFence").Add<BossFence>();
        fence.m_FenceContainer = map.GetNode().AddChild("Posts");
        map.m_BossFence = fence;
        return fence;
    }

    // Sorts the posts by y and then x, so the expected places do not depend on the order of
    // creation. The y values are compared exactly, so posts in a row that differ by a rounding
    // error are ordered by that error and not by x.
    static std::vector<Vec2> Places(const BossFence& fence) {
        std::vector<Vec2> places;
        places.reserve(fence.m_ListFence.size());
        for (const Ref<E_Fence>& post : fence.m_ListFence) places.push_back(post->Position());
        std::ranges::sort(places, [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return places;
    }
};

TEST_F(BossFenceTest, RingsAndRectanglesPutTheirPostsOnTheirOutline) {
    BossFence& fence = MakeFence(MakeMap(MapExpandType::Infinity, false, false));
    fence.YieldExp();
    EXPECT_TRUE(fence.m_ListFence.empty()) << "a fence never raised has nothing to tear down";

    fence.m_IsCircularFence = true;
    fence.m_CircularNum = 4;
    fence.m_CircularRadius = 6;
    fence.ShowFence();
    const std::vector<Vec2> ring = Places(fence);
    ASSERT_EQ(ring.size(), 4u);
    // Four posts on a circle stand 90 degrees apart, which at radius 6 puts them on the axes. They
    // are listed from the lowest up, and from left to right at equal height.
    const Vec2 want[] = {{0, -6}, {-6, 0}, {6, 0}, {0, 6}};
    for (size_t i = 0; i < ring.size(); ++i) {
        EXPECT_NEAR(ring[i].x, want[i].x, 1e-4f);
        EXPECT_NEAR(ring[i].y, want[i].y, 1e-4f);
    }
    fence.CreateFenceInRectangular();
    EXPECT_EQ(fence.m_ListFence.size(), 4u) << "a ring raises no rectangle";
    fence.YieldExp();

    fence.m_IsCircularFence = false;
    fence.ShowFence();
    const std::vector<Vec2> rows = Places(fence);
    ASSERT_EQ(rows.size(), 10u);
    // Without sides there are two rows of five, at y -10 and 10, with columns 5 apart: i = 1 gives
    // x -10 + 5 = -5. The sorted list holds the whole bottom row first, so i + 5 is the post
    // straight above i.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i], (Vec2{-10 + 5.f * static_cast<float>(i), -10}));
        EXPECT_EQ(rows[i + 5], (Vec2{-10 + 5.f * static_cast<float>(i), 10}));
    }
    fence.YieldExp();
    fence.m_HasSide = true;
    fence.ShowFence();
    const std::vector<Vec2> walls = Places(fence);
    ASSERT_EQ(walls.size(), 16u);
    // Each side wall has five posts at x -10 or 10. Four of those ten are the corners that the
    // rows already had, so the sides add six and the total goes from 10 to 16.
    EXPECT_EQ(std::ranges::count_if(walls, [](Vec2 p) { return p.x == -10 || p.x == 10; }), 10);
    fence.YieldExp();
    fence.m_HorizontalNum = 1;
    fence.ShowFence();
    EXPECT_TRUE(fence.m_ListFence.empty()) << "a rectangle needs two columns";
}

TEST_F(BossFenceTest, OutsideAMissionAFenceKeepsItsTouchDamage) {
    BossFence& fence = MakeFence(MakeMap(MapExpandType::Infinity, false, false));
    fence.m_IsCircularFence = true;
    fence.m_CircularNum = 3;
    fence.m_CircularRadius = 4;
    fence.ShowFence();
    EXPECT_FLOAT_EQ(fence.dmgFence, 0);
    // The posts are taken down and raised again so that the ones checked below were made after the
    // damage was set to 12.
    fence.YieldExp();
    fence.dmgFence = 12;
    fence.ShowFence();
    for (const Ref<E_Fence>& post : fence.m_ListFence) EXPECT_FLOAT_EQ(post->m_DMGMelee, 12);
}

// A boss on a growing map: the ring comes up round the hero as the boss comes, holds it in, and comes down with the
// last boss, each post posting its removal.
TEST_F(BossFenceTest, TheBossWaveRaisesAFenceThatHoldsTheHeroUntilTheBossDies) {
    MapControllerGenerate& map = MakeMap(MapExpandType::Infinity, false, false);
    BossFence& fence = MakeFence(map);
    fence.m_IsCircularFence = true;
    fence.m_CircularRadius = 6;
    fence.m_CircularNum = 42;
    fence.dmgFence = 5;
    int removed = 0;
    EnemyObserverCenter::DefaultCenter().AddObserver(NotificationKey::OnFenceRemoved, *m_Hero,
                                                     [&removed](EnemyController&) { ++removed; });
    EnemyRoundController& round = MakeRound(Zone("  boss 1: act1_orc3\n"), &map);
    round.ActiveRound();
    ASSERT_TRUE(RunUntil([&] { return round.m_BossWave->m_Activated; }, 2));
    ASSERT_EQ(fence.m_ListFence.size(), 42u);
    EXPECT_TRUE(fence.GetNode().IsActive());
    EXPECT_EQ(fence.m_CenterPos, (Vec2{0, 4})) << "ahead of the hero by two thirds of the radius";

    // The hero runs at the wall, straight down, and is held inside.
    Body& hero = *m_Hero->GetNode().Get<Body>();
    // Pushed every frame, for as long as the run lasts.
    static_cast<void>(RunUntil(
        [&] {
            // The predicate serves as a hook for every frame and returns false so that the run
            // lasts its full 3 s. At 4 units a second the hero would cover 12 units, while the
            // ring's lowest point is only at y 4 - 6 = -2, so nothing but the fence can keep it
            // within the radius.
            hero.SetVelocity({0.4f, -4});
            return false;
        },
        3));
    EXPECT_LT(Length(m_Hero->Position() - fence.m_CenterPos), 6.f);

    // The members are copied into a list before the first one dies, so the loop does not depend on
    // what a death does to the subwave.
    const std::vector<Ref<EnemyController>> bosses = MembersOf(*round.m_BossWave->m_ListSubwave.at(0));
    ASSERT_FALSE(bosses.empty());
    for (const Ref<EnemyController>& boss : bosses) Kill(*boss);
    EXPECT_EQ(m_ZoneFinishes, 1);
    EXPECT_EQ(removed, 42);
    EXPECT_TRUE(fence.m_ListFence.empty());
    EXPECT_FALSE(fence.GetNode().IsActive());
    EXPECT_EQ(FindAllOfType<E_Fence>().size(), 0u) << "every post is back in its pool";
}

}  // namespace
