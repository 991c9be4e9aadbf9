// The ground warning that comes before a boss's strike.

#include "enemies/waves/e_small_warning.h"
#include "engine/animation/rig.h"
#include "engine/scene/template.h"

namespace {

constexpr int kGroundMarkOrder = 21;

void BuildSmallWarning(E_SmallWarning& warning) {
    warning.m_Look = warning.GetNode().AddChild("Look").Add<Rig>("Fx/Warning");
    warning.m_Look->SetSortingOrder(kGroundMarkOrder);
    warning.m_TimeToPlayEvent = 1;
    warning.m_LifeTime = 1.1f;
}

}  // namespace

GV_TEMPLATE(std::string(E_SmallWarning::kTemplate), BuildSmallWarning);
