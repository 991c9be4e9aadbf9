#include "engine/scene/template.h"
#include "engine/ui/ui_group.h"
#include "foundation/kit/kit.h"
#include "run/modes/endless/endless_hud.h"

namespace {

using namespace kit;

// Under the clock, the experience bar and the progress bar, left of the kill count.
constexpr Vec2 kFloorOffset{0, -236};

void BuildEndlessHud(EndlessHud& hud) {
    Hud(hud, Badge("Floor: 1").Named("FloorText").At(Anchor::Top, kFloorOffset).Into(hud.m_FloorText),
        Image()
            .Cover()
            .Tint(Color::Black())
            .Alpha(0)
            .Blocking()
            .Named("FadeLayer")
            .Order(900)
            .Into(hud.m_FadeLayer)
            .Hidden());
}

}  // namespace

GV_TEMPLATE(std::string(EndlessHud::kTemplate), BuildEndlessHud);
