/*
 * Gives the bosses that share it their ice smoke patches and readies the templates for smoke and
 * skyfalls, which need loading before the first patch is spawned.
 */
#include "enemies/bosses/ice_skyfalls.h"

#include "enemies/boss_attacks/skyfall_attack.h"
#include "enemies/bosses/ice_bosses.h"
#include "enemies/bosses/poison_trail.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "rules/pools/game_prefab_manager.h"

void IceSkyfalls::SpawnIcePoison(Vec2 position, float damage, float time, float size) {
    SpawnPoisonPatch(m_IcePoisonPref, position, damage, time, size);
}

void IceSkyfalls::LoadIceSkyfalls(int smokePool, int skyfallPool) {
    // A template already set is kept; a pool is made just for one that is there.
    if (!m_IcePoisonPref) m_IcePoisonPref = Prefab<>::Load(PolarBear1::kIceSmoke).As<E_PoisonousSmoke>();
    if (!m_SkyfallPrefab) m_SkyfallPrefab = Prefab<>::Load(SkyfallAttack::kIceTemplate).As<SkyfallAttack>();
    if (m_IcePoisonPref) GamePrefabManager::CreateRecyleBin(m_IcePoisonPref, smokePool);
    if (m_SkyfallPrefab) GamePrefabManager::CreateRecyleBin(m_SkyfallPrefab, skyfallPool);
}
