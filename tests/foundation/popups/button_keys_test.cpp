#include "foundation/popups/button_keys.h"

#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/window.h"
#include "foundation/kit/kit.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

using ButtonKeysTest = UiTest;

int ColourDistance(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The ring that the arrows light reads apart from what the lit control wears already: today's card of the login
// calendar has a gold outline of its own, just inside the ring.
TEST_F(ButtonKeysTest, TheLitRingStandsApartFromAGoldHighlight) {
    Node& calendar = Node::Create("Calendar");
    Dialog(calendar, {}, Heading("Daily reward"),
           Card(Text("Day 1"))
               .Named("Today")
               .Size(120, 160)
               .OnTap(calendar, [] {})
               .Add(Tinted(shapes::kOutline, palette::kGold).Named("Highlight").Cover(-4)));
    RunFrames();
    PressKey(Key::Right);
    ASSERT_TRUE(IsShown("Today/KeyLight"));

    // Above the card's middle: the highlight's stroke at the card's edge, the ring's alone six units further out.
    const Rect card = Ui::ScreenRect(Shown("Today"));
    const Bitmap shot = CaptureScreen();
    const int x = static_cast<int>(card.Center().x);
    const int edge = shot.height - static_cast<int>(card.max.y);
    const Pixel highlight = shot.At(x, edge);
    const Pixel ring = shot.At(x, edge - 6);
    EXPECT_GT(ColourDistance(ring, highlight), 120) << "the ring runs into the gold outline";
}

}  // namespace
