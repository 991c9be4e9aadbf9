#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class EnemyController;
class FirecrackerBullet;
class FirecrackerBullet_Small;

// The firecracker: once a reload the hero throws one firecracker at the nearest enemy, which bursts and splits into
// at most `projectileCount` small ones that home on the enemies nearest the burst. The hero's firecracker gear adds
// that many more a throw, each at a random enemy. Each throw picks one of three looks, the small ones matching.
class FirecrackerSkill : public WeaponSkill {
public:
    FirecrackerSkill() {
        m_Aim = Aim::Target;
        m_TrailingBar = true;
    }
    static constexpr const char* kBulletPaths[] = {"Prefabs/Gameplay/Bullets/Firecracker/FirecrackerBullet",
                                                   "Prefabs/Gameplay/Bullets/Firecracker/FirecrackerBullet2",
                                                   "Prefabs/Gameplay/Bullets/Firecracker/FirecrackerBullet3"};
    static constexpr const char* kSmallPaths[] = {"Prefabs/Gameplay/Bullets/Firecracker/FirecrackerSmallBullet",
                                                  "Prefabs/Gameplay/Bullets/Firecracker/FirecrackerSmallBullet2",
                                                  "Prefabs/Gameplay/Bullets/Firecracker/FirecrackerSmallBullet3"};

    void LoadPrefabs() override;
    void UseSkill() override;
    void StopSkill() override;

    virtual void LoadConfig();
    virtual void ShootFirecracker();
    virtual Ref<FirecrackerBullet> SpawnFirecracker(const Prefab<FirecrackerBullet>& prefab, Vec2 from, Vec2 direction,
                                                    Vec2 targetPos, float speed, float scale, EnemyController* target,
                                                    const Prefab<FirecrackerBullet_Small>& small);

    Prefab<FirecrackerBullet> m_FirecrackerBullet[3];
    Prefab<FirecrackerBullet_Small> m_FirecrackerBullet_Small[3];
    float m_BulletRadius = 3;  // how far a split looks

private:
    // A look by a draw of 0 to 2, the first when the drawn one is missing.
    int DrawLook() const;

protected:
    // The perk's parameters.
    void OnSetUp() override { LoadConfig(); }
};

// The firecracker's evolution: each small firecracker splits once more into `smallerBulletNum` smaller ones, of
// `smallerBulletScale` the size and `smallerBulletDmgScale` the ratio, which split no further.
class EndlessExplosionSkill : public FirecrackerSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void LoadConfig() override;
    Ref<FirecrackerBullet> SpawnFirecracker(const Prefab<FirecrackerBullet>& prefab, Vec2 from, Vec2 direction,
                                            Vec2 targetPos, float speed, float scale, EnemyController* target,
                                            const Prefab<FirecrackerBullet_Small>& small) override;

    int smallerBulletNum = 3;
    float smallerBulletScale = 0.5f;
    float smallerBulletDmgScale = 0.5f;
};
