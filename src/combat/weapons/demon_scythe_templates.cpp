// The demon scythe's stroke, and the scarecrows that its kills leave: a straw figure on a pole that draws the mobs
// round it and swipes at them, with its hit-point bar under its feet; the soul reaver's is paler and may spin.

#include "combat/active/shroom_provoke.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/blood_bar.h"
#include "combat/skills/melee_projectile.h"
#include "combat/weapons/decoy_health.h"
#include "combat/weapons/demon_scythe_skill.h"
#include "combat/weapons/scarecrow.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

namespace {

// Other measures hang on this height: the strike point and the hit box's centre lie at 0.54, the
// aim point at 0.48 and the damage numbers at 1.3. The hit box is 1.08 tall and so reaches from
// the feet to 1.08.
constexpr float kHeight = 1.2f;
constexpr float kProvokeRadius = 2.4f;  // at size 1

void BuildSlash(MeleeProjectile& slash) {
    Node& boxNode = slash.GetNode().AddChild("DamBox");
    boxNode.SetLayer(Layers::HeroBullet);
    boxNode.Add<Body>(BodyType::Kinematic);
    // The circle reaches from 0.1 behind the pivot to 1.2 ahead of it, so turning the node sweeps
    // the strike round to the slash's direction.
    boxNode.Add<CircleCollider>(0.65f, Collider::Trigger, Vec2{0.55f, 0});
    MeleeDamBox& box = boxNode.Add<MeleeDamBox>();
    Rig& effect = boxNode.AddChild("Effect").Add<Rig>("Weapons/DemonScytheSlash");
    effect.SetSortingOrder(156);
    box.m_Effect = effect;
    box.m_SkinName = "Normal";
    box.m_BleedDmgEffect = {.m_Type = DamEffect::Bleed, .m_EffectTime = 3, .m_EffectValue = 0.2f};
    // Switched off last, when all its parts are attached, so a slash touches nothing until its box
    // is activated.
    boxNode.SetActive(false);
    slash.m_MeleeDmgBox = box;
}

// Both scarecrows share this build and differ only in the skin and in whether they may spin. The
// references set on the scarecrow point at children made here, so a child that is moved or
// replaced must be assigned anew.
void BuildScarecrow(Scarecrow& scarecrow, std::string_view skin, bool spins) {
    Node& node = scarecrow.GetNode();
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.7f, 0.22f});
    Node& holder = node.AddChild("Spine");
    scarecrow.m_SpineHolder = holder;
    Rig& look = holder.Add<Rig>("Pets/Scarecrow", "idle");
    look.SetSortingOrder(100);
    look.SetSkin(skin);
    scarecrow.m_ScarecrowAnimation = look;
    scarecrow.m_AttackPos = node.AddChild("AttackPos", {0, kHeight * 0.45f});
    scarecrow.allowCircularSlash = spins;

    // The area that draws the mobs and the body they strike need different layers, and a layer
    // belongs to a node, hence two children with a trigger each.
    Node& provoke = node.AddChild("Provoke");
    provoke.SetLayer(Layers::HeroBullet);
    provoke.Add<CircleCollider>(kProvokeRadius, Collider::Trigger);
    ShroomProvoke& provoker = provoke.Add<ShroomProvoke>();
    scarecrow.m_ProvokerArea = provoke;

    Node& hitBox = node.AddChild("HitBox", {0, kHeight * 0.45f});
    hitBox.SetLayer(Layers::HeroHitBox);
    hitBox.SetTag(GameTag::HERO_ILLUSION);
    hitBox.Add<BoxCollider>(Vec2{0.6f, kHeight * 0.9f}, Collider::Trigger);
    scarecrow.m_HitboxController = hitBox.Add<HeroIllusionHitboxController>();

    // One target is shared: the provoker holds it for the mobs it draws, and DecoyHealth clears
    // its CAN_ATTACK during the immortal window. Giving them separate targets would leave the
    // provoked one open to attack in that time.
    ZombieTargetAttack& aim = node.AddChild("TargetAttack", {0, kHeight * 0.4f}).Add<ZombieTargetAttack>();
    aim.IS_HERO = false;
    aim.IS_FORCED_DISTANCE = false;
    provoker.m_TargetAttack = aim;

    DecoyHealth& health = node.Add<DecoyHealth>();
    health.m_ZombieTargetAttack = aim;
    health.m_TextDamSpawner = node.AddChild("TextSpawner", {0, kHeight + 0.1f});
    // The bar is made as a child of the scarecrow, so it moves with it and comes along whenever
    // this template is built.
    health.m_HPBar = Prefab<BloodBar>::Load(BloodBar::kWorldTemplate).Instantiate({.parent = &node});
    health.m_HPBar->GetNode().SetLocalPosition({0, -0.2f});
    health.m_HPBar->m_HideWhenNoValue = false;
    scarecrow.m_Health = health;
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(DemonScytheSkill::kSlashPath, [](Node& root) { BuildSlash(root.Add<MeleeProjectile>()); });
    Templates::Register(DemonScytheSkill::kScarecrowPath,
                        [](Node& root) { BuildScarecrow(root.Add<Scarecrow>(), "", false); });
    Templates::Register(SoulReaverSkill::kScarecrowPath,
                        [](Node& root) { BuildScarecrow(root.Add<Scarecrow>(), "ex", true); });
});
