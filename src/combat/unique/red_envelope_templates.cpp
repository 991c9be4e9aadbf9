// The red envelopes: a lucky red envelope with a gold seal and a short gold ribbon behind it, and the shower of gold
// sparks it bursts into, as wide as its burst.

#include "combat/active/skill_looks.h"
#include "combat/effects/gun_effect.h"
#include "combat/unique/fortune_envelope.h"
#include "combat/unique/red_envelope_skill.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr Color kGold = Color::Hex(0xffc83d);

// The body is kinematic and the collider a trigger, so the envelope flies without being pushed
// about by what it meets and still gets its contacts reported.
void BuildEnvelope(FortuneEnvelope& envelope) {
    Node& node = envelope.GetNode();
    node.SetLayer(Layers::HeroBullet);
    envelope.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    node.Add<CircleCollider>(0.22f, Collider::Trigger);
    envelope.m_Range = 8;
    // The glow in BuildImpact is 1 unit across, which is twice this radius; change the two
    // together, or the flash no longer matches the size of the burst.
    envelope.m_BaseExplosionRadius = 0.5f;
    SkillLooks::Picture(node, "Weapons/RedEnvelope", {0.36f, 0.48f});
    SkillLooks::Ribbon(node, kGold, 0.14f, 0.18f);
}

void BuildImpact(GunImpactEffect& effect) {
    Node& node = effect.GetNode();
    effect.m_IsCustomFX = true;
    // The longest-lived spark lasts 0.4 seconds, so half a second outlasts a burst that starts
    // with the effect. Raise it if the lifetime grows.
    effect.m_TimeDisappear = 0.5f;
    // With playOnEnable off the sparks do not start by themselves: whoever uses the effect has to
    // start them through m_Particle. The sparks are given order 158 and the glow 157, which puts
    // them in front of it.
    effect.m_Particle = node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Spark"),
                                                                  .additive = true,
                                                                  .burst = 14,
                                                                  .duration = 0.3f,
                                                                  .playOnEnable = false,
                                                                  .lifetime = {0.2f, 0.4f},
                                                                  .speed = {1.5f, 3},
                                                                  .drag = 4,
                                                                  .size = {0.1f, 0.18f},
                                                                  .endScale = 0.3f,
                                                                  .color = kGold},
                                                 158);
    SkillLooks::Glow(node, Color::Hex(0xee4d5f), {1, 1}, 157);
}

}  // namespace

GV_TEMPLATE(RedEnvelopeSkill::kEnvelopePath, BuildEnvelope);
GV_TEMPLATE(RedEnvelopeSkill::kImpactPath, BuildImpact);
