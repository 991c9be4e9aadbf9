#pragma once

#include "combat/unique/unique_skill_cycle.h"
#include "engine/scene/prefab.h"

class NinjaClone;
class Shuriken;

// The shadow clones: at each cast `projectileCount` ninja clones appear, the first where the hero stands and the rest
// at random points of the view within the walls. Each throws shurikens at the nearest enemy until its time is up,
// then vanishes; clones live on when the skill stops.
class ShadowClonesSkill : public CastingUniqueSkill {
public:
    static constexpr const char* kClonePath = "Prefabs/Gameplay/Bullets/Ninja/NinjaClone";
    static constexpr const char* kShurikenPath = "Prefabs/Gameplay/Bullets/Ninja/Shuriken";

    void LoadPrefabs() override;
    void SpawnClone(int index);

    Prefab<NinjaClone> m_NinjaClonePrefab;
    Prefab<Shuriken> m_ShurikenPrefab;

protected:
    void Cast() override;
};
