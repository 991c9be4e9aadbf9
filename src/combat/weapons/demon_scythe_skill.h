#pragma once

#include "combat/skills/hero_weapon_container.h"
#include "combat/weapons/melee_swing_skill.h"

#include <string>

#include "engine/scene/prefab.h"

class EnemyController;
class Scarecrow;

// The demon scythe aims by itself: each swing strikes one slash at the nearest enemy within 4, or along the walk;
// after every `slashNum` plain slashes the next is a spin. A monster that one of its slashes kills may, as its body
// goes, leave a scarecrow ("scarecrowRate", with the gear's share on top), at most `maxScarecrow` standing.
class DemonScytheSkill : public MeleeSwingSkill {
public:
    static constexpr const char* kSlashPath = "Prefabs/Gameplay/Bullets/DemonScythe/DemonScytheSlash";
    static constexpr const char* kScarecrowPath = "Prefabs/Gameplay/Bullets/DemonScythe/Scarecrow";
    static constexpr float kReach = 4;

    DemonScytheSkill()
        : MeleeSwingSkill({.autoAim = true, .endAimOnStop = false, .holder = &HeroWeaponContainer::scytheContainer}) {}
    void LoadPrefabs() override;
    void ActivateSkill() override;
    void StopSkill() override;

    virtual void LoadScarecrowPrefab();
    virtual void DoSlash();
    virtual void PlaySlashSound();
    virtual void PlaySlashSpinSound();

    Prefab<MeleeProjectile> m_DemonScytheProjectile;
    Prefab<Scarecrow> m_ScarecrowPrefab;
    bool isBackward = false;
    std::string m_AnimName = "Normal";
    std::string m_AnimEXName = "Normal_3";
    int slashCount = 0;
    int maxScarecrow = 10;
    int currentScarecrow = 0;
    int slashNum = 3;
    float m_RateSummonScarecrow = 0;
    float m_DmgRateScarecrow = 0.1f;
    Vec2 slashDirection{0, 0};

protected:
    void Slash() override;
    void OnStrike() override { DoSlash(); }
    // The perk's "circularSlash", "scarecrowRate", "scarecrowDmgRate" and "maxScarecrow".
    void OnSetUp() override;
    void LoadScarecrow(const char* path);

private:
    void SlashProjectile(Vec2 position, Vec2 direction, bool backward, const std::string& animation);
    void OnEnemyKilledDisappear(EnemyController& enemy);
    void OnScarecrowDone(Scarecrow& scarecrow);
};

// The scythe's evolution: the same slashes, its own scarecrows and its picture in the hero's hands.
class SoulReaverSkill : public DemonScytheSkill {
public:
    static constexpr const char* kScarecrowPath = "Prefabs/Gameplay/Bullets/DemonScythe/ScarecrowEX";

    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void LoadScarecrowPrefab() override;
};
