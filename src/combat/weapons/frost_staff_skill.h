#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class FrostStaffBlast;

// The frost staff: after each reload the hero casts `projectileCount` frost blasts, 0.25 s apart: the first on the
// nearest enemy within 5, the rest on random enemies within 4 of the hero, or on random points of the screen when
// nobody is there. The reload starts after the last.
class FrostStaffSkill : public WeaponSkill {
public:
    static constexpr const char* kBlastPath = "Prefabs/Gameplay/Bullets/FrostStaff/FrostStaffBlast";

    void LoadPrefabs() override;
    void UseSkill() override;
    void StopSkill() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;
    virtual Routine ISpawnFrostBlast();
    void SpawnFrostBlast(Vec2 position, Vec2 size, float scale, bool isFreeze);

    Prefab<FrostStaffBlast> m_FrostStaffBlastPrefab;

protected:
    // Where the first blast falls, having played the cast; none when the volley cannot be cast.
    std::optional<Vec2> BeginVolley(bool evolved);
    // A random point of the screen within the walls, or the hero's own spot outside a run scene.
    Vec2 RandomSpot() const;
    // The volley's size, for the blasts of a volley.
    float VolleyScale() const;
};

// The blizzard summoner: its later blasts chill as well, and every `ultimateNum`-th attack is an ultimate of
// `ultimateNumShot` blasts on random points of the screen ("circularSlash" sets both).
class BlizzardSummonerSkill : public FrostStaffSkill {
public:
    void ActivateSkill() override;
    void StopSkill() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void UseSkill() override;
    Routine ISpawnFrostBlast() override;
    virtual Routine ISpawnFrostBlastUltimate();

    int attackCount = 0;
    int ultimateNum = 5;
    int ultimateNumShot = 10;
};
