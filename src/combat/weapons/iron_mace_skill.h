#pragma once

#include "combat/weapons/weapon_skill.h"

#include <string>

#include "engine/scene/prefab.h"

class MeleeProjectile;
class TrackEntry;

// The iron mace: each attack is one swing of the hero's "attack_melee_2" and one heavy bash along the way the hero
// walks, laid at the mace's holder at the strike event. It strikes and ends only on that animation's own event and
// completion, so it is held in the pose `melee_2`; in any other the swing never ends until the skill stops.
class IronMaceSkill : public WeaponSkill {
public:
    static constexpr const char* kBashPath = "Prefabs/Gameplay/Bullets/IronMace/IronMaceBash";
    static constexpr const char* kAttackAnim = "attack_melee_2";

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

    virtual void Slash();
    virtual void DoBash();
    virtual void PlayBashSound();

    Ref<Node> m_DMGBoxContainer;
    Prefab<MeleeProjectile> m_IronMaceProjectile;
    Vec2 m_SizeScale{1, 1};
    bool isBackward = false;
    std::string m_AnimName = "Normal_3";  // the wide stroke
    std::string m_SkinName = "Normal";
    float animationTime = 0.5f;  // of "attack_melee_2"

private:
    void InitAnim();
    void DeInitAnim();
    void BashEvent(const TrackEntry& entry, std::string_view event);
    void DoneBash(const TrackEntry& entry);
    void BashProjectile(Vec2 position, Vec2 direction, bool backward);
};

// The mace's evolution: the same bash, with its own sound and its picture in the hero's hands.
class LethalSwingSkill : public IronMaceSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void PlayBashSound() override;
};
