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
    const auto grey = [](const Pixel& p) { return std::abs(p.r - p.b) < 40 && std::abs(p.g - p.b) < 40; };
    for (const Look look : {Look{"Downtown", grey, grey}, Look{"Suburban", Greenish, Greenish},
                            Look{"Bridge", [](const Pixel& p) { return p.r > p.b + 20; }, Bluish}}) {
        LoadMap(look.design);
        Walker({0, 3});
        RunFrames(3);
        const Bitmap picture = Screenshot(fmt::format("map_{}", look.design));
        const Pixel middle = picture.At(picture.width / 2, picture.height / 2 + 40);
        const Pixel edge = picture.At(4, picture.height / 2);
        EXPECT_TRUE(look.middle(middle)) << look.design << " " << int(middle.r) << "," << int(middle.g) << ","
                                         << int(middle.b);
        EXPECT_TRUE(look.edge(edge)) << look.design << " " << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
    }
}

}  // namespace
