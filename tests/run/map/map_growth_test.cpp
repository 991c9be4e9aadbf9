#include <cmath>

#include "map_fixture.h"

namespace {

struct Growth {
    const char* design;
    MapExpandType type;
    Vec2 velocity;
};

class MapGrowthTest : public MapTest, public testing::WithParamInterface<Growth> {
protected:
    // Every point of the view that lies on the field has a tile under it.
    void ExpectViewCovered() {
        const Vec2 low = m_Camera->GetBottomLeftPos();
        const Vec2 high = m_Camera->GetTopRightPos();
        for (float x = low.x; x <= high.x; x += 0.5f) {
            for (float y = low.y; y <= high.y; y += 0.5f) {
                if (m_Map->m_LimitX && std::abs(x) > m_Map->m_CamWallRight->Position().x) continue;
                if (m_Map->m_LimitY && std::abs(y) > m_Map->m_CamWallTop->Position().y) continue;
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
        Walk(GetParam().velocity, 1.5f);
        ExpectViewCovered();
    }
    // Tiles only along the way: a ring around each tile that the view has entered.
    EXPECT_LT(map.m_AllMapParts.size(), 60u);
}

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
    EXPECT_EQ(square.m_AllMapParts.size(), 1u);

    MapControllerGenerate& column = LoadMap("Bridge");
    RunFrames(2);
    for (const Ref<MapPart>& part : column.m_AllMapParts) EXPECT_EQ(part->x, 0);
}

TEST_F(MapTest, WallsHoldTheWalkerAndGrowWithTheColumn) {
    MapControllerGenerate& map = LoadMap("Bridge");
    Node& walker = Walker();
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
    for (const Case c : {Case{5.12f, 1}, Case{5.11f, 0}, Case{-15.36f, -2}, Case{0, 0}, Case{-5.12f, -1}}) {
        EXPECT_EQ(map.SearchMapPartFromPos({c.x, c.x}), std::pair(c.tile, c.tile)) << c.x;
    }
    MapControllerGenerate& column = LoadMap("Bridge");
    EXPECT_EQ(column.SearchMapPartFromPos({30, 12}), std::pair(0, 1));
}

}  // namespace
