// The shadow blade's thrust, a long narrow box in front of the hero's body, and the blade tornadoes of its cyclone.

#include "combat/skills/melee_projectile.h"
#include "combat/weapons/shadow_blade_skill.h"
#include "combat/weapons/sword_blast.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

void BuildThrust(MeleeProjectile& thrust) {
    Node& boxNode = thrust.GetNode().AddChild("DamBox");
    boxNode.SetLayer(Layers::HeroBullet);
    boxNode.Add<Body>(BodyType::Kinematic);
    // The 0.6 offset is 0.05 more than half the 1.1 length, so the box starts just ahead of its
    // node.
    boxNode.Add<BoxCollider>(Vec2{1.1f, 0.35f}, Collider::Trigger, Vec2{0.6f, 0});
    MeleeDamBox& box = boxNode.Add<MeleeDamBox>();
    Rig& effect = boxNode.AddChild("Effect").Add<Rig>("Weapons/ShadowBladeThrust");
    effect.SetSortingOrder(156);
    box.m_Effect = effect;
    box.m_SkinName = "Normal";
    // The box starts switched off, so a spawned thrust touches nobody until its box is turned on.
    boxNode.SetActive(false);
    // ShadowBladeSkill sets the damage multiplier and the skin through this link and skips both
    // when it is empty.
    thrust.m_MeleeDmgBox = box;
}

void BuildTornado(SwordBlast& tornado, std::string_view skin) {
    Node& node = tornado.GetNode();
    node.SetLayer(Layers::HeroBullet);
    tornado.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    tornado.m_Collider = node.Add<CircleCollider>(0.4f, Collider::Trigger);
    // ShootSwordWave sets no range of its own, so the tornado's reach is settled here.
    tornado.m_Range = 4;
    tornado.m_RotateTowardDirection = false;
    Rig& whirl = node.AddChild("Look").Add<Rig>("Weapons/BladeTornado");
    whirl.SetSortingOrder(156);
    whirl.SetSkin(skin);
    // Only the picture shrinks; the collider sits on the parent node and keeps its radius of 0.4.
    whirl.GetNode().SetLocalScale({0.9f, 0.9f});
    tornado.m_SwordBlastAnimation = whirl;
    tornado.m_AnimName = "spin";
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(ShadowBladeSkill::kThrustPath, [](Node& root) { BuildThrust(root.Add<MeleeProjectile>()); });
    Templates::Register(ShadowBladeSkill::kTornadoPath, [](Node& root) { BuildTornado(root.Add<SwordBlast>(), ""); });
    Templates::Register(SoulEdgeSkill::kTornadoPath, [](Node& root) { BuildTornado(root.Add<SwordBlast>(), "ex"); });
});
