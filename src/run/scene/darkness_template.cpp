// The darkness of a blackout: ink over the whole view but for a glow round the hero, whom it follows.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/kit/theme.h"
#include "run/movers/followers.h"
#include "run/scene/in_game_base.h"

namespace {

// Above everything on the map, whose top sorting order is in the hundreds.
constexpr int kDarknessOrder = 900;
// Wide enough to cover the widest view wherever the hero stands in it.
constexpr float kDarknessSize = 64;

void BuildDarkness(TargetFollower& darkness) {
    darkness.GetNode().Add<SpriteRenderer>("Fx/Darkness", kDarknessOrder).SetSize({kDarknessSize, kDarknessSize});
    darkness.GetNode().Get<SpriteRenderer>()->SetColor(kit::palette::kInk);
}
GV_TEMPLATE(InGameBase::kDarknessTemplate, BuildDarkness);

}  // namespace
