#pragma once

#include "enemies/traps/trap_controller.h"

class ParticleSystem;
struct Color;

// A cloud of poison on the ground that enemies and bosses leave behind. It hurts a hero inside it twice a second
// until its time is up, then goes back to its pool. The spawner never places one; its creator sets the damage and
// starts it.
class E_PoisonousSmoke : public TrapDPS {
public:
    static constexpr const char* kPath = "Prefabs/Gameplay/Characters/Enemy/PoisonousSmoke";
    static constexpr const char* kBigPath = "Prefabs/Gameplay/Characters/Enemy/BigPoisonousSmoke";
    // On the ground: above the figures' shadows, under every figure, so a hero standing in it stays in sight.
    static constexpr int kRenderOrder = 25;

    void OnCreate() override;
    // The run's enemy damage scale times 10, until the creator sets its own.
    void CalcDam() override;
    void OnTriggerEnter(Collider& other) override;
    void EndTrap() override;

    // Arms it at `size` times the template's size, for `time` seconds of game time.
    virtual void StartPoison(float time, float size);
    virtual void UpdateRenderOrder();
    // Back to the pool at once, whatever time it had left. It tells no spawner.
    virtual void EndPoison();
    void SetDmg(float dmg) { m_Dam = dmg; }

    Ref<ParticleSystem> m_PoisonousEffect;
};

// Builds a cloud of `radius` on a template's root: a haze of `color` with `bubbles` rising through it.
void BuildPoisonousSmoke(E_PoisonousSmoke& smoke, float radius, Color color, Color bubbles);
