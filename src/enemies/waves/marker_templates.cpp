// The marks that say where something is or will be: the ground warning before a boss's strike, the arrow at the
// view's edge towards an enemy out of sight, the sign under where one will come, and the portal.

#include "enemies/waves/e_small_warning.h"
#include "enemies/waves/edge_markers.h"
#include "enemies/waves/portal_gate_controller.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace {

constexpr int kGroundMarkOrder = 21;
constexpr int kEdgeMarkOrder = 190;
constexpr int kPortalOrder = 95;

void BuildSmallWarning(E_SmallWarning& warning) {
    warning.m_Look = warning.GetNode().AddChild("Look").Add<Rig>("Fx/Warning");
    warning.m_Look->SetSortingOrder(kGroundMarkOrder);
    warning.m_TimeToPlayEvent = 1;
    warning.m_LifeTime = 1.1f;
}

void BuildEnemyPos(EnemyPos& marker) {
    marker.GetNode()
        .AddChild("Arrow")
        .Add<SpriteRenderer>("Fx/Markers/EdgeArrow", kEdgeMarkOrder)
        .SetSize({0.6f, 0.5f});
    marker.GetNode().SetLocalScale(0);
}

void BuildWarningPos(WarningPos& marker) {
    marker.m_SkeletonAnim = marker.GetNode().AddChild("Sign").Add<Rig>("Fx/WarningSign");
    marker.m_SkeletonAnim->SetSortingOrder(kEdgeMarkOrder);
    marker.GetNode().SetLocalScale(0);
}

void BuildPortal(PortalGateController& portal) {
    Node& look = portal.GetNode().AddChild("Gate");
    portal.m_PortalAnim = look.Add<Rig>("Fx/Portal");
    portal.m_PortalAnim->SetSortingOrder(kPortalOrder);
    look.SetActive(false);
}

}  // namespace

GV_TEMPLATE(std::string(E_SmallWarning::kTemplate), BuildSmallWarning);
GV_TEMPLATE("Prefabs/Gameplay/Markers/EnemyPos", BuildEnemyPos);
GV_TEMPLATE("Prefabs/Gameplay/Markers/WarningPos", BuildWarningPos);
GV_TEMPLATE("Prefabs/GamePlay/Effect/PortalGate/Portal", BuildPortal);
