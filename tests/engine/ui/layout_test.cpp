/*
 * Checks where layout puts nodes, by building small trees from the kit and comparing their screen
 * rectangles with boxes worked out by hand. The numbers rest on a screen of 640 by 1136 with the
 * origin at the bottom left. Several tests change the tree and read a box at once, with no frame
 * between, so layout must be up to date whenever it is asked.
 */
#include "engine/render/screen.h"
#include "foundation/kit/kit.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

class UiLayoutTest : public UiTest {
protected:
    static Rect Box(std::string_view name) { return Ui::ScreenRect(Shown(name)); }

    Node& m_Root = Node::Create("Screen");
};

// Compares the two corners within a tenth of a pixel and prints the real box on failure.
MATCHER_P4(IsBox, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    return Distance(arg.min, Vec2(left, bottom)) < 0.1f && Distance(arg.max, Vec2(right, top)) < 0.1f;
}

TEST_F(UiLayoutTest, CornersFollowTheScreenAndItsSafeArea) {
    Hud(m_Root, View("Corner").Size(100, 50).At(Anchor::TopRight, {-10, -20}));
    EXPECT_THAT(Box("Corner"), IsBox(530, 1066, 630, 1116));

    Screen::SetSize(1280, 2800);  // Long: scaled by its width.
    Screen::SetSafeInsets(0, 100, 0, 0);
    RunFrames();
    // The scale is 1280 / 640 = 2, so the right edge is 1280 - 20 and the top edge 2800 - 100 -
    // 40.
    EXPECT_THAT(Box("Corner"), IsBox(1060, 2560, 1260, 2660));

    Screen::SetSafeInsets(0, 0, 0, 0);
    Screen::SetSize(1000, 568);  // Wide: scaled by its height.
    RunFrames();
    EXPECT_THAT(Box("Corner"), IsBox(945, 533, 995, 558));
}

TEST_F(UiLayoutTest, ARowSharesItsSpareRoomAndFollowsItsChildren) {
    Hud(m_Root, Row({.gap = 10, .padding = 5}, View("A").Size(100, 40), View("B").Height(20).Grow(),
                    View("C").Height(20).Grow(3))
                    .Width(530)
                    .At(Anchor::BottomLeft));
    // Of 530, the padding takes 10, the gaps 20 and A 100. The 400 left are shared 1 to 3, so B
    // gets 100 and C 300.
    EXPECT_THAT(Box("B"), IsBox(115, 15, 215, 35));
    EXPECT_THAT(Box("C"), IsBox(225, 15, 525, 35));

    Shown("C").SetAsFirstSibling();
    EXPECT_THAT(Box("C"), IsBox(5, 15, 305, 35));
    Shown("A").SetActive(false);
    Shown("C").DestroyNow();
    // B alone takes the whole 520, and the row is now only as high as B and its padding.
    EXPECT_THAT(Box("B"), IsBox(5, 5, 525, 25));
}

TEST_F(UiLayoutTest, AGridWrapsCellsAddedAtRunTime) {
    Hud(m_Root, Grid({.gap = 10, .cell = {100, 50}}).Width(330).At(Anchor::TopLeft));
    for (int i = 0; i < 4; ++i) View(fmt::format("Cell{}", i)).Build(Shown("Grid"));
    // Three cells and two gaps need 320 of the 330, so the fourth wraps and the grid grows to 50 +
    // 10 + 50 high.
    EXPECT_THAT(Box("Grid"), IsBox(0, 1026, 330, 1136));
    EXPECT_THAT(Box("Cell2"), IsBox(225, 1086, 325, 1136));
    EXPECT_THAT(Box("Cell3"), IsBox(5, 1026, 105, 1076));
}

TEST_F(UiLayoutTest, LongTextGrowsADialogAndShrinksOnAButton) {
    Ref<UiLabel> message, caption;
    Dialog(m_Root, Paragraph("Short").Into(message), Row(Button("Left").Into(caption), Button("Right", "OK")));
    const float height = Box("Content").Size().y;

    message->SetText(
        "A message so long that it cannot possibly stay on one line of this dialog, or even on two of them.");
    caption->SetText("Give up the whole run right here and now");
    EXPECT_GT(Box("Content").Size().y, height + 20);
    EXPECT_GT(Box("Left").min.x, Box("Content").min.x);
    EXPECT_LT(Box("Right").max.x, Box("Content").max.x);
    EXPECT_LT(caption->Lines().FontSize(), font::kControl);
    for (const Ui::VisibleItem& item : Ui::ListVisible()) EXPECT_FALSE(item.overflows) << item.text;
}

TEST_F(UiLayoutTest, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoring) {
    Hud(m_Root, View("Left").Size(200).At(Anchor::BottomLeft).Add(View("Pin").Size(20).At(Anchor::TopRight)),
        View("Right").Size(100).At(Anchor::BottomRight));
    Node& pin = Shown("Pin");
    pin.SetParent(&Shown("Right"), Node::Keep::Local);
    // Still anchored top right, but now in a parent that spans 540 to 640 across and 0 to 100 up.
    EXPECT_THAT(Box("Pin"), IsBox(620, 80, 640, 100));
    pin.SetParent(&Shown("Left"), Node::Keep::World);
    EXPECT_THAT(Box("Pin"), IsBox(620, 80, 640, 100));
}

}  // namespace
