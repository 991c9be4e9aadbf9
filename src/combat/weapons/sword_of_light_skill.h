#pragma once

#include "combat/weapons/melee_swing_skill.h"

#include "engine/scene/prefab.h"

class Rig;
class SwordBlast;

// The sword of light fights at range: each swing's strike event throws a fan of `projectileCount` piercing sword
// blasts along the way the hero walks, spread over at most 2 x m_HalfMaxRange degrees. Of every six attacks the sixth
// is a big slash when the hero's gear has the super slash: the fan, and one more at each diagonal, 0.2 s apart. The
// cooldown starts when the swing's animation completes; fans still due fly on.
class SwordOfLightSkill : public MeleeSwingSkill {
public:
    static constexpr const char* kBlastPath = "Prefabs/Gameplay/Bullets/SwordOfLight/SwordOfLightBlast";

    SwordOfLightSkill() : MeleeSwingSkill({.timedAnimation = "attack_melee_1", .endAimOnStop = false}) {}
    void LoadPrefabs() override;
    void ActivateSkill() override;
    void DeactivateSkill() override;
    void UseSkill() override;

    virtual void Attack();
    // One fan at the aim, then a pause; the blessed blade's double fan replaces it.
    virtual Routine SlashWave();
    virtual Routine BigSlash();

    Prefab<SwordBlast> m_SwordBlastProjectile;
    Ref<Rig> m_AroundEffect;
    float m_HalfMaxRange = 15;  // degrees
    int slashCount = 0;         // attacks since the last special one
    float stepSeconds = 0.2f;
    float m_SpeedScale = 1;

protected:
    void OnStrike() override;
    // The way the hero walks, in degrees.
    float AimAngle() const;
    void SlashWaveMethod();
    void ShootSwordBlastBatch(float angle);
    Ref<SwordBlast> ShootSwordBlast(Vec2 direction);
    void PlayAround(const char* animation, bool twice);
    void LoadBlast(const char* path);
};

// The sword's evolution: every fan is thrown twice, half a second apart, the second along the aim of that moment; its
// big slash throws each diagonal fan twice as well, the four of them 0.05 s apart.
class BlessedBladeSkill : public SwordOfLightSkill {
public:
    static constexpr const char* kBlastPath = "Prefabs/Gameplay/Bullets/SwordOfLight/SwordOfLightBlastEvo";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void Attack() override;
    Routine SlashWave() override;
    Routine BigSlash() override;
    Routine DoubleSlash(float angle);

    bool aimDuringShoot = false;  // the second fan of a double fan follows the aim of its moment
    float fourDirSteps = 0.05f;
};
