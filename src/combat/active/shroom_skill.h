#pragma once

#include "combat/active/torch_skill.h"
#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class CrossbowProjectile;
class GunImpactEffect;
class Shroom;

// The shroom plants `projectileCount` mushroom decoys at each end of its cooldown, the first at the hero's feet and
// the others at random points in view, while fewer than the cap stand: `projectileCount` x the perk's
// "max_shroom_multiplier" (2 without one).
class ShroomSkill : public HeroActiveSkill {
public:
    static constexpr const char* kShroomPath = "Prefabs/Gameplay/Bullets/Shroom/Shroom";
    static constexpr const char* kImpactPath = "Prefabs/Gameplay/Bullets/Shroom/ShroomImpact";
    static constexpr int kPrefill = 10;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void ActivateSkill() override;
    void UseSkill() override;
    // Forgets the count; mushrooms already planted stay until they end.
    void StopSkill() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;
    virtual void LoadConfig();

    void SpawnShroom(int index);
    void SpawnShroomOBJ(Vec2 place);
    void OnEndShroom();

    Prefab<Shroom> m_ShroomPrefab;
    Prefab<GunImpactEffect> m_ImpactEffect;
    int currentShroom = 0;
    int m_MaxShroom = 1;
    int m_MaxShroomMultiplier = 2;

protected:
    void LoadShroom(std::string_view shroom, std::string_view impact);
    // The templates themselves, never a season's reskin.
    void LoadPlainShroom(std::string_view shroom, std::string_view impact);
    // The further forms hand their own values to a mushroom before it stands.
    virtual void ArmShroom(Shroom&) {}
    // The value under the key when the perk gives one above 0.
    void ReadConfig(const char* key, float& value) const;

private:
    void SetCap();
};

// The deadly truffle: the shroom in a darker, deadlier look.
class DeadlyTruffleSkill : public ShroomSkill {
public:
    static constexpr const char* kShroomPath = "Prefabs/Gameplay/Bullets/Shroom/DeadlyTruffle";
    static constexpr const char* kImpactPath = "Prefabs/Gameplay/Bullets/Shroom/DeadlyTruffleImpact";

    void LoadPrefabs() override;
};

// The inferno shroom: its blast also throws a ring of torches, the first straight up.
class InfernoShroomSkill : public ShroomSkill {
public:
    static constexpr const char* kShroomPath = "Prefabs/Gameplay/Bullets/Shroom/InfernoShroom";
    static constexpr const char* kImpactPath = "Prefabs/Gameplay/Bullets/Shroom/InfernoShroomImpact";
    static constexpr const char* kTorchPath = TorchSkill::kTorchPath;

    void LoadPrefabs() override;
    void LoadConfig() override;
    void UseSkill() override;

    Prefab<TorchOBJ> m_TorchPrefab;
    int m_TorchSpawn = 6;
    float m_TorchDuration = 3;
    float m_TorchSpeed = 3;
    float m_TorchSize = 4.7f;
    float m_TorchDmgRatio = 0.5f;
    float m_SpeedScale = 3;
    float m_SizeScale = 4.7f;
    float m_TorchRange = 2.5f;

protected:
    void ArmShroom(Shroom& shroom) override;
};

// The thunderbolt shroom: its blast also fires a ring of lightning bolts, the first straight up.
class ThunderboltShroomSkill : public ShroomSkill {
public:
    static constexpr const char* kShroomPath = "Prefabs/Gameplay/Bullets/Shroom/ThunderboltShroom";
    static constexpr const char* kImpactPath = "Prefabs/Gameplay/Bullets/Shroom/ThunderboltShroomImpact";
    static constexpr const char* kBoltPath = "Prefabs/Gameplay/Bullets/Shroom/ThunderboltShroomBullet";

    void LoadPrefabs() override;
    void LoadConfig() override;
    void UseSkill() override;

    Prefab<CrossbowProjectile> m_BoltPrefab;
    int m_ThunderSpawn = 6;
    float m_ThunderSize = 3;
    float m_ThunderDmgRatio = 0.5f;
    float m_ThunderSpeed = 3;
    float m_ThunderRange = 5;  // read, and left to the bolt template's own range
    float m_SizeScale = 3;
    float m_SpeedScale = 3;

protected:
    void ArmShroom(Shroom& shroom) override;
};
