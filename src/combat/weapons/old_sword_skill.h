#pragma once

#include "combat/skills/hero_weapon_container.h"
#include "combat/weapons/melee_swing_skill.h"

#include <string>

#include "engine/scene/prefab.h"

class SwordBlast;

// The old sword: at each end of its cooldown the hero swings `projectileCount` times, front, back, front..., along the
// way it walks. Each swing's strike event lays a slash at the hero's sword holder, which hurts each enemy in its arc
// once; with the sword-wave gear every slash also throws a wave. The cooldown starts when the last swing ends.
class OldSwordSkill : public MeleeSwingSkill {
public:
    static constexpr const char* kSlashPath = "Prefabs/Gameplay/Bullets/OldSword/OldSwordSlash";
    static constexpr const char* kWavePath = "Prefabs/Gameplay/Bullets/OldSword/OldSwordWave";

    OldSwordSkill()
        : MeleeSwingSkill({.timedAnimation = "attack_melee_1", .holder = &HeroWeaponContainer::oldSwordContainer}) {}
    void LoadPrefabs() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;

    virtual void LoadSwordWavePref();
    virtual void DoSlash();
    virtual void PlaySlashSound();

    Prefab<MeleeProjectile> m_OldSwordProjectile;
    Prefab<SwordBlast> m_SwordWavePref;
    float m_SpeedScale = 1;
    bool slashFront = true;
    bool isBackward = false;
    std::string m_AnimName = "Normal";
    std::string m_SkinName = "Normal";
    Vec2 direction{0, 0};
    Vec2 counterDirection{0, 0};
    int currentSlashCount = 0;

protected:
    void Slash() override;
    void OnStrike() override { DoSlash(); }
    // The next swing of the attack, the other way; after the last one the reload.
    void OnSwingDone() override;

private:
    void PerformSlash();
    void SlashProjectile(Vec2 position, Vec2 angle, bool backward);
    void ShootSwordWave();
};

// The old sword's evolution: the same swings, with amethyst waves, its own ring and its picture on the hero.
class AmethystBladeSkill : public OldSwordSkill {
public:
    static constexpr const char* kWavePath = "Prefabs/Gameplay/Bullets/OldSword/AmethystBladeWave";

    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void LoadSwordWavePref() override;
    void PlaySlashSound() override;
};
