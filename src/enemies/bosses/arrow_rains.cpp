#include "enemies/bosses/arrow_rains.h"

#include <algorithm>

#include "app/pools/game_prefab_manager.h"
#include "enemies/boss_attacks/e_octopus_arrow_rain.h"
#include "enemies/bosses/boss_controller.h"

namespace {

constexpr int kArrowRainPool = 10;

}  // namespace

void ArrowRains::LoadPrefabs() {
    if (!m_OctopusArrowRainPrefab)
        m_OctopusArrowRainPrefab = Prefab<E_OctopusArrowRain>::Load(E_OctopusArrowRain::kTemplate);
    if (m_OctopusArrowRainPrefab) GamePrefabManager::CreateRecyleBin(m_OctopusArrowRainPrefab, kArrowRainPool);
}

void ArrowRains::SpawnArrowRain(float startTime, float chaseTime) {
    if (!m_OctopusArrowRainPrefab) return;
    const Ref<E_OctopusArrowRain> rain = m_OctopusArrowRainPrefab.Spawn({0, 0});
    if (!rain) return;
    rain->m_Owner = m_Boss;
    rain->m_StartTime = startTime;
    rain->m_LifeTime = chaseTime;
    rain->m_OnEndChasing = Bind(&m_Boss, [this](E_OctopusArrowRain& ended) { RemoveFromList(ended); });
    rain->StartArrowRain();
    if (std::ranges::find(m_ArrowRainList, rain) == m_ArrowRainList.end()) m_ArrowRainList.push_back(rain);
}

void ArrowRains::RemoveFromList(E_OctopusArrowRain& rain) {
    std::erase_if(m_ArrowRainList, [&rain](const Ref<E_OctopusArrowRain>& listed) { return listed.Get() == &rain; });
}

void ArrowRains::EndAll() {
    const std::vector<Ref<E_OctopusArrowRain>> rains = m_ArrowRainList;
    for (const Ref<E_OctopusArrowRain>& rain : rains)
        if (rain) rain->ForceEnd();
    m_ArrowRainList.clear();
}
