// The iron mace's bash: a broad steel stroke on a broader, shorter box, which bleeds its victims when the hero's
// gear makes the mace bleed.

#include "combat/skills/melee_projectile.h"
#include "combat/weapons/iron_mace_skill.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

void BuildBash(MeleeProjectile& bash) {
    Node& boxNode = bash.GetNode().AddChild("DamBox");
    boxNode.SetLayer(Layers::HeroBullet);
    boxNode.Add<Body>(BodyType::Kinematic);
    boxNode.Add<CircleCollider>(0.7f, Collider::Trigger, Vec2{0.5f, 0});
    MeleeDamBox& box = boxNode.Add<MeleeDamBox>();
    Rig& effect = boxNode.AddChild("Effect").Add<Rig>("Weapons/MaceBash");
    effect.SetSortingOrder(156);
    box.m_Effect = effect;
    box.m_SkinName = "Normal";
    box.m_BleedDmgEffect = {.m_Type = DamEffect::Bleed, .m_EffectTime = 3, .m_EffectValue = 0.2f};
    boxNode.SetActive(false);
    bash.m_MeleeDmgBox = box;
}

}  // namespace

GV_TEMPLATE(IronMaceSkill::kBashPath, BuildBash);
