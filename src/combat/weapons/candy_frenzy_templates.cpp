// Candy frenzy's three candies, their burst of sprinkles, and sugar rush's gingerman: a small solid that bumps into
// monsters, with a bite box in front of it and a hit-point bar under its feet.

#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/hud/blood_bar.h"
#include "combat/skills/hero_dam_boxes.h"
#include "combat/weapons/candy_frenzy_skill.h"
#include "combat/weapons/candy_gun_projectile.h"
#include "combat/weapons/decoy_health.h"
#include "combat/weapons/gingerman.h"
#include "combat/weapons/shot_look.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// The measure for the gingerman's parts: the solid circle sits at 0.18, the bite at 0.24 and the
// damage text at 0.7, so a change here moves them together.
constexpr float kGingerHeight = 0.6f;

// The three candies differ in picture and glow alone. The range set here is a default, which
// CandyFrenzySkill::Throw overwrites with the skill's own before the flight starts.
void BuildCandy(Node& root, std::string_view picture, Color glow) {
    CandyGunProjectile& candy = root.Add<CandyGunProjectile>();
    BuildOrbShot(candy, picture, 0.5f, glow);
    candy.m_Range = 6;
}

// The effect's 0.5 seconds outlast the longest sprinkle, 0.45; a longer lifetime needs a longer
// m_TimeDisappear as well. The particles don't play on enable, so the effect is given them through
// m_Particle.
void BuildImpact(Node& node) {
    GunImpactEffect& effect = node.Add<GunImpactEffect>();
    effect.m_IsCustomFX = true;
    effect.m_TimeDisappear = 0.5f;
    effect.m_Particle = node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Dot"),
                                                                  .additive = false,
                                                                  .burst = 16,
                                                                  .duration = 0.3f,
                                                                  .playOnEnable = false,
                                                                  .lifetime = {0.25f, 0.45f},
                                                                  .speed = {1.5f, 3.5f},
                                                                  .drag = 4,
                                                                  .size = {0.08f, 0.14f},
                                                                  .endScale = 0.4f,
                                                                  .color = Color::Hex(0xff9ad8)},
                                                 158);
}

// Builds the body and fills the component's references. Speed, duration, hit points and damage are
// left to SugarRushSkill::SpawnGingerman, which sets them at each spawn.
void BuildGingerman(Gingerman& ginger) {
    Node& node = ginger.GetNode();
    node.SetLayer(Layers::Summon);
    Body& body = node.Add<Body>(BodyType::Dynamic);
    body.m_Mass = 0.5f;
    // With its centre at 0.18 and a radius of 0.2, the solid circle reaches down to about the
    // feet, at the node's origin.
    node.Add<CircleCollider>(0.2f, Collider::Solid, Vec2{0, kGingerHeight * 0.3f});
    ginger.m_Rigidbody = body;
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.5f, 0.16f});
    Node& holder = node.AddChild("Skeleton");
    ginger.m_SkeletonHolder = holder;
    Rig& look = holder.Add<Rig>("Pets/Gingerman", "idle");
    look.SetSortingOrder(100);
    ginger.m_GingerAnimation = look;

    // Bumping and biting are kept apart: the root is solid on the Summon layer, while the bite is
    // a trigger on HeroBullet with a body of its own. Centred at 0.25 with a radius of 0.3, it
    // reaches from just behind the middle to 0.55 in front.
    Node& bite = node.AddChild("DmgBox", {0.25f, kGingerHeight * 0.4f});
    bite.SetLayer(Layers::HeroBullet);
    bite.Add<Body>(BodyType::Kinematic);
    bite.Add<CircleCollider>(0.3f, Collider::Trigger);
    ginger.m_DmgBox = bite.Add<PetDmgBox>();

    DecoyHealth& health = node.Add<DecoyHealth>();
    health.m_TextDamSpawner = node.AddChild("TextSpawner", {0, kGingerHeight + 0.1f});
    // The bar comes from a template of its own, which must be loadable by now because the next
    // line places it.
    health.m_HPBar = Prefab<BloodBar>::Load(BloodBar::kWorldTemplate).Instantiate({.parent = &node});
    health.m_HPBar->GetNode().SetLocalPosition({0, -0.15f});
    ginger.m_Health = health;
}

}  // namespace

// The paths are the constants that the skills load by, so the two sides can't drift apart. The
// lambdas supply what a bare node lacks: picture and glow for a candy, the component for the
// gingerman.
GV_TEMPLATES([] {
    Templates::Register(CandyFrenzySkill::kCandyPaths[0],
                        [](Node& root) { BuildCandy(root, "Weapons/Candy", Color::Hex(0xff5ad2)); });
    Templates::Register(CandyFrenzySkill::kCandyPaths[1],
                        [](Node& root) { BuildCandy(root, "Weapons/Candy2", Color::Hex(0x3fd0e0)); });
    Templates::Register(CandyFrenzySkill::kCandyPaths[2],
                        [](Node& root) { BuildCandy(root, "Weapons/Candy3", Color::Hex(0xffd23f)); });
    Templates::Register(CandyFrenzySkill::kImpactPath, BuildImpact);
    Templates::Register(SugarRushSkill::kGingermanPath, [](Node& root) { BuildGingerman(root.Add<Gingerman>()); });
});
