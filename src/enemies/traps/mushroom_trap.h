#pragma once

#include "enemies/traps/trap_controller.h"

class ParticleSystem;

// The hypno shroom: the first hero to touch it walks the wrong way for a while, and the shroom is gone.
class MushroomTrap : public TrapDPS {
public:
    void ActiveTrap() override;
    void OnTriggerEnter(Collider& other) override;
    void EndTrap() override;

    Ref<ParticleSystem> m_MushroomEffect;

private:
    static void SpawnImpact(Vec2 at);
};
