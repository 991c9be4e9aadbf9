// The gift bomb: a green present tied with a red ribbon and a lit fuse, which swells and bursts; its blast reaches a
// little over one and a half units. The burst is the blue impact flash, grown to the blast's size.

#include "combat/effects/gun_effect.h"
#include "combat/unique/bomb_gift.h"
#include "combat/unique/surprise_present_skill.h"
#include "combat/unique/trigger_detector.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kBlastRadius = 1.6f;

void BuildGift(BombGift& gift) {
    Node& node = gift.GetNode();
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.7f, 0.22f});
    gift.m_BombGiftAnimation = node.AddChild("Look").Add<Rig>("Weapons/BombGift", "idle");
    // Under the hero who dropped it.
    gift.m_BombGiftAnimation->SetSortingOrder(99);
    gift.m_AnimationAppearName = "appear";
    gift.m_AnimationName = "idle";
    gift.m_AnimationDetonateName = "explode";

    Node& sensor = node.AddChild("Sensor", {0, 0.3f});
    sensor.SetLayer(Layers::HeroBullet);
    sensor.Add<CircleCollider>(0.45f, Collider::Trigger);
    gift.m_TriggerDetector = sensor.Add<TriggerDetector>();

    Node& area = node.AddChild("Explosion", {0, 0.3f});
    area.SetLayer(Layers::HeroBullet);
    gift.m_ExplosionArea = area;
    gift.m_ExplosionCollider = area.Add<CircleCollider>(kBlastRadius, Collider::Trigger);
}

void BuildGiftImpact(GunImpactEffect& effect) {
    Node& look = effect.GetNode().AddChild("Look", {0, 0.3f});
    look.SetLocalScale(kBlastRadius * 2.2f);
    effect.m_SkeletonAnim = look.Add<Rig>("Fx/Impact", "blue");
}

}  // namespace

GV_TEMPLATE(SurprisePresentSkill::kGiftPath, BuildGift);
GV_TEMPLATE(SurprisePresentSkill::kImpactPath, BuildGiftImpact);
