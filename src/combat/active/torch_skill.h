#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class TorchOBJ;

// The torch throws a ring of `projectileCount` spinning torches 0.1 s apart at each end of its cooldown, evenly round
// a circle that starts towards the nearest enemy within 20 units (or towards the world point (0, 1)); each flies a
// fixed distance and bursts into a burning patch for `duration` seconds.
class TorchSkill : public HeroActiveSkill {
public:
    static constexpr const char* kTorchPath = "Prefabs/Gameplay/Bullets/Torch/Torch";
    static constexpr float kAimRadius = 20;
    static constexpr float kThrowGap = 0.1f;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    // Its stop (the base's) ends a throw in progress; torches already thrown go on.
    void UseSkill() override;
    virtual Routine ISpawnTorches();
    void SpawnTorch(Vec2 direction);

    Prefab<TorchOBJ> m_TorchProjectile;
    Vec2 m_SizeScale{1, 1};
    float m_SpeedScale = 1;

protected:
    void LoadTorch(std::string_view path, int prefill);
    // The ring from the first angle on, `step` radians apart.
    Routine Throw(float first, float step);
};

// The cauldron of death throws its own, heavier pots in a ring that starts straight up and goes clockwise, wherever
// the enemies are.
class CauldronSkill : public TorchSkill {
public:
    static constexpr const char* kCauldronPath = "Prefabs/Gameplay/Bullets/Torch/Cauldron";

    void LoadPrefabs() override;
    Routine ISpawnTorches() override;
};
