// The flash where a shot lands, in the shot's colour; the looks that a sleeping or a blinded unit wears; and the
// hero's aim marks and the marker that finds the hero when it is out of the view.

#include "combat/effects/gun_effect.h"
#include "combat/effects/target_markers.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_world_canvas.h"
#include "foundation/kit/kit.h"

namespace {

void BuildGunImpactEffect(GunImpactEffect& effect) {
    effect.m_SkeletonAnim = effect.GetNode().AddChild("Look").Add<Rig>("Fx/Impact", "blue");
}

constexpr int kStatusOrder = 121;

void BuildSleep(Node& node) {
    node.Add<Rig>("Fx/Sleep", "loop").SetSortingOrder(kStatusOrder);
}

void BuildBlind(Node& node) {
    node.Add<Rig>("Fx/Blind", "loop").SetSortingOrder(kStatusOrder);
}

constexpr int kMarkOrder = 190;

Ref<Rig> Crosshair(Node& node, std::string_view animation = "") {
    Rig& rig = node.AddChild("Look").Add<Rig>("Fx/Crosshair", animation);
    rig.SetSortingOrder(kMarkOrder);
    return rig;
}

void BuildAimTarget(AimTargetController& aim) {
    aim.m_Anim = Crosshair(aim.GetNode(), "idle");
}

void BuildHawkeyeAimTarget(HawkeyeAimTarget& mark) {
    mark.m_Anim = Crosshair(mark.GetNode());
    mark.m_Anim->GetNode().SetLocalScale(0.8f);
}

void BuildHitMarkTarget(HitMarkTarget& mark) {
    mark.m_Anim = Crosshair(mark.GetNode(), "idle");
    mark.m_Anim->GetNode().SetLocalScale(0.6f);
}

// The portrait in a ring, and the arrow beyond it that turns towards the hero.
void BuildHeroPos(HeroPos& marker) {
    using namespace kit;
    Node& arrow = marker.GetNode().AddChild("Arrow");
    arrow.AddChild("Head", {0.45f, 0}).Add<SpriteRenderer>("Fx/Markers/EdgeArrow", kMarkOrder).SetSize({0.4f, 0.33f});
    marker.m_ArrowRoot = arrow;
    Node& canvas = marker.GetNode().AddChild("Canvas");
    canvas.SetLocalScale(0.01f);
    Stack(Tinted(shapes::kCircle, palette::kInk).Size(76), Tinted(shapes::kCircle, palette::kPaper).Size(66),
          Image().Size(60).Into(marker.m_HeroAva))
        .With<UiWorldCanvas>()
        .ApplyTo(canvas);
    marker.GetNode().SetLocalScale(0);
}

}  // namespace

GV_TEMPLATE(std::string(GunEffect::kImpactTemplate), BuildGunImpactEffect);
GV_TEMPLATE("Prefabs/Gameplay/Markers/AimTarget", BuildAimTarget);
GV_TEMPLATE("Prefabs/Gameplay/Markers/HawkeyeAimTarget", BuildHawkeyeAimTarget);
GV_TEMPLATE("Prefabs/Gameplay/Markers/HitMarkTarget", BuildHitMarkTarget);
GV_TEMPLATE("Prefabs/Gameplay/Markers/HeroPos", BuildHeroPos);
GV_TEMPLATE("Prefabs/GamePlay/Characters/CommonEffect/FX_Sleep", BuildSleep);
GV_TEMPLATE("Prefabs/GamePlay/Characters/CommonEffect/FX_Blind", BuildBlind);
