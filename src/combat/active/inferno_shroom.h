#pragma once

#include "combat/active/shroom.h"

class TorchOBJ;

// A mushroom whose blast also throws m_TorchSpawn torches in an even ring, the first straight up and the rest going
// clockwise; each flies m_TorchRange units and burns as the torch skill's torches do.
class InfernoShroom : public Shroom {
public:
    void Burst() override;

    Prefab<TorchOBJ> m_TorchPrefab;
    int m_TorchSpawn = 6;
    float m_TorchDuration = 3;
    float m_SpeedScale = 3;
    float m_TorchSize = 4.7f;
    float m_TorchRange = 2.5f;
    float m_TorchDmgRatio = 0.5f;
};
