/*
 * Runs a pooled poison cloud and builds its two templates. StartPoison arms the trap, enables its
 * trigger, plays the haze and sets the end timer; contacts then hurt the hero until EndPoison
 * disarms the cloud and despawns it. A creator that wants its own damage sets it after spawning,
 * since OnCreate fills in the default.
 */
#include "enemies/traps/e_poisonous_smoke.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

void E_PoisonousSmoke::OnCreate() {
    TrapDPS::OnCreate();
    CalcDam();
    UpdateRenderOrder();
}

void E_PoisonousSmoke::CalcDam() {
    // A scale of 1.5 gives 15 damage.
    m_Dam = RunField::State().m_EnemyDMGScaleStats * 10;
}

void E_PoisonousSmoke::OnTriggerEnter(Collider& other) {
    // Hits at the moment of contact; repeated hits on a hero who stays inside rely on the base
    // class making the trigger afresh.
    if (HeroController* hero = TouchingHero(other)) HitHero(*hero);
}

void E_PoisonousSmoke::EndTrap() {
    // Skips FinishTrap, which the other traps here end with, and goes straight back to the pool.
    EndPoison();
}

void E_PoisonousSmoke::StartPoison(float time, float size) {
    ActiveTrap();
    if (m_Collider) m_Collider->SetEnabled(true);
    // Sets the scale outright rather than multiplying it, so a reused cloud does not keep its last
    // size.
    GetNode().SetLocalScale({size, size});
    if (m_PoisonousEffect) m_PoisonousEffect->Play();
    // A cloud taken back to its pool by other means still owes its old end; this life ends by its own time only.
    CancelInvoke("EndPoison");
    Invoke("EndPoison", time, [this] { EndPoison(); });
}

void E_PoisonousSmoke::UpdateRenderOrder() {
    if (m_PoisonousEffect) m_PoisonousEffect->SetSortingOrder(kRenderOrder);
}

void E_PoisonousSmoke::EndPoison() {
    // A cloud ended early must not keep its end, which would cut short the next cloud made from it.
    CancelInvoke("EndPoison");
    // Disarmed before it goes to the pool, so that StartPoison has to arm it again for its next
    // life.
    DeActiveTrap();
    if (m_PoisonousEffect) m_PoisonousEffect->Stop();
    Pool::Despawn(GetNode());
}

// A cloud is a haze of slow puffs low over its area, with bubbles rising through it, in one colour.
void BuildPoisonousSmoke(E_PoisonousSmoke& smoke, float radius, Color color, Color bubbles) {
    Node& root = smoke.GetNode();
    root.SetLayer(Layers::Hazard);
    // Trigger and haze share one radius, so the look follows the area that hurts.
    smoke.m_Collider = root.Add<CircleCollider>(radius, Collider::Trigger);
    const Vec2 area{radius * 2, radius * 1.2f};
    // Amounts grow with the radius: 0.6 gives a burst of 3 + 4 = 7 puffs and about 6 a second, 1.1
    // gives 6 + 4 = 10 and about 11. Neither layer plays on enable, so the cloud stays unseen
    // until StartPoison.
    ParticleSystem& haze = root.AddChild("Cloud").Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprite::Load("Fx/Smoke"),
                         .burst = static_cast<int>(6 * radius) + 4,
                         .rate = 10 * radius,
                         .loop = true,
                         .playOnEnable = false,
                         .lifetime = {1.2f, 1.8f},
                         .area = area,
                         .speed = {0.05f, 0.15f},
                         .direction = 90,
                         .spread = 60,
                         .size = {radius * 0.7f, radius * 1.0f},
                         .endScale = 1.3f,
                         .spin = {-20, 20},
                         .color = color.WithAlpha(0.42f),
                         .otherColor = Color::Hex(0xc58cff).WithAlpha(0.38f)},
        E_PoisonousSmoke::kRenderOrder);
    // The bubbles' area is 0.8 of the haze's, which keeps them inside its edge.
    haze.GetNode().AddChild("Bubbles").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Bubble"),
                                                                            .rate = 6 * radius,
                                                                            .loop = true,
                                                                            .playOnEnable = false,
                                                                            .lifetime = {0.7f, 1.1f},
                                                                            .area = area * 0.8f,
                                                                            .speed = {0.3f, 0.5f},
                                                                            .direction = 90,
                                                                            .spread = 20,
                                                                            .size = {0.07f, 0.13f},
                                                                            .color = bubbles},
                                                           E_PoisonousSmoke::kRenderOrder);
    smoke.m_PoisonousEffect = haze;
}

namespace {

void BuildNormalSmoke(E_PoisonousSmoke& smoke) {
    BuildPoisonousSmoke(smoke, 0.6f, Color::Hex(0xd94fb0), Color::Hex(0xff7ac8));
}

// The big cloud of elites and bosses also poisons for a while after each hit.
void BuildBigSmoke(E_PoisonousSmoke& smoke) {
    BuildPoisonousSmoke(smoke, 1.1f, Color::Hex(0xb8348f), Color::Hex(0xff7ac8));
    // Set on top of the shared build; the small cloud keeps the default m_DmgEffect.
    smoke.m_DmgEffect = {.m_Type = DamEffect::Poison, .m_EffectTime = 3, .m_EffectValue = 0.3f};
}

GV_TEMPLATE(E_PoisonousSmoke::kPath, BuildNormalSmoke);
GV_TEMPLATE(E_PoisonousSmoke::kBigPath, BuildBigSmoke);

}  // namespace
