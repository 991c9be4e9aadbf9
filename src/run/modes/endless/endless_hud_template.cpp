#include "engine/scene/template.h"
#include "engine/ui/ui_group.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/modes/endless/endless_hud.h"

namespace {

using namespace kit;

// In the middle of the row of the kill count, under the progress bar.
constexpr Vec2 kFloorOffset{0, -184};

void BuildEndlessHud(EndlessHud& hud) {
    Hud(hud,
        Counter(icons::kUp, "Floor: 1").Named("FloorText").At(Anchor::Top, kFloorOffset).Into(hud.m_FloorText, "Label"),
        // A look only: under the popups, and no catch of the pointer, so that a popup that pauses the game in the
        // middle of the fade can still be answered.
        Image()
            .Cover()
            .Tint(Color::Black())
            .With<UiGroup>([](UiGroup& group) {
                group.SetAlpha(0);
                group.SetBlocksPointer(false);
            })
            .Named("FadeLayer")
            .Order(static_cast<int>(PopupOrder::Transparent) - 50)
            .Into(hud.m_FadeLayer)
            .Hidden());
}

}  // namespace

GV_TEMPLATE(std::string(EndlessHud::kTemplate), BuildEndlessHud);
