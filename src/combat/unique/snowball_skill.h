#pragma once

#include "combat/unique/unique_skill_cycle.h"
#include "engine/scene/prefab.h"

class SnowballBullet;

// The snowball: at each end of its cooldown the hero rolls a snowball at the nearest enemy within 20 units, or along
// its own way. It rolls at a share of the hero's running speed, grows to full size over its range and passes through
// everyone. The hero's ice bonus adds to its damage ratio. A hero who cannot throw keeps the cooldown at zero and
// tries again next frame.
class SnowballSkill : public ShownCooldownSkill {
public:
    static constexpr const char* kSnowballPath = "Prefabs/Gameplay/Bullets/Snowball/Snowball";
    static constexpr float kAimRadius = 20;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    void SetSkill(const Shared<PerkModel>& perk, int level) override;
    void UseSkill() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;
    // The throw's sound, which the game leaves silent.
    virtual void PlaySound();

    Prefab<SnowballBullet> m_SnowballPrefab;
};
