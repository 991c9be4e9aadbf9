#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/prefab.h"

class E_PoisonousSmoke;
class SkyfallAttack;

// What the frozen bosses that call down skyfalls share (the polar bear, the frost witch): waves of the frozen worlds'
// skyfalls, so many a wave, and the ice smoke that they leave where something lands or ends.
class IceSkyfalls {
public:
    // A patch of ice smoke that hurts by `damage` for `time` seconds, `size` across.
    void SpawnIcePoison(Vec2 position, float damage, float time, float size);

    std::string m_SkyfallAttackAnimationName = "skill2";
    int m_RandomAttackCount = 10;
    int m_RandomAttackTimes = 5;
    Prefab<E_PoisonousSmoke> m_IcePoisonPref;
    Prefab<SkyfallAttack> m_SkyfallPrefab;

protected:
    // The smoke and the skyfall that the template did not set, each pooled.
    void LoadIceSkyfalls(int smokePool, int skyfallPool);
};
