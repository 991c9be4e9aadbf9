// The mushroom decoys: the red-capped shroom, the violet deadly truffle, the smouldering inferno shroom with a flame
// on its crown and the blue thunderbolt shroom with a bolt on its cap, each with its burst of spores, and the
// thunderbolt shroom's bolts. A mushroom stands on a soft shadow, with its hit-point bar below it; the provoking area
// is a wide ring round it and the blast a smaller one.

#include "combat/active/inferno_shroom.h"
#include "combat/active/shroom.h"
#include "combat/active/shroom_provoke.h"
#include "combat/active/shroom_skill.h"
#include "combat/active/skill_looks.h"
#include "combat/active/thunderbolt_shroom.h"
#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/blood_bar.h"
#include "combat/weapons/crossbow_projectile.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

namespace {

// In world units; it places the parts but does not scale the rig. The hit box is 0.81 tall and
// centred at 0.405, so it reaches from the ground to 0.81, and the damage text starts at 1.0.
constexpr float kHeight = 0.9f;
constexpr float kProvokeRadius = 2.2f;  // at size 1
// Shared by the blast's collider and the impact's sparks and glow, so a change here keeps the area
// that hurts and the burst that shows it in step.
constexpr float kBlastRadius = 1.4f;    // at size 1

// Takes the base type, so the inferno and thunderbolt forms pass their own component, already
// added to the root, and get the same body. Only the rig and the spore colour differ between
// forms; every reference wired below points into this one node tree.
void BuildShroom(Shroom& shroom, std::string_view rig, Color spores) {
    Node& node = shroom.GetNode();
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.8f, 0.25f});
    // Order 100 puts the mushroom above its shadow at 20 and just under its spores at 101.
    Rig& look = node.AddChild("Look").Add<Rig>(rig, "idle");
    look.SetSortingOrder(100);
    shroom.m_ShroomAnimation = look;
    shroom.m_ExplosionVisual = node.AddChild("Spores", {0, kHeight * 0.5f})
                                   .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                                                         .additive = true,
                                                                         .rate = 6,
                                                                         .loop = true,
                                                                         .lifetime = {0.6f, 1.0f},
                                                                         .area = {0.8f, 0.4f},
                                                                         .speed = {0.2f, 0.5f},
                                                                         .size = {0.06f, 0.12f},
                                                                         .endScale = 0.2f,
                                                                         .color = spores},
                                                        101);

    // A node has one layer, so the provoking ring and the blast, both on the hero's bullet layer,
    // need nodes apart from the hit box, which is on the hero's hit-box layer.
    Node& provoke = node.AddChild("Provoke");
    provoke.SetLayer(Layers::HeroBullet);
    provoke.Add<CircleCollider>(kProvokeRadius, Collider::Trigger);
    ShroomProvoke& provoker = provoke.Add<ShroomProvoke>();
    shroom.m_ProvokerArea = provoke;

    Node& blast = node.AddChild("Blast", {0, kHeight * 0.3f});
    blast.SetLayer(Layers::HeroBullet);
    // The shroom gets both the collider and its node, while for the provoking ring it gets the
    // node alone.
    shroom.m_ExplosionCollider = blast.Add<CircleCollider>(kBlastRadius, Collider::Trigger);
    shroom.m_ExplosionArea = blast;

    // What enemies strike: the decoy's own hit box, which hurts no hero.
    Node& hitBox = node.AddChild("HitBox", {0, kHeight * 0.45f});
    hitBox.SetLayer(Layers::HeroHitBox);
    hitBox.SetTag(GameTag::HERO_ILLUSION);
    hitBox.Add<BoxCollider>(Vec2{0.7f, kHeight * 0.9f}, Collider::Trigger);
    shroom.m_HitboxController = hitBox.Add<HeroIllusionHitboxController>();

    // The point enemies aim at, 0.36 above the ground and so inside the hit box. It is marked as
    // not being the hero.
    ZombieTargetAttack& aim = node.AddChild("TargetAttack", {0, kHeight * 0.4f}).Add<ZombieTargetAttack>();
    aim.IS_HERO = false;
    aim.IS_FORCED_DISTANCE = false;
    shroom.m_ZombieTargetAttack = aim;
    // The provoker was added before the aim point existed, so its reference is filled in here. It
    // and the shroom hold the same component.
    provoker.m_TargetAttack = aim;

    shroom.m_TextDamSpawner = node.AddChild("TextSpawner", {0, kHeight + 0.1f});
    // The bar is an instance of its own template, parented to the mushroom so that it moves with
    // it, and is set 0.2 below the feet.
    shroom.m_HPBar = Prefab<BloodBar>::Load(BloodBar::kWorldTemplate).Instantiate({.parent = &node});
    shroom.m_HPBar->GetNode().SetLocalPosition({0, -0.2f});
    shroom.m_HPBar->m_HideWhenNoValue = false;
}

// A ring of spores and sparks as wide as the blast at scale 1.
void BuildImpact(Node& node, Color color) {
    GunImpactEffect& effect = node.Add<GunImpactEffect>();
    // The effect's 0.6 seconds outlast the longest-lived spark, which has 0.5.
    effect.m_IsCustomFX = true;
    effect.m_TimeDisappear = 0.6f;
    // With playOnEnable off, the burst waits to be started through m_Particle. Sparks leave at 3.5
    // to 5.6 units a second, from the blast radius of 1.4, and the drag slows them as they spread.
    effect.m_Particle = node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Spark"),
                                                                  .additive = true,
                                                                  .burst = 26,
                                                                  .duration = 0.4f,
                                                                  .playOnEnable = false,
                                                                  .lifetime = {0.3f, 0.5f},
                                                                  .speed = {kBlastRadius * 2.5f, kBlastRadius * 4},
                                                                  .drag = 5,
                                                                  .size = {0.14f, 0.26f},
                                                                  .endScale = 0.3f,
                                                                  .color = color},
                                                 158);
    // 2.8 across, the blast's diameter, and one order below the sparks.
    SkillLooks::Glow(node, color, {kBlastRadius * 2, kBlastRadius * 2}, 157);
}

// The collider and body sit on the root, and the drawn parts on children.
void BuildBolt(CrossbowProjectile& bolt) {
    const Color glow = Color::Hex(0xffe45e);
    Node& node = bolt.GetNode();
    node.SetLayer(Layers::HeroBullet);
    // Kinematic, so the bolt moves by the velocity it is given and no force or collision pushes it
    // off its line.
    bolt.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    bolt.m_Collider = node.Add<CircleCollider>(0.08f, Collider::Trigger);
    // The skill leaves the range to this template, so a change here is what alters a bolt's reach.
    bolt.m_Range = 4;
    // Glow and picture share the child that m_Look refers to, with the glow behind at 155 and the
    // picture at 156. The ribbon hangs from the root, so turning or hiding m_Look leaves it alone.
    Node& look = node.AddChild("Look");
    SkillLooks::Glow(look, glow, {0.4f, 0.2f});
    SkillLooks::Picture(look, "Weapons/ThunderBolt", {0.3f, 0.15f});
    bolt.m_Look = look;
    SkillLooks::Ribbon(node, glow, 0.06f, 0.12f);
}

}  // namespace

// Each path comes from the skill class that names it, so template and skill cannot drift apart.
GV_TEMPLATES([] {
    Templates::Register(ShroomSkill::kShroomPath,
                        [](Node& root) { BuildShroom(root.Add<Shroom>(), "Weapons/Shroom", Color::Hex(0xffd0c4)); });
    // DeadlyTruffleSkill's kShroomPath hides the one it inherits. Without its own constant this
    // line would still compile, and would register the plain shroom's path a second time; the same
    // holds for the other forms and their impacts.
    Templates::Register(DeadlyTruffleSkill::kShroomPath, [](Node& root) {
        BuildShroom(root.Add<Shroom>(), "Weapons/DeadlyTruffle", Color::Hex(0xc58cff));
    });
    Templates::Register(ThunderboltShroomSkill::kShroomPath, [](Node& root) {
        BuildShroom(root.Add<ThunderboltShroom>(), "Weapons/ThunderboltShroom", Color::Hex(0xffe45e));
    });
    Templates::Register(InfernoShroomSkill::kShroomPath, [](Node& root) {
        BuildShroom(root.Add<InfernoShroom>(), "Weapons/InfernoShroom", Color::Hex(0xffc83d));
    });
    // The plain shroom's burst is a deeper pink than its spores; the other three use one colour
    // for both.
    Templates::Register(ShroomSkill::kImpactPath, [](Node& root) { BuildImpact(root, Color::Hex(0xffb0a0)); });
    Templates::Register(DeadlyTruffleSkill::kImpactPath, [](Node& root) { BuildImpact(root, Color::Hex(0xc58cff)); });
    Templates::Register(InfernoShroomSkill::kImpactPath, [](Node& root) { BuildImpact(root, Color::Hex(0xffc83d)); });
    Templates::Register(ThunderboltShroomSkill::kImpactPath,
                        [](Node& root) { BuildImpact(root, Color::Hex(0xffe45e)); });
    Templates::Register(ThunderboltShroomSkill::kBoltPath,
                        [](Node& root) { BuildBolt(root.Add<CrossbowProjectile>()); });
});
