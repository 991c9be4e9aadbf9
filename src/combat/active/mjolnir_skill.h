#pragma once

#include "combat/skills/hero_active_skill.h"
#include "engine/scene/prefab.h"

class Mjolnir;
class StormbreakerSub;

// Mjolnir calls down `projectileCount` lightning strikes 0.1 s apart at each end of its cooldown: the first on the
// enemy nearest the hero, the others on random enemies within 5 units, or on open ground near the hero.
class MjolnirSkill : public HeroActiveSkill {
public:
    static constexpr const char* kStrikePath = "Prefabs/Gameplay/Bullets/Mjolnir/Mjolnir";
    static constexpr float kSearchRadius = 5;
    static constexpr float kStrikeGap = 0.1f;

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    // The row, with the gear's larger and extra strikes.
    void SetIncreaseStat(const ActivePerkStat& row) override;
    virtual void LoadConfig() {}
    Ref<Mjolnir> SpawnLightningObject(Vec2 point, Vec2 size);

    Prefab<Mjolnir> m_MjolnirPrefab;

protected:
    void LoadStrike(std::string_view path);
    // The evolution's own set-up of a strike before it falls.
    virtual void ArmStrike(Mjolnir&) {}

private:
    Routine ISpawnLightnings();
    void SpawnLightning(int index, Vec2 size);
};

// The stormbreaker strikes as mjolnir does, and each strike leaves an electric patch as it ends.
class StormbreakerSkill : public MjolnirSkill {
public:
    static constexpr const char* kStrikePath = "Prefabs/Gameplay/Bullets/Mjolnir/Stormbreaker";
    static constexpr const char* kPatchPath = "Prefabs/Gameplay/Bullets/Mjolnir/StormbreakerSub";

    void LoadPrefabs() override;
    void LoadConfig() override;

    Prefab<StormbreakerSub> m_StormbreakerSubPrefab;
    float m_StormbreakerSubRatio = 1;

protected:
    void ArmStrike(Mjolnir& strike) override;
};
