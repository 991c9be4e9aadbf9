#pragma once

#include <string>

#include "combat/skills/hero_weapon_container.h"
#include "combat/weapons/melee_swing_skill.h"

// The iron mace: each attack is one swing of the hero's "attack_melee_2" and one heavy bash along the way the hero
// walks, laid at the mace's holder at the strike event. It strikes and ends only on that animation's own event and
// completion, so it is held in the pose `melee_2`; in any other the swing never ends until the skill stops.
class IronMaceSkill : public MeleeSwingSkill {
public:
    static constexpr const char* kBashPath = "Prefabs/Gameplay/Bullets/IronMace/IronMaceBash";
    static constexpr const char* kAttackAnim = "attack_melee_2";

    IronMaceSkill()
        : MeleeSwingSkill({.timedAnimation = kAttackAnim,
                           .strikeEvent = kAttackAnim,
                           .holder = &HeroWeaponContainer::ironMaceContainer}) {}
    void LoadPrefabs() override;

    virtual void DoBash();
    virtual void PlayBashSound();

    Prefab<MeleeProjectile> m_IronMaceProjectile;
    bool isBackward = false;
    std::string m_AnimName = "Normal_3";  // the wide stroke
    std::string m_SkinName = "Normal";

protected:
    void Slash() override;
    void OnStrike() override { DoBash(); }

private:
    void BashProjectile(Vec2 position, Vec2 direction, bool backward);
};

// The mace's evolution: the same bash, with its own sound and its picture in the hero's hands.
class LethalSwingSkill : public IronMaceSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void PlayBashSound() override;
};
