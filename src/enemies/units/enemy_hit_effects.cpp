// The marks a hit leaves on an enemy: blood under a melee blow, and the burst of a blow that kills outright.
#include "enemies/units/enemy_hit_effects.h"

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace {

// The burst's picture is drawn one step above this, so it covers its own sparks.
constexpr int kEffectOrder = 150;
// kInstaKillLife is reckoned from the burst's picture alone. Sparks that lived longer than the
// picture could still be in flight when the pooled copy is taken back, so such a change stops the
// build here.
static_assert(HitEffects::kSparkLife <= HitEffects::kInstaKillParticleLife);

void BuildBlood(Node& root) {
    root.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Drop"),
                                              .burst = 12,
                                              .duration = HitEffects::kEmission,
                                              .lifetime = {0.25f, HitEffects::kBloodParticleLife},
                                              .speed = {2, 4.5f},
                                              .gravity = {0, -9},
                                              .drag = 2,
                                              .size = {0.12f, 0.22f},
                                              .endScale = 0.5f,
                                              .faceMotion = true,
                                              .color = Color::Hex(0xc8324b),
                                              .otherColor = Color::Hex(0x8e1f3a)},
                             kEffectOrder);
}

// Two systems make up one pooled copy, with the picture on the root and the sparks on a child. The
// copy stays out for 0.1 + 0.6 + 0.1 = 0.8 seconds.
void BuildInstaKill(Node& root) {
    root.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Enemies/InstaKill"),
                                              .burst = 1,
                                              .duration = HitEffects::kEmission,
                                              .lifetime = HitEffects::kInstaKillParticleLife,
                                              .size = 0.7f,
                                              .endScale = 1.5f,
                                              .fadeOut = 0.6f},
                             kEffectOrder + 1);
    // On a child node the sparks have settings of their own, yet are spawned and despawned
    // together with the root. By the header's times the last is gone at 0.1 + 0.4 = 0.5 seconds,
    // ahead of the picture at 0.7.
    root.AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Spark"),
                                                                 .burst = 12,
                                                                 .duration = HitEffects::kEmission,
                                                                 .lifetime = {0.2f, HitEffects::kSparkLife},
                                                                 .speed = {3, 6},
                                                                 .drag = 5,
                                                                 .size = 0.25f,
                                                                 .endScale = 0.2f,
                                                                 .faceMotion = true,
                                                                 .color = Color::Hex(0xffe45e),
                                                                 .otherColor = Color::Hex(0xff8a3d)},
                                                kEffectOrder);
}

// The templates are registered under these paths, so a path changed here has to change wherever it
// is looked up.
GV_TEMPLATE("Prefabs/Gameplay/Characters/Common/Blood", BuildBlood);
GV_TEMPLATE("Prefabs/Gameplay/Characters/Common/InstaKill", BuildInstaKill);

}  // namespace
