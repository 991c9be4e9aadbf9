#pragma once

#include "enemies/traps/trap_controller.h"

// Spikes in the ground that hurt a hero standing on them twice a second, until the run clears them.
class SpikeTrap : public TrapDPS {
public:
    // The base spike damage, grown by the run's enemy damage scale.
    void CalcDam() override;
    void ActiveTrap() override;
    void OnTriggerEnter(Collider& other) override;
    void EndTrap() override;
};
