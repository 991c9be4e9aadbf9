/*
 * Loads map designs through the fixture, lets a few frames run and judges single pixels of a
 * screenshot. One test sorts two sampled pixels by rough colour to tell which ground was drawn.
 * The other lays pickups on a grid, turns their world positions into picture positions and
 * measures how far each differs from bare ground.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "map_fixture.h"
#include "support/screenshot.h"

namespace {

bool Bluish(const Pixel& p) {
    return p.b > p.r + 30 && p.b > p.g;
}
bool Greenish(const Pixel& p) {
    return p.g > p.r + 20 && p.g > p.b + 20;
}

// Each design draws its own ground under the whole view, and the bridge has its river beside it.
TEST_F(MapTest, EveryShippedDesignCoversTheViewWithItsGround) {
    struct Look {
        const char* design;
        bool (*middle)(const Pixel&);
        bool (*edge)(const Pixel&);
    };
    // Red and green must each lie within 40 of blue: 120,110,100 passes, while 150,110,100 fails
    // because red is 50 away.
    const auto grey = [](const Pixel& p) { return std::abs(p.r - p.b) < 40 && std::abs(p.g - p.b) < 40; };
    for (const Look look : {Look{"Downtown", grey, grey}, Look{"Suburban", Greenish, Greenish},
                            Look{"Bridge", [](const Pixel& p) { return p.r > p.b + 20; }, Bluish}}) {
        LoadMap(look.design);
        Walker({0, 3});
        RunFrames(3);
        const Bitmap picture = Screenshot(fmt::format("map_{}", look.design));
        // Rows run down, so this samples 40 pixels below the centre, while the edge sample sits
        // four columns in at mid height.
        const Pixel middle = picture.At(picture.width / 2, picture.height / 2 + 40);
        const Pixel edge = picture.At(4, picture.height / 2);
        EXPECT_TRUE(look.middle(middle)) << look.design << " " << int(middle.r) << "," << int(middle.g) << ","
                                         << int(middle.b);
        EXPECT_TRUE(look.edge(edge)) << look.design << " " << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
    }
}

}  // namespace

namespace {

// Every pickup, each of its looks, laid out on the city street: none may melt into the ground.
TEST_F(MapTest, PickupsStandOutOnTheGround) {
    LoadMap("Downtown");
    Walker({0, 0});
    const char* kinds[] = {"EXP",  "Gold",      "Ruby",      "HealthKit",  "Magnet", "GoldMagnet",
                           "Bomb", "PerkChest", "GoldChest", "EventToken", ""};
    std::vector<Vec2> spots;
    for (int i = 0; i < 11; ++i) {
        // The last, empty name gives the plain "ItemDrop" path; the others get an underscore, as
        // in "ItemDrop_EXP".
        const std::string path = std::string("Prefabs/Gameplay/DropItem/ItemDrop") + (*kinds[i] ? "_" : "") + kinds[i];
        // Five spots to a row: i = 7 is column 2 of row 1, which puts the pickup at 0, 3.
        const Vec2 at{-3.0f + 1.5f * (i % 5), 5.0f - 2.0f * (i / 5)};
        Prefab<>::Load(path).Instantiate({.position = at});
        spots.push_back(at);
    }
    const auto lay = [&](const char* path, int look, Vec2 at) {
        Node& node = Prefab<>::Load(path).Instantiate({.position = at});
        const std::vector<Ref<SpriteRenderer>> looks = node.GetAllInChildren<SpriteRenderer>(Inactive::Include);
        int index = 0;
        for (const Ref<SpriteRenderer>& sprite : looks) {
            // Only nodes named "Look" advance the index, so other sprites under the pickup do not
            // shift which look is chosen.
            if (sprite->GetNode().Name() != "Look") continue;
            sprite->GetNode().SetActive(index++ == look);
        }
    };
    for (int look = 0; look < 4; ++look) lay("Prefabs/Gameplay/DropItem/ItemDrop_EXP", look, {-3.0f + 1.5f * look, -2});
    for (int look = 0; look < 3; ++look) {
        lay("Prefabs/Gameplay/DropItem/ItemDrop_Gold", look, {-3.0f + 1.5f * look, -4});
        lay("Prefabs/Gameplay/DropItem/ItemDrop_Ruby", look, {-3.0f + 1.5f * look, -6});
    }
    RunFrames(3);
    const Bitmap picture = Screenshot("pickups");
    const Camera& camera = *m_Camera->m_MainCamera;
    // One pixel by the top left corner stands for the ground everywhere, so no pickup may be laid
    // there.
    const Pixel ground = picture.At(2, 2);
    for (const Vec2 spot : spots) {
        const Vec2 pixel = camera.WorldToScreen(spot + Vec2{0, 0.15f});
        // The screen has y up, the picture's rows run down.
        const Pixel p = picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
        // The three channel differences are added up: 30, 15 and 10 make 55 and fail, though the
        // colours are not equal.
        EXPECT_GT(std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b), 60)
            << spot.x << "," << spot.y;
    }
}

}  // namespace
