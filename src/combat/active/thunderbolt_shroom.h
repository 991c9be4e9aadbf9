#pragma once

#include "combat/active/shroom.h"

class CrossbowProjectile;

// A mushroom whose blast also fires m_ThunderSpawn lightning bolts in an even ring, the first straight up and each
// next turned counter-clockwise by whole degrees (360 / n, rounded down).
class ThunderboltShroom : public Shroom {
public:
    void Burst() override;

    Prefab<CrossbowProjectile> m_BoltPrefab;
    int m_ThunderSpawn = 6;
    float m_ThunderSize = 1;
    float m_ThunderRange = 2.5f;
    float m_SpeedScale = 3;
    float m_ThunderDmgRatio = 0.5f;
};
