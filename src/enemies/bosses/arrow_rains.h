#pragma once

#include <string>
#include <vector>

#include "enemies/bosses/cycle_boss.h"
#include "engine/core/ref.h"
#include "engine/scene/prefab.h"

class E_OctopusArrowRain;
class WaitAndDoStuffBehavior;

// A boss that sends arrow rains after the hero: its staged skill `m_ArrowRainName` ("_start", "_loop" for as long as a
// rain hunts, "_end") sends one as it begins. Each rain hunts on after the skill and leaves the list when its
// hunt ends; whatever still hunts when the boss dies ends with it. The rains go back to their pool: the list only
// points at them.
class ArrowRainBoss : public CycleBoss {
public:
    void LoadPrefabs() override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    // The rain, unless the boss is dying, asleep, already attacking or without a target.
    void DoAttack() override;
    // One rain from the pool: it sits on a hero for `m_ArrowRainStartTime`, holds a second, then rains for
    // `m_ArrowRainChaseTime`.
    void SpawnArrowRain();
    void RemoveFromList(E_OctopusArrowRain& rain);

    std::string m_ArrowRainName = "skill2";
    float m_ArrowRainStartTime = 1.3f;
    float m_ArrowRainChaseTime = 7;
    Prefab<E_OctopusArrowRain> m_OctopusArrowRainPrefab;
    std::vector<Ref<E_OctopusArrowRain>> m_ArrowRainList;
    WaitAndDoStuffBehavior* m_ArrowRainBehavior = nullptr;

protected:
    // Builds the rain's skill, an attack of the cycle of `weight`.
    WaitAndDoStuffBehavior& AddArrowRain(int weight);

    GV_BOSS_TUNING_AFTER(CycleBoss, m_ArrowRainName, m_ArrowRainStartTime, m_ArrowRainChaseTime);
};
