// The flash where a shot lands, in the shot's colour, and the looks that a sleeping or a blinded unit wears.

#include "combat/effects/gun_effect.h"
#include "engine/animation/rig.h"
#include "engine/scene/template.h"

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

}  // namespace

GV_TEMPLATE(std::string(GunEffect::kImpactTemplate), BuildGunImpactEffect);
GV_TEMPLATE("Prefabs/GamePlay/Characters/CommonEffect/FX_Sleep", BuildSleep);
GV_TEMPLATE("Prefabs/GamePlay/Characters/CommonEffect/FX_Blind", BuildBlind);
