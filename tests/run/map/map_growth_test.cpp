/*
 * Loads the shipped map designs and checks how tiles grow under a moving camera, where walls stop
 * the walker, when boxes and traps take their places and which boss arena each design carries. A
 * separate test builds a stretched map by hand and grows its single picture. Walk drives the body
 * that Walker creates, so Walker has to come first. LoadMap destroys the map loaded before it, so
 * a reference into the old map must not be used after the next load.
 */
#include <cmath>

#include "map_fixture.h"

namespace {

// One walk to try: the design to load, the way it is expected to expand, and the walker's velocity
// in units a second.
struct Growth {
    const char* design;
    MapExpandType type;
    Vec2 velocity;
};

class MapGrowthTest : public MapTest, public testing::WithParamInterface<Growth> {
protected:
    // Every point of the view that lies on the field has a tile under it.
    void ExpectViewCovered() {
        // The view is sampled every half unit. A failed ASSERT leaves only this helper, so the
        // calling test goes on with its next leg.
        const Vec2 low = m_Camera->GetBottomLeftPos();
        const Vec2 high = m_Camera->GetTopRightPos();
        for (float x = low.x; x <= high.x; x += 0.5f) {
            for (float y = low.y; y <= high.y; y += 0.5f) {
                // Beyond the camera walls of a limited axis no tile is expected. The walls lie
                // evenly about the origin, so one wall serves both sides; the bottom one has a
                // negative y, hence the minus sign.
                if (m_Map->m_LimitX && std::abs(x) > m_Map->m_CamWallRight->Position().x) continue;
                if (m_Map->m_LimitY && std::abs(y) > -m_Map->m_CamWallBottom->Position().y) continue;
                ASSERT_TRUE(std::ranges::any_of(m_Map->m_AllMapParts,
                                                [&](const Ref<MapPart>& part) {
                                                    return part->GetNode().Require<BoxCollider>().Bounds().Contains(
                                                        {x, y});
                                                }))
                    << GetParam().design << " leaves a gap at " << x << ", " << y;
            }
        }
    }
};

TEST_P(MapGrowthTest, TilesFollowTheWalkerWithoutAGap) {
    MapControllerGenerate& map = LoadMap(GetParam().design);
    EXPECT_EQ(map.m_MapExpandType, GetParam().type);
    Walker();
    RunFrames(2);
    ExpectViewCovered();
    for (int leg = 0; leg < 6; ++leg) {
        // Coverage is checked after each leg, not just at the end. Six legs of 1.5 seconds at {6,
        // 4} would carry the walker 54 units across and 36 up.
        Walk(GetParam().velocity, 1.5f);
        ExpectViewCovered();
    }
    // Tiles only along the way: a ring around each tile that the view has entered.
    EXPECT_LT(map.m_AllMapParts.size(), 60u);
}

// Downtown and Bridge appear twice and test names must be unique, so the index is appended, as in
// Downtown0 and Downtown1.
INSTANTIATE_TEST_SUITE_P(Designs, MapGrowthTest,
                         testing::Values(Growth{"Downtown", MapExpandType::Infinity, {6, 4}},
                                         Growth{"Downtown", MapExpandType::Infinity, {-5, -6}},
                                         Growth{"Bridge", MapExpandType::OnlyVertical, {1, 8}},
                                         Growth{"Bridge", MapExpandType::OnlyVertical, {-1, -8}},
                                         Growth{"Suburban", MapExpandType::Square, {3, 5}}),
                         [](const auto& info) { return fmt::format("{}{}", info.param.design, info.index); });

TEST_F(MapTest, OnlyTheFieldIsTiledWhereTheDesignIsBounded) {
    MapControllerGenerate& square = LoadMap("Suburban");
    Walker();
    Walk({5, 5}, 3);
    // Three seconds at 5 would be 15 units on each axis, but the bounded design still has its one
    // tile.
    EXPECT_EQ(square.m_AllMapParts.size(), 1u);

    MapControllerGenerate& column = LoadMap("Bridge");
    // Walker and camera are left over from the Suburban walk and drive the new map's growth.
    RunFrames(2);
    for (const Ref<MapPart>& part : column.m_AllMapParts) EXPECT_EQ(part->x, 0);
}

TEST_F(MapTest, WallsHoldTheWalkerAndGrowWithTheColumn) {
    MapControllerGenerate& map = LoadMap("Bridge");
    Node& walker = Walker();
    // Two seconds at 12 would go 24 units sideways, so the wall has to stop the walker. The
    // vertical part makes the walk slide along it.
    Walk({12, 3}, 2);
    EXPECT_LT(walker.Position().x, map.m_WallRight->Position().x);
    Walk({-12, -3}, 2);
    EXPECT_GT(walker.Position().x, map.m_WallLeft->Position().x);

    // The side walls reach over every row made so far, and no further.
    int low = 0, high = 0;
    for (const Ref<MapPart>& part : map.m_AllMapParts) {
        low = std::min(low, part->y);
        high = std::max(high, part->y);
    }
    const float edge = map.m_ExpandDistance;
    for (const Ref<BoxCollider>& wall : {map.m_WallLeft, map.m_WallRight}) {
        const Rect bounds = wall->Bounds();
        // Both end rows count, hence the + 1. Rows -1 to 2 would need a wall 4 edges tall, centred
        // half an edge above the origin.
        EXPECT_NEAR(bounds.Size().y, (high - low + 1) * edge, 1e-3f);
        EXPECT_NEAR(bounds.Center().y, (high + low) * edge / 2, 1e-3f);
    }

    MapControllerGenerate& square = LoadMap("Suburban");
    Node& inside = Walker();
    Walk({9, 9}, 4);
    EXPECT_LT(inside.Position().x, square.m_WallRight->Position().x);
    EXPECT_LT(inside.Position().y, square.m_WallTop->Position().y);
}

TEST_F(MapTest, PointsFallInTheNearerTileAndHalfWayGoesOutward) {
    MapControllerGenerate& map = LoadMap("Downtown");
    struct Case {
        float x;
        int tile;
    };
    // The values fit tiles 10.24 wide: 5.12 is half a tile and rounds to 1, 5.11 stays in 0, and
    // -15.36 is minus one and a half and rounds to -2.
    for (const Case c : {Case{5.12f, 1}, Case{5.11f, 0}, Case{-15.36f, -2}, Case{0, 0}, Case{-5.12f, -1}}) {
        EXPECT_EQ(map.SearchMapPartFromPos({c.x, c.x}), std::pair(c.tile, c.tile)) << c.x;
    }
    MapControllerGenerate& column = LoadMap("Bridge");
    // The bridge has a single column, so even x = 30 belongs to column 0.
    EXPECT_EQ(column.SearchMapPartFromPos({30, 12}), std::pair(0, 1));
}

}  // namespace

namespace {

// Counts the occupied places of one kind, either those kept for traps or the others. No place is
// in both groups, so TakenAll can add the two.
int Taken(const MapPart& part, bool trapOnly) {
    return static_cast<int>(std::ranges::count_if(part.m_MapBoxLocations, [&](const MapBoxStatus& place) {
        return place.m_IsOccupied && place.m_OnlyTrap == trapOnly;
    }));
}

int TakenAll(const MapPart& part) {
    return Taken(part, false) + Taken(part, true);
}

TEST_F(MapTest, BoxesComeOnTheirTimerAndWaitOutBossFightsWhileTrapsDoNot) {
    MapControllerGenerate& map = LoadMap("Suburban");
    map.m_CreateTrap = true;
    const MapPart& field = *map.m_InitialMapPart;
    // Counts every EnemyController in the scene, which works because the fixture's box template
    // adds one and this test makes no other enemies.
    const auto boxes = [] { return FindAllOfType<EnemyController>().size(); };
    RunSeconds(14.9f);
    EXPECT_EQ(boxes(), 0u);
    RunSeconds(0.2f);
    EXPECT_EQ(boxes(), 3u);
    EXPECT_EQ(TakenAll(field), 3);

    m_Scene->m_IsFightingBoss = true;
    // This brings the time to 31.1 seconds, past the boxes' second turn at 30 as well as the
    // traps' first at 20. Only the traps take places.
    RunSeconds(16);
    EXPECT_EQ(boxes(), 3u);
    // The traps' 20 s came during the fight, and three places were taken for them.
    EXPECT_EQ(TakenAll(field), 6);

    // Paused, nothing counts.
    m_Scene->m_IsFightingBoss = false;
    // The boss fight is ended first, so the pause alone must hold the timers. Thirty seconds is
    // longer than either period.
    InGameManager::IS_PAUSE = true;
    RunSeconds(30);
    EXPECT_EQ(TakenAll(field), 6);
    EXPECT_EQ(boxes(), 3u);
}

TEST_F(MapTest, APlaceFreedByABrokenBoxTakesTheNextBox) {
    MapControllerGenerate& map = LoadMap("Suburban");
    map.m_BoxesPerSpawn = 1;
    RunSeconds(15.1f);
    MapPart& field = *map.m_InitialMapPart;
    ASSERT_EQ(TakenAll(field), 1);
    const Ref<EnemyController> box = FindFirstOfType<EnemyController>();
    ASSERT_TRUE(box);
    // The box carries its tile's instance id as its group.
    EXPECT_EQ(box->m_GroupID, field.GetNode().InstanceId());
    // Posting the notice is enough to free the place; the box's node is not destroyed here.
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnBoxDestroyed, *box);
    EXPECT_EQ(TakenAll(field), 0);
    RunSeconds(15);
    EXPECT_EQ(TakenAll(field), 1);
}

TEST_F(MapTest, BoxesAimedAtATileNotYetMadeAppearWhenItIs) {
    MapControllerGenerate& map = LoadMap("Downtown");
    Walker();
    RunFrames(2);
    const MapControllerGenerate::TileCoordinates far{5, 0};
    ASSERT_EQ(map.FindMapPart(far), nullptr);
    // Boxes can be booked for coordinates that have no tile yet. Making the tile spends the
    // booking at once: 8 of the 20 find a place, and the entry goes even though 12 were left over.
    map.m_PendingSpawnBoxes[far] = 20;
    map.RequestAddTile(5, 0);
    const MapPart& tile = *map.FindMapPart(far);
    // As many as its places for boxes hold; the rest are forgotten.
    EXPECT_EQ(Taken(tile, false), 8);
    EXPECT_FALSE(map.m_PendingSpawnBoxes.contains(far));
}

TEST_F(MapTest, BoxesOnTheBridgeAreAimedStraightAboveOrBelowTheHero) {
    MapControllerGenerate& map = LoadMap("Bridge");
    Walker({1, 4});
    InGameManager::getInstance().m_Hero = {};
    for (int i = 0; i < 20; ++i) {
        const Vec2 aim = map.GetRandomLocation();
        EXPECT_NEAR(aim.x, 0, 1e-4f);
        // The row next to the middle one ends one and a half tiles from the origin, so the aim
        // falls past it. The walker's x of 1 has no effect on the aim's x.
        EXPECT_GE(std::abs(aim.y), 1.5f * map.m_ExpandDistance - 1e-3f);
        EXPECT_EQ(map.SearchMapPartFromPos(aim).first, 0);
    }
}

}  // namespace

namespace {

TEST_F(MapTest, TheStretchedMapGrowsItsPictureAndMovesItsEdgeTriggers) {
    Node& root = Node::Create("Stretched");
    MapControllerTileSize& map = root.Add<MapControllerTileSize>();
    map.m_ExpandAmount = 4;
    map.mainPart = root.AddChild("Main").Add<SpriteRenderer>("Maps/Downtown/Ground", 0);
    map.mainPart->SetTiled({10, 10});
    const auto trigger = [&](const char* name, Vec2 at) -> Ref<BoxCollider> {
        return root.AddChild(name, at).Add<BoxCollider>(Vec2{10, 1}, Collider::Trigger);
    };
    map.m_TriggerExpandUp = trigger("Up", {0, 5});
    map.m_TriggerExpandDown = trigger("Down", {0, -5});
    map.m_TriggerExpandLeft = trigger("Left", {-5, 0});
    map.m_TriggerExpandRight = trigger("Right", {5, 0});

    // Growing by 4 to the right moves the centre by only 2, so the left edge stays at 2 - 7 = -5
    // while the right edge and its trigger go to 2 + 7 = 9. The upper trigger widens and shifts
    // with the picture.
    map.Expand(MoveDirect::Right, MoveDirectVertical::None);
    EXPECT_EQ(map.mainPart->Size(), Vec2(14, 10));
    EXPECT_EQ(map.mainPart->GetNode().LocalPosition(), Vec2(2, 0));
    EXPECT_EQ(map.m_TriggerExpandRight->Position(), Vec2(9, 0));
    EXPECT_EQ(map.m_TriggerExpandUp->m_Size, Vec2(14, 1));
    EXPECT_EQ(map.m_TriggerExpandUp->Position(), Vec2(2, 5));

    // With the vertical limit set, a call to expand upward leaves the size as it was.
    map.m_LimitY = true;
    map.Expand(MoveDirect::None, MoveDirectVertical::Up);
    EXPECT_EQ(map.mainPart->Size(), Vec2(14, 10));
}

}  // namespace

namespace {

TEST_F(MapTest, OpenMapsCarryTheirBossArenaAndTheWalledSquareIsItsOwn) {
    EXPECT_TRUE(LoadMap("Downtown").m_BossFence->m_IsCircularFence);
    EXPECT_EQ(m_Map->m_BossFence->m_CircularRadius, 6);
    // This reference lives only until the next LoadMap, so the bridge's checks come before
    // Suburban is loaded.
    const BossFence& bridge = *LoadMap("Bridge").m_BossFence;
    EXPECT_FALSE(bridge.m_IsCircularFence);
    EXPECT_EQ(bridge.m_HalfWidth, 3.84f);
    EXPECT_FALSE(LoadMap("Suburban").m_BossFence);
}

}  // namespace
