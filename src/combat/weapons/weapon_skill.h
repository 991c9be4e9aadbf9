#pragma once

#include "combat/skills/hero_active_skill.h"

class EnemyController;

// A weapon's skill: its reload counts down on the hero's bar while it may fire, stands still while the hero is frozen
// or its weapon is locked or busy, and its running volleys stop when the hero dies.
class WeaponSkill : public HeroActiveSkill {
public:
    // How the hero aims while it holds the weapon: as it was, at its target, or along its walk.
    enum class Aim { Unchanged, Target, Walk };

    // Its templates, the framework's set-up, the aim, the weapon's own set-up, then the first attack at once.
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void Update() override;
    // The framework's, with no attack under way.
    void ActivateSkill() override;
    // The weapon reload (WeaponCooldown), which ends the attack under way.
    void EnterCooldown() override;
    // The row, its damage ratio doubled by the gear that doubles weapon damage.
    void SetIncreaseStat(const ActivePerkStat& row) override;
    // Whether an attack may go on: a dead hero gives it up, a frozen one spends it on a reload.
    bool ReadyToFire();
    // Puts the hero's reload bar up over its head, as a weapon does once it is set up.
    void ShowCooldownBar();

    Aim m_Aim = Aim::Unchanged;
    bool m_IsUsingSkill = false;
    float cooldownValue = 1;     // the reload now running, the bar's full length
    bool m_TrailingBar = false;  // the bar fills with its trailing sub-bar

protected:
    // After the framework's set-up and before the first attack: the perk's parameters, the weapon's places on the hero.
    virtual void OnSetUp() {}
};

// The middle of a unit's hit box, where shots leave and aim; its feet when it has none.
Vec2 BodyMiddle(const HeroController& hero);
Vec2 BodyMiddle(const EnemyController& enemy);
