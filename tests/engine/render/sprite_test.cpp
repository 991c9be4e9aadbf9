/*
 * Checks how sprites are read from SVG drawings and from encoded images. A drawing that cannot be
 * read is a fatal error that names it, while bad image bytes merely give an empty sprite. The last
 * test goes through the packaged art and rasterizes each drawing to see that it has visible
 * pixels.
 */
#include "engine/render/sprite.h"

#include "engine/assets/package.h"
#include "engine/render/backend/picture.h"
#include "support/engine_test.h"

namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ReadsItsMeasuresAndPartsFromTheDrawing) {
    const Sprite figure = Sprite::FromSvg("Figures/Imp", R"(
        <svg width="200" height="100" viewBox="0 0 100 50" data-pivot="25,50" data-ppu="50" data-border="1 2 3 4">
        <g><g id="arm" data-pivot="75 25"><g id="hand" data-kind="claw"/></g><g id="tail"/></g></svg>)");
    EXPECT_EQ(figure.Name(), "Imp");
    // The view box is scaled by 2 to 200 by 100 pixels, which at 50 pixels to the unit is 4 by 2
    // units. The pivot is given in view box units: 25 is 50 pixels, or one unit from the left, and
    // 50 is the bottom edge.
    EXPECT_EQ(figure.Bounds(), (Rect{{-1, 0}, {3, 2}}));
    // The border is scaled by the same 2.
    EXPECT_EQ(figure.Border(), (SpriteBorder{2, 4, 6, 8}));
    EXPECT_THAT(figure.Parts(), testing::ElementsAre(figure.Part("arm"), figure.Part("hand"), figure.Part("tail")));
    EXPECT_EQ(figure.Part("hand").ParentPart(), figure.Part("arm"));
    // The hand has no pivot of its own and takes the arm's, which is 50 right of and 25 above the
    // drawing's: times 2, over 50, that is (2, 1). The tail has no such parent and falls back to
    // the drawing's pivot.
    EXPECT_EQ(figure.Part("hand").PartOffset(), Vec2(2, 1));
    EXPECT_EQ(figure.Part("hand").Attribute("data-kind"), "claw");
    EXPECT_EQ(figure.Part("tail").PartOffset(), Vec2(0, 0));
    EXPECT_FALSE(figure.Part("wing"));
}

TEST_F(SpriteTest, AMalformedDrawingIsFatalAndNamed) {
    // In turn: nothing at all, an unclosed group, a wrong root, no size, half a pivot, a zero
    // scale and a nested element that is not supported.
    for (const char* svg :
         {"", R"(<svg width="4" height="4"><g></svg>)", R"(<html width="4" height="4"/>)", "<svg/>",
          R"(<svg width="4" height="4" data-pivot="1"/>)", R"(<svg width="4" height="4" data-ppu="0"/>)",
          R"(<svg width="4" height="4"><g><text>A</text></g></svg>)"}) {
        EXPECT_THAT([&] { Sprite::FromSvg("Broken", svg); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("Broken")))
            << svg;
    }
}

TEST_F(SpriteTest, ImagesFromOutsideMayBeAnything) {
    const std::string png = Bitmap(3, 2, {1, 2, 3, 4}).EncodePng();
    EXPECT_EQ(Sprite::FromImage("Avatar", png).Size(), Vec2(3, 2));
    // The longer side is cut to 2048 and the other shrinks in proportion, from 8 to 4.
    EXPECT_EQ(Sprite::FromImage("Banner", Bitmap(4096, 8).EncodePng()).Size(), Vec2(2048, 4));
    // Thirty bytes of a PNG break off inside the checksum of its header chunk.
    for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), png.substr(0, 30)}) {
        EXPECT_FALSE(Sprite::FromImage("Avatar", bytes));
    }
}

TEST_F(SpriteTest, EveryShippedDrawingLoadsAndShowsSomething) {
    const std::vector<std::string> files = Package::List("art", ".svg");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const Sprite sprite =
            Sprite::Load(std::filesystem::path(file).lexically_relative("art").replace_extension().native());
        ASSERT_TRUE(sprite) << file;
        const auto shows = [](Sprite piece) {
            const Picture& picture = *piece.GetPicture();
            return std::ranges::any_of(picture.drawing->Rasterize(32, 32, picture.group).pixels, &Pixel::a);
        };
        // A drawing may keep all its art in parts that are hidden in the whole, so one visible
        // part is enough.
        EXPECT_TRUE(shows(sprite) || std::ranges::any_of(sprite.Parts(), shows)) << file;
    }
}

}  // namespace
