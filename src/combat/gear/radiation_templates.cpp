// The radiation rings: a pulsing green glow on the ground under rising motes, its trigger as wide as the glow at
// scale 1. The ring left on the ground goes back to its pool at its end; the one that follows the hero only hides.

#include "combat/gear/radiation_ring.h"
#include "combat/gear/radiation_skills.h"
#include "combat/weapons/skill_catalogue.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kRadius = 1.5f;
constexpr int kGroundOrder = 18;

void BuildRing(RadiationRing& ring, bool pooled) {
    Node& node = ring.GetNode();
    node.SetLayer(Layers::HeroBullet);
    ring.m_DmgCollider = node.Add<CircleCollider>(kRadius, Collider::Trigger);
    ring.m_MoveToPoolAfterDone = pooled;
    node.AddChild("Look")
        .Add<SpriteRenderer>("Weapons/RadiationRing", kGroundOrder)
        .SetSize({kRadius * 2, kRadius * 2});
    ring.m_RadiationParticle =
        node.AddChild("Motes").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                                                    .additive = true,
                                                                    .rate = 16,
                                                                    .loop = true,
                                                                    .playOnEnable = false,
                                                                    .lifetime = {0.6f, 1.1f},
                                                                    .shape = ParticleShape::Disc,
                                                                    .area = {kRadius * 2, kRadius * 2},
                                                                    .local = true,
                                                                    .speed = {0.3f, 0.7f},
                                                                    .direction = 90,
                                                                    .spread = 20,
                                                                    .size = {0.08f, 0.16f},
                                                                    .endScale = 0.2f,
                                                                    .color = Color::Hex(0xb6ff6a)},
                                                   157);
}

void AddFollowingRing(Node& skills, PerkType perk) {
    RadiationFollowSkill& skill = SkillCatalogue::Add<RadiationFollowSkill>(skills, perk);
    RadiationRing& ring = skill.GetNode().AddChild("RadiationRing").Add<RadiationRing>();
    BuildRing(ring, false);
    ring.GetNode().SetActive(false);
    skill.m_RadiationInstance = ring;
}

void BuildPooledRing(RadiationRing& ring) {
    BuildRing(ring, true);
}

template <bool needMoving>
void AddLeftRing(Node& skills, PerkType perk) {
    SkillCatalogue::Add<RadiationSeparateSkill>(skills, perk).m_NeedMoving = needMoving;
}

}  // namespace

GV_TEMPLATE(RadiationSeparateSkill::kRingPath, BuildPooledRing);
GV_SKILL_SETUP(RadiationIdle, AddFollowingRing);
// A ring where an enemy died comes whether the hero walks or not; one where the hero walks counts only while it walks.
GV_SKILL_SETUP(RadiationKill, AddLeftRing<false>);
GV_SKILL_SETUP(RadiationMove, AddLeftRing<true>);
