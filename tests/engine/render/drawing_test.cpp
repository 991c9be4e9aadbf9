/*
 * Builds small scenes of sprites, text, lines, trails, particles, overlays and canvas images,
 * renders them and checks the colour of chosen pixels. The fixture owns a camera over a dark green
 * ground. A test places nodes, calls Draw to store a picture, then reads it either by world point
 * through At or by raw pixel through m_Picture.At. The picture is a snapshot, so a change to the
 * scene shows up only after another Draw. World and screen heights count upwards while picture
 * rows count downwards, and the expected numbers depend on that.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_offsets.h"
#include "engine/render/line_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

// GoogleTest looks for PrintTo in the namespace of the printed type, so this stays outside the
// unnamed one. A failed colour check then prints a value such as #802000.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

namespace {

constexpr uint32_t kGround = 0x004000, kRed = 0xff0000, kBlue = 0x0000ff, kWhite = 0xffffff;

// Each channel may be off by 3 out of 255, which leaves room for rounding in blending. The shifts
// leave higher channels in place and the mask in near drops them: 0x802000 >> 8 is 0x8020, masked
// to 0x20.
MATCHER_P(Is, rgb, fmt::format("is #{:06x}", rgb)) {
    const auto near = [](int actual, int expected) { return std::abs(actual - (expected & 0xff)) <= 3; };
    return near(arg.r, rgb >> 16) && near(arg.g, rgb >> 8) && near(arg.b, rgb);
}

// Ten units across, at twenty pixels to the unit.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize(200, 200);
        m_Camera->SetBackground(Color::Hex(kGround));
    }

    // The position is in world units even below a parent, because it is set after the node has
    // been attached.
    static Node& NodeAt(Vec2 position, Node* parent = nullptr) {
        Node& node = Node::Create("Thing", parent);
        node.SetPosition(position);
        return node;
    }
    static SpriteRenderer& Square(Vec2 position, uint32_t rgb, int order = 0, Node* parent = nullptr) {
        auto& square = NodeAt(position, parent).Add<SpriteRenderer>(Sprite::White(), order);
        square.SetColor(Color::Hex(rgb));
        return square;
    }
    // One unit wide: red on the left, blue on the right.
    static Sprite Halves() {
        return Sprite::FromSvg("Halves", R"(<svg width="100" height="100">
            <path d="M0 0h50v100H0z" fill="#f00"/><path d="M50 0h50v100H50z" fill="#00f"/></svg>)");
    }

    void Draw() { m_Picture = Screenshot(testing::UnitTest::GetInstance()->current_test_info()->name()); }
    // Screen height counts from the bottom and picture rows from the top, so the row is flipped.
    // With the default view, world (0, 3) is screen (100, 160) and lands in row 200 - 1 - 160 =
    // 39. The camera is asked at the time of the call, so moving it after Draw would make this
    // read the wrong place.
    Pixel At(Vec2 world) const {
        const Vec2 pixel = m_Camera->WorldToScreen(world);
        return m_Picture.At(FloorToInt(pixel.x), m_Picture.height - 1 - FloorToInt(pixel.y));
    }

    // This initializer runs before the constructor's body, which already needs the camera to set
    // the background. The 10 is the visible width in world units.
    Ref<Camera> m_Camera = Node::Create("Camera").Add<Camera>(10);
    Bitmap m_Picture;
};

TEST_F(DrawingTest, EveryPaintSharesOneDrawCall) {
    Square({-4, 0}, kRed).SetAlpha(0.5f);
    Square({-2, 0}, kRed).SetAdditive(true);
    Square({0, 0}, kRed).SetFlash(0.5f);
    NodeAt({2, 0}).Add<SpriteRenderer>(Halves()).SetGrey(true);
    NodeAt({4, 0}).Add<SpriteRenderer>(Halves()).SetFlipX(true);
    NodeAt({0, 3}).Add<TextRenderer>(TextStyle{.size = 4, .outlineColor = Color::Hex(kBlue)}).SetText("I");
    Draw();
    // Half of red over the ground gives 0x80 red and half of the ground's 0x40 green.
    EXPECT_THAT(At({-4, 0}), Is(0x802000));
    // Additive paint keeps all of the ground's green and adds full red to it.
    EXPECT_THAT(At({-2, 0}), Is(0xff4000));
    // A flash of one half moves red halfway to white, so green and blue rise to 0x80.
    EXPECT_THAT(At({0, 0}), Is(0xff8080));
    // This is the red half turned grey: red weighs about 0.299 in brightness, and 0.299 * 255 is
    // 76, or 0x4c.
    EXPECT_THAT(At({1.75f, 0}), Is(0x4c4c4c));
    // The left half would be red if the picture were not flipped.
    EXPECT_THAT(At({3.75f, 0}), Is(kBlue));
    EXPECT_THAT(At({-0.06f, 3}), Is(kWhite));
    // Four points just outside the letter's stem, to its left, right, top and bottom, must all
    // show the outline.
    for (const Vec2 rim : {Vec2{-0.6f, 3}, {0.45f, 3}, {0, 4.7f}, {0, 1.3f}}) EXPECT_THAT(At(rim), Is(kBlue));
    EXPECT_EQ(Services::Get<Window>().DrawCalls(), 1);
}

// A text's colours change as it is drawn, and a change of size sets its lines again.
TEST_F(DrawingTest, ATextTakesEachNewStyle) {
    auto& text = NodeAt({0, 0}).Add<TextRenderer>(TextStyle{.size = 4, .outlineColor = Color::Hex(kBlue)});
    text.SetText("I");
    Draw();
    EXPECT_THAT(At({-0.6f, 0}), Is(kBlue));
    TextStyle style = text.Style();
    style.outlineColor = Color::Hex(kRed);
    text.SetStyle(style);
    Draw();
    EXPECT_THAT(At({-0.6f, 0}), Is(kRed));
    // This point lies outside the outline at size 4 and is read again at size 8, where everything
    // reaches twice as far, so it tells whether the glyphs were set anew.
    EXPECT_THAT(At({-1.2f, 0}), Is(kGround));
    style.size = 8;
    text.SetStyle(style);
    Draw();
    EXPECT_THAT(At({-1.2f, 0}), Is(kRed));
}

TEST_F(DrawingTest, SortsByOrderThenHeightAndKeepsGroupsTogether) {
    // The higher order wins here although this square stands higher up, which alone would put it
    // behind.
    Square({-3, 0.2f}, kRed, 1);
    Square({-3, 0}, kBlue, 0);
    // With equal orders the lower square is in front, even though it was created first.
    Square({0, 0}, kRed);
    Square({0, 0.2f}, kBlue);

    Node& group = NodeAt({3, 0.2f});
    // The group sorts as one item by its own order 0 and height 0.2, so the red square at height 0
    // covers both children. Their orders 99 and 5 count only between themselves.
    auto& sorting = group.Add<SortingGroup>(0);
    Square({3, 0.2f}, kBlue, 99, &group);
    Square({3, -0.2f}, kWhite, 5, &group);
    Square({3, 0}, kRed);
    Square({-3, -3}, kRed).SetEnabled(false);
    Draw();
    for (const float x : {-3, 0, 3}) EXPECT_THAT(At({x, 0}), Is(kRed)) << x;
    EXPECT_THAT(At({-3, -3}), Is(kGround));

    sorting.SetSortingOrder(1);
    Draw();
    // The whole group is now above the red square, and inside it blue with 99 still covers white
    // with 5.
    EXPECT_THAT(At({3, 0}), Is(kBlue));
}

TEST_F(DrawingTest, FollowsTheCameraAndTheDrawOffsets) {
    Screen::SetSize(100, 200);
    m_Camera->SetPosition({50, 50});
    // Ten units across 100 pixels make ten pixels to the unit, so a height of 200 pixels shows 20
    // units.
    EXPECT_EQ(m_Camera->VisibleArea(), (Rect{{45, 40}, {55, 60}}));
    EXPECT_EQ(m_Camera->ScreenToWorld({100, 150}), Vec2(55, 55));

    Node& body = NodeAt({60, 58});
    Square({61, 58}, kRed, 0, &body);
    // The offset moves the body's child too: the red square goes from x = 61, beyond the right
    // edge at 55, to 53. The node itself is not moved.
    DrawOffsets::SetSource([&] { DrawOffsets::Add(body, {-8, 0}); });
    Draw();
    // World (53, 58) is 8 units from the left edge and 18 from the bottom one, so it is column 80
    // and 180 pixels up, about 20 rows from the top.
    EXPECT_THAT(m_Picture.At(80, 20), Is(kRed));
}

TEST_F(DrawingTest, APartKeepsItsPlaceAndInheritsItsStyle) {
    const Sprite figure = Sprite::FromSvg("Figure", R"svg(<svg width="40" height="40" data-ppu="10">
        <linearGradient id="blue"><stop offset="0" stop-color="#00f"/><stop offset="1" stop-color="#00f"/></linearGradient>
        <g fill="#f00" transform="translate(20 0)"><g id="arm" data-pivot="30 10" display="none">
            <path d="M0 0h20v10H0z"/><path d="M0 10h20v10H0z" fill="url(#blue)"/>
            <g id="hand"><path d="M0 20h20v20H0z"/></g>
        </g></g><path d="M0 0h20v40H0z"/></svg>)svg");
    // Placed at its own offset, the part must land where it sits in the full figure: x from 0 to 2
    // and y from 0 to 2. Its fill and shift come from the group around it, and its display="none"
    // does not hide it when it is drawn by itself.
    NodeAt(figure.Part("arm").PartOffset()).Add<SpriteRenderer>(figure.Part("arm"));
    Draw();
    EXPECT_THAT(At({0.15f, 1.85f}), Is(kRed));
    EXPECT_THAT(At({1.85f, 0.15f}), Is(kBlue));
    // The hand would be here, but as a part of its own it is left out of the arm's picture.
    EXPECT_THAT(At({1, -0.15f}), Is(kGround));
    // The figure's own path covers this side, and it does not belong to the arm.
    EXPECT_THAT(At({-0.15f, 1}), Is(kGround));
}

TEST_F(DrawingTest, EdgesStaySharpWithoutFringesOrSeams) {
    m_Camera->SetBackground(Color::White());
    Node& disc = NodeAt({0.013f, 0});
    disc.Add<SpriteRenderer>(Sprite::Load("Fx/Disc"));
    disc.SetLocalScale(7.3f);
    Draw();
    // White on white must vanish: a dark fringe, from transparent texels blended into the edge,
    // would show up here.
    EXPECT_THAT(m_Picture.pixels, testing::Each(Is(kWhite)));

    m_Camera->SetBackground(Color::Black());
    Draw();
    const std::span<const Pixel> middleRow(&m_Picture.At(0, 100), 200);
    // The row crosses the disc's edge twice, and each crossing may leave two pixels that are
    // neither black nor white.
    EXPECT_LE(std::ranges::count_if(middleRow, [](Pixel p) { return p.r > 8 && p.r < 247; }), 4);

    const Sprite tile =
        Sprite::FromSvg("Tile", R"(<svg width="77" height="51"><path d="M0 0h77v51H0z" fill="red"/></svg>)");
    // The odd tile size and position make tile borders fall between pixels, where a seam would let
    // the black or white below show through.
    NodeAt({0.37f, 0.11f}).Add<SpriteRenderer>(tile, 1).SetTiled({5000, 5000});
    Draw();
    EXPECT_THAT(m_Picture.pixels, testing::Each(Is(kRed)));
}

TEST_F(DrawingTest, OverlaysAreClippedAndSlicedInScreenPixels) {
    struct Frame : Overlay {
        void DrawOverlay(DrawList& list) override {
            // Overlay coordinates count up from the bottom, so this clip keeps the lower half of
            // the screen, which is rows 100 to 199 of the picture.
            list.PushClip({{0, 0}, {200, 100}});
            list.NineSlice(sprite, {{0, 0}, {200, 200}}, {});
            list.PushClip({{0, 150}, {200, 200}});
            // The fill comes after the slice and spans the screen, so if clipping failed, white
            // would cover every pixel read below.
            list.Fill({{0, 0}, {200, 200}}, {}, Color::White());
            list.PopClip();
            list.PopClip();
        }
        // The red rim is 10 wide inside a border of 12. A border keeps its size when sliced, so
        // column 8 is red and column 12 blue; a plain stretch to 200 would make the rim 50 wide.
        Sprite sprite = Sprite::FromSvg("Frame", R"(<svg width="40" height="40" data-border="12">
            <path d="M0 0h40v40H0z" fill="#f00"/><path d="M10 10h20v20H10z" fill="#00f"/></svg>)");
    } frame;
    // Even order 1000 stays below an overlay. Nothing registers the frame by hand, so it has to
    // stay in scope until Draw is done.
    Square({0, -1}, kWhite, 1000);
    Draw();
    EXPECT_THAT(m_Picture.At(8, 150), Is(kRed));
    EXPECT_THAT(m_Picture.At(12, 150), Is(kBlue));
    EXPECT_THAT(At({0, -1}), Is(kBlue));
    EXPECT_THAT(At({0, 1}), Is(kGround));
}

TEST_F(DrawingTest, ALineRepeatsItsPictureAlongItAndSlidesIt) {
    // Eight units long, red then blue: stretched once, or a repeat every two units, or those slid by half a repeat.
    struct Case {
        float repeatLength, scroll;
        uint32_t at[4];  // at x = -3.5, -2.5, 0.5, 1.5
    };
    // With a repeat of 2 each colour takes one unit, so x = 0.5, which is 4.5 along the line,
    // falls 0.5 into a repeat and is red. Scroll counts in repeats, and of 2.5 only the half
    // shows, which swaps the colours.
    for (const Case& each : {Case{0, 0, {kRed, kRed, kBlue, kBlue}}, Case{2, 0, {kRed, kBlue, kRed, kBlue}},
                             Case{2, 2.5f, {kBlue, kRed, kBlue, kRed}}}) {
        Node& node = NodeAt({0, 0});
        node.Add<LineRenderer>(RibbonStyle{.sprite = Halves(),
                                           .startWidth = 1,
                                           .endWidth = 1,
                                           .repeatLength = each.repeatLength,
                                           .scroll = each.scroll})
            .SetPoints(std::vector<Vec2>{{-4, 0}, {-1, 0}, {4, 0}});
        Draw();
        const float xs[] = {-3.5f, -2.5f, 0.5f, 1.5f};
        for (int i = 0; i < 4; ++i) EXPECT_THAT(At({xs[i], 0}), Is(each.at[i])) << each.repeatLength << " at " << xs[i];
        // Otherwise this line would still be there in the next case's picture.
        node.DestroyNow();
    }
}

TEST_F(DrawingTest, LinesTrailsAndParticlesShowWhereTheyBelong) {
    // Their nodes end up far off screen, which must not hide them.
    NodeAt({99, 99}).Add<LineRenderer>(RibbonStyle{.startWidth = 1, .endWidth = 1}).SetEnds({-4, 3}, {4, 3});
    Node& shot = NodeAt({-4, 0});
    auto& trail = shot.Add<TrailRenderer>(RibbonStyle{.startWidth = 1, .endWidth = 1}, 1.0f);
    shot.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::White(),
                                              .burst = 1,
                                              .lifetime = 2,
                                              .speed = 2,
                                              .direction = -90,
                                              .spread = 0,
                                              .gravity = {2, 0},
                                              .size = 0.5f,
                                              .color = Color::Hex(kRed),
                                              .fadeOut = 0});
    // Ninety frames of 0.2 take the shot from -4 to 14 in 1.5 seconds.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        shot.Translate({0.2f, 0});
    }
    Draw();
    EXPECT_THAT(At({0, 3}), Is(kWhite));
    EXPECT_THAT(At({0, 2.4f}), Is(kGround));
    // The trail keeps one second, or 12 units, so it reaches back from 14 to 2.
    EXPECT_THAT(At({2.5f, 0}), Is(kWhite));
    EXPECT_THAT(At({1.5f, 0}), Is(kGround));
    // The particle stays in the world where it was born. In 1.5 seconds it falls 2 * 1.5 = 3
    // units, and the sideways gravity carries it 0.5 * 2 * 1.5² = 2.25, from -4 to -1.75.
    EXPECT_THAT(At({-1.75f, -3}), Is(kRed));

    // Emission stops before the jump, so the trail draws no band from 14 back to 0. The wider view
    // brings the old end at x = 13 into the picture.
    trail.SetEmitting(false);
    shot.SetPosition({0, 0});
    m_Camera->SetWidth(40);
    RunSeconds(1.1f);
    Draw();
    EXPECT_THAT(At({13, 0}), Is(kGround));
    EXPECT_THAT(At({1, 0}), Is(kGround));
}

TEST_F(DrawingTest, ParticlesOnACanvasMoveAndFadeWithItAndStayOffTheMap) {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<UiCanvas>().SetDesignSize({400, 400});
    canvas.Add<UiGroup>().SetAlpha(0.5f);
    canvas.AddChild("Sparks", {20, 0})
        .Add<ParticleSystem>(
            ParticleSettings{.sprite = Sprite::White(), .burst = 1, .size = 36, .color = Color::Hex(kRed)});
    RunFrames(2);
    Draw();
    // The canvas is 400 units on 200 pixels, so the offset of 20 becomes 10 pixels and the size of
    // 36 becomes 18. The group's alpha halves the red.
    EXPECT_THAT(m_Picture.At(110, 100), Is(0x802000));
    // Taken as world units, a size of 36 would fill the whole view and colour this pixel too.
    EXPECT_THAT(m_Picture.At(190, 100), Is(kGround));
}

// A backdrop covers its rectangle and loses what sticks out: from the middle, or from the side it is anchored away
// from.
TEST_F(DrawingTest, ACroppedPictureKeepsThePartItIsAnchoredTo) {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<UiCanvas>().SetDesignSize({200, 200});
    Node& backdrop = canvas.AddChild("Backdrop");
    UiRect::Of(backdrop).SetSize({200, 100});
    UiImage& image = backdrop.Add<UiImage>();
    // Red above, blue below.
    image.SetSprite(Sprite::FromSvg("Layers", R"(<svg width="100" height="100">
        <path d="M0 0h100v50H0z" fill="#f00"/><path d="M0 50h100v50H0z" fill="#00f"/></svg>)"));
    image.SetCrops(true);
    Draw();
    // To cover 200 by 100, the square picture grows to 200 by 200 and loses 50 rows at the top and
    // at the bottom. Rows 50 to 150 of the screen remain, and the colours meet at row 100.
    EXPECT_THAT(m_Picture.At(100, 60), Is(kRed));
    EXPECT_THAT(m_Picture.At(100, 140), Is(kBlue));

    // Anchored to the bottom, it loses 100 rows from the top, which is all of the red.
    image.SetCropAnchor({0.5f, 0});
    Draw();
    EXPECT_THAT(m_Picture.At(100, 60), Is(kBlue));
    EXPECT_THAT(m_Picture.At(100, 140), Is(kBlue));
}

}  // namespace
