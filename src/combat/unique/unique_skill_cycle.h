#pragma once

#include "combat/skills/hero_active_skill.h"

// A hero's own skill that fires by the framework's count and shows its cooldown on the unique-skill button every frame
// but while it casts. EnterCooldown keeps the full length for the button.
class ShownCooldownSkill : public HeroUniqueSkill {
public:
    void EnterCooldown() override;
    void Update() override;

    float m_CooldownValue = 0;

protected:
    // A cast in flight hides the cooldown from the button.
    virtual bool IsCasting() const { return false; }
};

// The cast cycle of the ship and the clones: the button shows the skill in use for half a second of game time, then
// the action runs and the cooldown starts. The first cast comes as the skill is set up. A stop drops a pending cast;
// what a cast has put out lives on.
class CastingUniqueSkill : public ShownCooldownSkill {
public:
    static constexpr float kCastDelay = 0.5f;

    void SetSkill(const Shared<PerkModel>& perk) override;
    void SetSkill(const Shared<PerkModel>& perk, int level) override;
    void ActivateSkill() override;
    void UseSkill() override;
    void StopSkill() override;
    void EnterCooldown() override;

    bool m_IsCasting = false;

protected:
    bool IsCasting() const override { return m_IsCasting; }
    // The skill's named parameters, read at a set-up with a level when the perk has any.
    virtual void ReadParameters() {}
    virtual void Cast() = 0;
};
