#pragma once

#include "combat/skills/pet_controller.h"
#include "data/catalogue/perks/active_perk_stat.h"
#include "engine/animation/rig.h"
#include "engine/scene/prefab.h"

class DrakeBullet;

// A small dragon that flies beside the hero and breathes bursts of bolts on its own timers: for `duration` seconds a
// burst after each breath, then a rest of `cooldown` seconds. It aims at nobody: each bolt of a burst curves towards
// a point drawn in a sector round the drake, which turns by m_DeltaShootAngle after every burst.
class Drake : public PetController {
public:
    static constexpr const char* kFireBoltPath = "Prefabs/Gameplay/Bullets/Drake/FireDrakeBullet";
    static constexpr const char* kFireBurstPath = "Prefabs/Gameplay/Bullets/Drake/FireDrakeBulletImpact";
    static constexpr const char* kFrostBoltPath = "Prefabs/Gameplay/Bullets/Drake/FrostDrakeBullet";
    static constexpr const char* kFrostBurstPath = "Prefabs/Gameplay/Bullets/Drake/FrostDrakeBulletImpact";

    // Starts following and breathing. Called again on a drake that is out, it starts over, breathing once.
    void Activate() override;
    // Stops breathing and goes back to its pool.
    void DeActivate() override;
    void OnHeroDie() override;

    virtual void GetValue();
    // A level-up: the firing starts over with the new stats.
    virtual void ResetDrake();
    virtual void PlayShootAnimation();
    virtual void PlaySoundDrake();
    virtual Routine Shoot();

    Vec2 GetSpawnPos();
    static Vec2 GetRandomDirection();
    static Vec2 GetRandomDirection(float fromDegrees, float toDegrees);
    void InitBones();

    Bone m_BoneFirePoint;
    float m_DelayAtk = 0.25f;  // from the breath to the burst; set on the template
    float m_StartTime = 0;
    float m_MinRange = 2.5f, m_MaxRange = 5;
    float m_CurrentShootAngle = 0;
    float m_DeltaShootAngle = 35;
    float m_FireRate = 0.6f;  // after a burst, before the next breath
    std::string m_ShootAnimation = "attack";
    ActivePerkStat m_AttackAttribute;
    Prefab<DrakeBullet> m_DrakeBulletPrefab;
    Prefab<> m_ImpactEffect;
    // Where its template's bolts and bursts are found, when it brings none.
    std::string m_BulletPath, m_ImpactPath;

protected:
    // One bolt of the kind, towards a point of the sector round the angle.
    void Breathe(const Prefab<DrakeBullet>& bolt, const Prefab<>& impact, float sector);
    // The template's bolts and bursts, loaded and pooled once.
    static void LoadBolts(Prefab<DrakeBullet>& bolt, Prefab<>& impact, std::string_view boltPath,
                          std::string_view impactPath);

    RoutineHandle m_FiringRoutine;
};

// The fire and frost drakes differ only in their looks, bolts and breath.
class FireDrake : public Drake {
public:
    void LoadPrefabs() override;
};

class FrostDrake : public Drake {
public:
    void LoadPrefabs() override;
    void PlaySoundDrake() override;
};

// Breathes fire and frost bolts together, without rest: the fire sector turns one way, the frost sector the other.
class Vaporizer : public Drake {
public:
    void GetValue() override;
    void LoadPrefabs() override;
    void PlaySoundDrake() override;
    Routine Shoot() override;

    Prefab<DrakeBullet> m_DrakeBulletPrefab2;
    Prefab<> m_ImpactEffect2;
    float m_CurrentShootAngleFrost = 0;
};
