#pragma once

#include "enemies/traps/trap_controller.h"

class ParticleSystem;

// A swirl on the ground that collapses a while after the hero first steps into it. It does nothing to the hero by
// itself; its template may.
class BlackholeTrap : public TrapController {
public:
    void ActiveTrap() override;
    void OnTriggerEnter(Collider& other) override;
    void EndTrap() override;

    Ref<ParticleSystem> m_BlackholeEffect;
    bool m_RequestToDespawn = false;
};
