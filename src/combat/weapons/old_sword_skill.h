#pragma once

#include "combat/weapons/weapon_skill.h"

#include <string>

#include "engine/scene/prefab.h"

class MeleeProjectile;
class SwordBlast;
class TrackEntry;

// The old sword: at each end of its cooldown the hero swings `projectileCount` times, front, back, front..., along the
// way it walks. Each swing's strike event lays a slash at the hero's sword holder, which hurts each enemy in its arc
// once; with the sword-wave gear every slash also throws a wave. The cooldown starts when the last swing ends.
class OldSwordSkill : public WeaponSkill {
public:
    static constexpr const char* kSlashPath = "Prefabs/Gameplay/Bullets/OldSword/OldSwordSlash";
    static constexpr const char* kWavePath = "Prefabs/Gameplay/Bullets/OldSword/OldSwordWave";

    void LoadPrefabs() override;
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void ActivateSkill() override;
    void DeactivateSkill() override;
    void UseSkill() override;
    void StopSkill() override;
    void EnterCooldown() override;
    void SetIncreaseStat(const ActivePerkStat& row) override;
    void OnEnable() override { InitAnim(); }
    void OnDisable() override { DeInitAnim(); }

    virtual void LoadSwordWavePref();
    virtual void Slash();
    virtual void DoSlash();
    virtual void PlaySlashSound();

    Ref<Node> m_DMGBoxContainer;
    Prefab<MeleeProjectile> m_OldSwordProjectile;
    Prefab<SwordBlast> m_SwordWavePref;
    Vec2 m_SizeScale{1, 1};
    float m_SpeedScale = 1;
    bool slashFront = true;
    bool isBackward = false;
    std::string m_AnimName = "Normal";
    std::string m_SkinName = "Normal";
    float animationTime = 0.5f;  // of the hero's "attack_melee_1"
    Vec2 direction{0, 0};
    Vec2 counterDirection{0, 0};
    int currentSlashCount = 0;

private:
    void InitAnim();
    void DeInitAnim();
    void SwordSlashEvent(const TrackEntry& entry, std::string_view event);
    void DoneSlash(const TrackEntry& entry);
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
