#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/prefab.h"

class BossController;
class E_OctopusArrowRain;

// The arrow rains that a boss has sent after the hero. Each hunts on after the skill that sent it and leaves the list
// when its hunt ends; whatever still hunts when the boss dies ends with it. The rains go back to their pool: the list
// only points at them.
class ArrowRains {
public:
    explicit ArrowRains(BossController& boss) : m_Boss(boss) {}

    // The template, unless the boss's own template set one, pooled ten deep.
    void LoadPrefabs();
    // One rain from the pool: it sits on a hero for `startTime`, holds a second, then rains for `chaseTime`.
    void SpawnArrowRain(float startTime, float chaseTime);
    void RemoveFromList(E_OctopusArrowRain& rain);
    // Every rain still hunting ends at once.
    void EndAll();

    Prefab<E_OctopusArrowRain> m_OctopusArrowRainPrefab;
    std::vector<Ref<E_OctopusArrowRain>> m_ArrowRainList;

private:
    BossController& m_Boss;
};
