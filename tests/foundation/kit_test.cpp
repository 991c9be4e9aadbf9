/*
 * Builds pages, dialogs and lists from view descriptions and checks the nodes, pixels and taps
 * that come out. Descriptions bind their parts to a component's fields, so the same description
 * serves a view made in code and one instanced from a template. The last test switches stacked
 * dialogs on and off to see which close button is left showing.
 */
#include "foundation/kit/kit.h"

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_cutout.h"
#include "engine/ui/ui_world_canvas.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

using KitTest = UiTest;

struct Cell : Component {
    Ref<UiImage> m_Fill, m_Track;
    Ref<UiLabel> m_Label;

    // Uses m_Label without a check, so creating a cell fails if this hook runs before the
    // description has bound the field.
    void OnCreate() override { m_Label->SetText("ready"); }
};

View DescribeCell(Cell& cell) {
    // The fill is a child node named Fill, whereas the track is the background on the cell's own
    // node.
    return Bar().Into(cell.m_Fill).IntoBackground(cell.m_Track).Into(cell.m_Label);
}

TEST_F(KitTest, FieldsAreBoundBeforeAnyHookRuns) {
    Templates::Register("Cells/Cell", [](Node& root) { DescribeCell(root.Add<Cell>()).ApplyTo(root); });
    std::vector<Ref<Cell>> cells;
    // Two cells are made in code and a third comes from the template, all gathered in one vector.
    // The third is hidden but still bound, which is why the text below has only two words.
    Page(Node::Create("Page"), Times(2, Make<Cell>(DescribeCell).Into(cells)),
         Instance("Cells/Cell").Into(cells).Hidden());

    ASSERT_EQ(cells.size(), 3u);
    for (const Ref<Cell>& cell : cells) {
        EXPECT_EQ(cell->m_Fill->GetNode().Name(), "Fill");
        EXPECT_EQ(&cell->m_Track->GetNode(), &cell->GetNode());
    }
    EXPECT_EQ(TextOf("Page"), "ready ready");
}

TEST_F(KitTest, BindingWhatIsNotThereNamesTheNode) {
    Ref<UiSlider> slider;
    EXPECT_THAT([&] { Button("BtnPlay").Into(slider).Build(Node::Create("Page")); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Page/BtnPlay")));
}

TEST_F(KitTest, ASpotlightLetsTapsThroughItsHoleOnly) {
    Node& root = Node::Create("Page");
    // The cover is listed last so that it lies over both buttons. Its set-up finds Lit by name, so
    // that button must exist by then.
    Page(root, Button("Lit"), Button("Dark"), View().Cover().With<UiCutout>([&](UiCutout& cutout) {
        cutout.SetBlocksPointer(true);
        cutout.SetTarget(root.FindDescendant("Lit"));
    }));
    EXPECT_TRUE(Ui::TapPoint(Shown("Lit")));
    EXPECT_FALSE(Ui::TapPoint(Shown("Dark")));
}

TEST_F(KitTest, SpritesAreDrawnOnceInTheirCanvasAndViewsOnTheMap) {
    const auto redSquare = [](Node& showcase) {
        SpriteRenderer& square = showcase.Child(0).AddChild("Square").Add<SpriteRenderer>();
        square.SetSprite(Sprite::White());
        square.SetColor({1, 0, 0});
    };
    // The square is 40 units wide on the canvas; drawn on the map as well, it would cover everything.
    Hud(Node::Create("Hud"), Showcase({40, 40}, 40).Do(redSquare).Over(Anchor::Center, {0, 20}));
    // 200 units at a scale of 0.01 make a sign 2 world units wide, a blue ground behind the canvas
    // square.
    Tinted({}, {0, 0, 1}).Size(200).Scale(0.01f).With<UiWorldCanvas>().ApplyTo(Node::Create("Sign"));
    RunFrames();

    const Bitmap shot = CaptureScreen();
    // Indexes the pixel row by row from the middle of the 640 by 1136 screen, at column 320 and
    // row 568. The square reaches 20 to each side, so 10 is inside it and 40 is past its edge.
    const auto rightOfMiddle = [&](int x) { return shot.pixels.at(568 * shot.width + 320 + x); };
    EXPECT_EQ(rightOfMiddle(10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(rightOfMiddle(40), (Pixel{0, 0, 255, 255}));
    EXPECT_NE(rightOfMiddle(300), (Pixel{255, 0, 0, 255}));
}

// A list capped for the design screen takes the extra height of a long phone, and only that.
TEST_F(KitTest, AGrowingListTakesTheExtraHeightOfALongScreen) {
    Node& root = Node::Create("Notice");
    // Twenty rows of 100 make 2000 units, more than any height expected below, so the cap and not
    // the content sets the list's size.
    Dialog(root, {}, Heading("Notice"), Scroll(Times(20, Spacer().Height(100))).Named("List").GrowingMaxHeight(560));
    // Scaled to the design width of 640, 1080 by 2340 is about 1387 high, 251 more than 1136, and
    // 560 + 251 gives about 810. 1536 by 2048 comes to only 853, so nothing is added.
    for (const auto& [width, height, tall] : {std::tuple{640, 1136, 560}, {1080, 2340, 810}, {1536, 2048, 560}}) {
        Screen::SetSize(width, height);
        RunFrames(2);
        EXPECT_NEAR(UiRect::Of(Shown("Notice/List")).Size().y, tall, 1) << width << "x" << height;
    }
}

}  // namespace

// Of dialogs stacked one over another, only the front one shows its close button; the others' come back as it goes,
// except one that its own popup hid.
TEST_F(KitTest, OnlyTheFrontDialogShowsItsCloseButton) {
    const auto dialog = [](std::string_view name, int order) -> Node& {
        Node& root = Node::Create(name);
        Dialog(root, {.order = order}, Heading(name), CloseButton());
        // Dialogs start switched off so that the test alone decides the order in which they
        // appear.
        root.SetActive(false);
        return root;
    };
    Node& low = dialog("Low", 500);
    Node& high = dialog("High", 750);
    Node& level = dialog("Level", 500);
    const auto closes = [] {
        std::string shown;
        // The names come out in this fixed order and not in stacking order; more than one name
        // means that two buttons show at once.
        for (const char* name : {"Low", "High", "Level"}) {
            if (IsShown(std::string(name) + "/BtnClose")) shown += shown.empty() ? name : std::string(" ") + name;
        }
        return shown;
    };

    low.SetActive(true);
    EXPECT_EQ(closes(), "Low");
    high.SetActive(true);
    EXPECT_EQ(closes(), "High");
    level.SetActive(true);
    EXPECT_EQ(closes(), "High") << "a higher order lies over one switched on later";
    high.SetActive(false);
    EXPECT_EQ(closes(), "Level") << "of equal orders, the one switched on last lies on top";
    level.SetActive(false);
    EXPECT_EQ(closes(), "Low");

    high.SetActive(true);
    // Low goes while High covers it, so its button is put aside at that moment and has to be
    // restored later.
    low.SetActive(false);
    high.SetActive(false);
    low.SetActive(true);
    EXPECT_EQ(closes(), "Low") << "a dialog that went while its button stood aside shows it again";

    // Here the button is switched off directly and not by the stacking, so High's going must not
    // bring it back.
    low.FindDescendant("BtnClose")->SetActive(false);
    high.SetActive(true);
    high.SetActive(false);
    EXPECT_EQ(closes(), "") << "a button that its popup hid stays hidden";
}
