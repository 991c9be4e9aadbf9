#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class CandyGunProjectile;
class Gingerman;

// Candy frenzy: once a reload the hero throws one candy, of three kinds at random, at a spot within half a unit of
// the nearest enemy; it grows as it flies and bursts where its flight ends.
class CandyFrenzySkill : public WeaponSkill {
public:
    CandyFrenzySkill() {
        m_Aim = Aim::Target;
        m_TrailingBar = true;
    }
    static constexpr const char* kImpactPath = "Prefabs/Gameplay/Bullets/CandyGun/CandyGunImpact";
    static constexpr const char* kCandyPaths[] = {"Prefabs/Gameplay/Bullets/CandyGun/CandyGunBullet",
                                                  "Prefabs/Gameplay/Bullets/CandyGun/CandyGunBullet2",
                                                  "Prefabs/Gameplay/Bullets/CandyGun/CandyGunBullet3"};

    void LoadPrefabs() override;
    void UseSkill() override;
    void StopSkill() override;
    virtual void SpawnArrows();
    const Prefab<CandyGunProjectile>& GetRandomCandyGunProjectile() const;

    Prefab<> m_CandyImpactPref;
    Prefab<CandyGunProjectile> m_CandyGunBullet, m_CandyGunBullet2, m_CandyGunBullet3;

protected:
    // One throw at the nearest enemy within the radius; the spot it went for, when it threw.
    std::optional<Vec2> Throw(float radius);
};

// Sugar rush: the same candies, and every m_GingermanCD seconds of reload a gingerman rolls out towards the candy's
// spot, then runs after enemies and hits them until its time is up; at most maxGingerman at once.
class SugarRushSkill : public CandyFrenzySkill {
public:
    static constexpr const char* kGingermanPath = "Prefabs/Gameplay/Bullets/CandyGun/Gingerman";

    void ActivateSkill() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void LoadPrefabs() override;
    void Update() override;
    void SpawnArrows() override;
    void SpawnGingerman(Vec2 spot, Vec2 direction);
    void OnGingerDone(Gingerman& gingerman);

    Prefab<Gingerman> m_GingermanPrefab;
    float m_GingermanCD = 2;
    float m_CurrentGingermanCD = 0;
    float m_GingermanDmgMultiplier = 1;
    float m_GingermanRollSpeed = 9;
    float m_GingermanMoveSpeedMultiplier = 1;
    int currentGingerman = 0;
    int maxGingerman = 5;
};
