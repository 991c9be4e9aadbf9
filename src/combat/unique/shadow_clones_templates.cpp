// The shadow clones: a hooded ninja in violet that puffs out of a cloud of smoke, bobs on its toes flicking its wrist,
// and goes up in smoke again; and its silver shuriken, spinning as it flies.

#include "combat/unique/ninja_clone.h"
#include "combat/unique/shadow_clones_skill.h"
#include "combat/weapons/crossbow_projectile.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

void BuildClone(NinjaClone& clone) {
    Node& node = clone.GetNode();
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.6f, 0.2f});
    Node& scaler = node.AddChild("Spine");
    clone.m_AnimationScaler = scaler;
    clone.m_ShroomAnimation = scaler.AddChild("Figure").Add<Rig>("Weapons/NinjaClone");
    clone.m_ShroomAnimation->SetSortingOrder(100);
    clone.m_AnimationAppearName = "appear";
    clone.m_AnimationIdleName = "idle";
    clone.m_AnimationDisappearName = "disappear";
    clone.m_Hitbox = scaler.AddChild("ThrowPoint", {0.3f, 0.55f});
    clone.m_FireRate = 0.45f;
}

void BuildShuriken(Shuriken& star) {
    Node& node = star.GetNode();
    node.SetLayer(Layers::HeroBullet);
    star.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    star.m_Collider = node.Add<CircleCollider>(0.14f, Collider::Trigger);
    star.m_Range = 7;
    Node& look = node.AddChild("Look");
    look.Add<Rig>("Weapons/Shuriken", "spin").SetSortingOrder(156);
    star.m_Look = look;
}

}  // namespace

GV_TEMPLATE(ShadowClonesSkill::kClonePath, BuildClone);
GV_TEMPLATE(ShadowClonesSkill::kShurikenPath, BuildShuriken);
