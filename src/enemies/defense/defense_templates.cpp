// The crystal that a defence run guards, and the ground mark at the middle of the crystals.

#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/blood_bar.h"
#include "enemies/defense/defense_target.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kHeight = 1.8f;
constexpr int kShadowOrder = 20;
constexpr int kLookOrder = 100;
// The ground mark sorts at 18, under the shadow at 20 and the crystal at 100, so a crystal that
// overlaps the mark is drawn over it.
constexpr int kNavigatorOrder = 18;

void BuildDefenseTarget(DefenseTarget& target) {
    Node& node = target.GetNode();
    Node& shadow = node.AddChild("Shadow");
    shadow.Add<SpriteRenderer>("Fx/Shadow", kShadowOrder).SetSize({1.4f, 0.45f});
    target.m_Shadow = shadow;
    target.m_DefenseTargetAnimation = node.AddChild("Look").Add<Rig>("Defense/DefenseTarget");
    target.m_DefenseTargetAnimation->SetSortingOrder(kLookOrder);

    // Solid at its foot, so that the crowd and the hero go round it.
    Node& body = node.AddChild("Body", {0, 0.3f});
    body.SetLayer(Layers::PhysicsObject);
    body.Add<CircleCollider>(0.5f);

    // What enemy bullets, slashes and touches find.
    Node& hitBox = node.AddChild("HitBox", {0, kHeight * 0.45f});
    hitBox.SetLayer(Layers::HeroHitBox);
    // A trigger, so it reports contacts without blocking; blocking is left to the Body child.
    hitBox.Add<BoxCollider>(Vec2{1.1f, kHeight * 0.9f}, Collider::Trigger);
    target.m_HitboxController = hitBox.Add<HeroIllusionHitboxController>();

    ZombieTargetAttack& aim = node.AddChild("TargetAttack", {0, kHeight * 0.4f}).Add<ZombieTargetAttack>();
    aim.IS_HERO = false;
    aim.IS_FORCED_DISTANCE = false;
    target.m_ZombieTargetAttack = aim;

    target.m_TextDamSpawner = node.AddChild("TextSpawner", {0, kHeight + 0.1f});
    // Parented to the node, so that the bar moves with the crystal, just under its foot.
    target.m_HPBar = Prefab<BloodBar>::Load(BloodBar::kWorldTemplate).Instantiate({.parent = &node});
    target.m_HPBar->GetNode().SetLocalPosition({0, -0.25f});
    target.m_HPBar->m_HideWhenNoValue = false;
}

// Takes the bare node, since the mark has no component whose references need filling, just a rig.
void BuildNavigator(Node& node) {
    node.Add<Rig>("Defense/Navigator", "idle").SetSortingOrder(kNavigatorOrder);
}

}  // namespace

GV_TEMPLATE(std::string(DefenseTarget::kTemplate), BuildDefenseTarget);
GV_TEMPLATE(std::string(DefenseTarget::kNavigatorTemplate), BuildNavigator);
