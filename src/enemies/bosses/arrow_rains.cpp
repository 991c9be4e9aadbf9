/*
 * Ties a boss's staged skill to pooled arrow rains: the skill's start calls DoAttack, which spawns
 * a rain, sets it up and lists it. A rain that runs out removes itself through its callback, while
 * the boss's death ends the listed ones directly.
 */
#include "enemies/bosses/arrow_rains.h"

#include <algorithm>

#include "enemies/boss_attacks/e_octopus_arrow_rain.h"
#include "enemies/bosses/staged_behaviors.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kArrowRainPool = 10;

}  // namespace

WaitAndDoStuffBehavior& ArrowRainBoss::AddArrowRain(int weight) {
    m_ArrowRainBehavior =
        &AddAttack(std::make_unique<WaitAndDoStuffBehavior>(*this, m_ArrowRainName, m_ArrowRainChaseTime), weight);
    m_ArrowRainBehavior->OnStartDoSomething = Bind(this, [this] { DoAttack(); });
    return *m_ArrowRainBehavior;
}

void ArrowRainBoss::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    if (!m_OctopusArrowRainPrefab)
        m_OctopusArrowRainPrefab = Prefab<E_OctopusArrowRain>::Load(E_OctopusArrowRain::kTemplate);
    if (m_OctopusArrowRainPrefab) GamePrefabManager::CreateRecyleBin(m_OctopusArrowRainPrefab, kArrowRainPool);
}

void ArrowRainBoss::DoAttack() {
    if (BeginAttack()) SpawnArrowRain();
}

void ArrowRainBoss::SpawnArrowRain() {
    if (!m_OctopusArrowRainPrefab) return;
    const Ref<E_OctopusArrowRain> rain = m_OctopusArrowRainPrefab.Spawn({0, 0});
    if (!rain) return;
    rain->m_Owner = *this;
    // Everything is set before StartArrowRain, whose routine reads the times. By default the rain
    // ends 1.3 + 1 + 7 = 9.3 seconds after it starts.
    rain->m_StartTime = m_ArrowRainStartTime;
    rain->m_LifeTime = m_ArrowRainChaseTime;
    rain->m_OnEndChasing = Bind(this, &ArrowRainBoss::RemoveFromList);
    rain->StartArrowRain();
    // The pool can hand out the same rain again, and the check keeps it listed once.
    if (std::ranges::find(m_ArrowRainList, rain) == m_ArrowRainList.end()) m_ArrowRainList.push_back(rain);
}

void ArrowRainBoss::RemoveFromList(E_OctopusArrowRain& rain) {
    std::erase_if(m_ArrowRainList, [&rain](const Ref<E_OctopusArrowRain>& listed) { return listed.Get() == &rain; });
}

void ArrowRainBoss::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    const std::vector<Ref<E_OctopusArrowRain>> rains = m_ArrowRainList;
    for (const Ref<E_OctopusArrowRain>& rain : rains)
        if (rain) rain->ForceEnd();
    // ForceEnd does not call RemoveFromList, so the list is emptied here.
    m_ArrowRainList.clear();
}
