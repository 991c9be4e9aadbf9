// The lightning strikes: mjolnir's yellow bolt and the stormbreaker's blue one, each hurting a ring on the ground where
// it falls, and the crackling blue patch that a stormbreaker strike leaves behind.

#include "combat/active/mjolnir.h"
#include "combat/active/mjolnir_skill.h"
#include "combat/active/skill_looks.h"
#include "combat/active/stormbreaker_sub.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// The strikes' triggers and the patch's trigger, glow and spark area are all built from this
// radius, so a change here moves where both of them hurt and how large the patch looks. The
// strikes' rigs take no size from it.
constexpr float kStrikeRadius = 0.8f;  // at size 1

// Builds either strike on a node that already carries its Mjolnir component. The two kinds differ
// in their rig and in `leavesPatch`, which goes straight into m_DamageAfterZap: false for mjolnir,
// true for the stormbreaker.
void BuildStrike(Mjolnir& strike, std::string_view rig, bool leavesPatch) {
    Node& node = strike.GetNode();
    node.SetLayer(Layers::HeroBullet);
    strike.m_LightningAnimation = node.Add<Rig>(rig);
    strike.m_ZapCollider = node.Add<CircleCollider>(kStrikeRadius, Collider::Trigger);
    strike.m_TimeBeforeZap = 0.12f;
    strike.m_DamageAfterZap = leavesPatch;
}

void BuildPatch(StormbreakerSub& patch) {
    const Color spark = Color::Hex(0x8fd8ff);
    Node& node = patch.GetNode();
    node.SetLayer(Layers::HeroBullet);
    // The strike gets no body, while the patch gets a kinematic one, which forces and collisions
    // do not push about.
    patch.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    patch.m_DmgCollider = node.Add<CircleCollider>(kStrikeRadius, Collider::Trigger);
    patch.m_DmgEffect = {.m_Type = DamEffect::SmallElectric, .m_EffectTime = 0.5f, .m_EffectValue = 0.05f};
    // With the radius at 0.8 the glow is 1.76 wide and 0.88 high, a flat oval as if seen lying on
    // the ground, while the trigger stays a full circle 1.6 across.
    SkillLooks::Glow(node, spark.WithAlpha(0.6f), {kStrikeRadius * 2.2f, kStrikeRadius * 1.1f}, 90);
    patch.m_Particle = node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Spark"),
                                                                 .additive = true,
                                                                 .rate = 40,
                                                                 .loop = true,
                                                                 .lifetime = {0.1f, 0.25f},
                                                                 .area = {kStrikeRadius * 1.6f, kStrikeRadius * 0.7f},
                                                                 .speed = {0.5f, 1.5f},
                                                                 .size = {0.08f, 0.16f},
                                                                 .endScale = 0.2f,
                                                                 .color = spark},
                                                91);
}

}  // namespace

// The skills' path constants are the keys here. The stormbreaker's kStrikePath hides the one it
// inherits, so each constant is named with its class; a wrong qualifier would compile and register
// the wrong strike.
GV_TEMPLATES([] {
    Templates::Register(MjolnirSkill::kStrikePath,
                        [](Node& root) { BuildStrike(root.Add<Mjolnir>(), "Weapons/Lightning", false); });
    Templates::Register(StormbreakerSkill::kStrikePath,
                        [](Node& root) { BuildStrike(root.Add<Mjolnir>(), "Weapons/StormLightning", true); });
    Templates::Register(StormbreakerSkill::kPatchPath, [](Node& root) { BuildPatch(root.Add<StormbreakerSub>()); });
});
