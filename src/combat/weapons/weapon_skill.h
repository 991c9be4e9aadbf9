#pragma once

#include "combat/skills/hero_active_skill.h"

class EnemyController;

// A weapon's skill: its reload counts down on the hero's bar while it may fire, stands still while the hero is frozen
// or its weapon is locked or busy, and its running volleys stop when the hero dies.
class WeaponSkill : public HeroActiveSkill {
public:
    void Update() override;
    // Puts the hero's reload bar up over its head, as a weapon does once it is set up.
    void ShowCooldownBar();

    bool m_IsUsingSkill = false;
    float cooldownValue = 1;     // the reload now running, the bar's full length
    bool m_TrailingBar = false;  // the bar fills with its trailing sub-bar
};

// The middle of a unit's hit box, where shots leave and aim; its feet when it has none.
Vec2 BodyMiddle(const HeroController& hero);
Vec2 BodyMiddle(const EnemyController& enemy);
