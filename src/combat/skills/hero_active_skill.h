#pragma once

#include "data/catalogue/perks/active_perk_stat.h"
#include "data/enums/perk_type.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class HeroController;
struct PerkModel;

// What every skill of a hero answers to: weapons, active perks, equipment perks and unique skills. The hero's template
// carries one per perk type it can use, each on a node of its own under the HeroSkillController, switched off until its
// perk is taken. A skill is idle (hidden, level 0, no perk), running (shown, set up with a perk copy and a level) or
// paused (hidden, its level and cooldown kept).
//
// While it runs, each frame counts its cooldown down by game time and calls UseSkill as long as the cooldown is at or
// below 0; a skill sets currentCooldown (normally in EnterCooldown) once it has fired.
class HeroActiveSkill : public Component {
public:
    virtual void LoadPrefabs() {}
    // Before a unique-skill button binds its own.
    virtual void ClearSkillBtnCallback();
    // Level 1, or the given level (clamped to the rows there are).
    virtual void SetSkill(const Shared<PerkModel>& perk);
    virtual void SetSkill(const Shared<PerkModel>& perk, int level);
    virtual void ActivateSkill();
    // Back to idle: level 0 and no perk.
    virtual void DeactivateSkill();
    // A pause: level, perk and cooldown stay.
    virtual void DeactiveSkill();
    // The next stat row; at the last one nothing changes.
    virtual void LevelUp();
    // Fires once.
    virtual void UseSkill() {}
    // Stops everything that the skill has running: routines and spawned effects.
    virtual void StopSkill() { StopAllRoutines(); }
    // Ends a lingering weapon effect.
    virtual void StopSkillEffect() {}
    // After it fires: by default the skill's own cooldown, SkillCooldown.
    virtual void EnterCooldown() { currentCooldown = SkillCooldown(); }
    // The row, with its damage ratio scaled by the run's perk scale.
    virtual void SetIncreaseStat(const ActivePerkStat& row);
    // Waits in game or real time, then runs the action, unless it is empty.
    void WaitToCallFunc(float time, bool isRealTime, Action<> action);

    void Update() override;

    float CurrentCooldown() const { return currentCooldown; }
    static Vec2 GetRandomDirection();

    // The two cooldown rules. A weapon's reload is cut by the hero's attack-speed share and weapon cut, then by its
    // perk cut; every other skill by its perk cut only. Each cut is held within 0 and the configured maximum.
    float WeaponCooldown() const;
    float SkillCooldown() const;

    float currentCooldown = 0;
    bool m_Active = false;
    Ref<HeroController> m_Hero;
    ActivePerkStat m_CurrentSkillStat;
    Shared<PerkModel> m_SkillData;
    int m_Level = 0;
    PerkType perkName = PerkType::None;  // set on the template; the registry's key
    float detect_value = 10;             // how far the skill looks for targets
    float m_AttackSpeedMultiplier = 1;   // a weapon's speed for the hero's attack animation

    // For a unique skill's button: in use, back to idle, and the cooldown left of the full one.
    Action<> m_OnUsingSkillForSkillBtn;
    Action<> m_OnSetSkillStateEmpty;
    Action<float, float> m_OnUpdateCooldownForSkillBtn;

protected:
    void SetUp(const Shared<PerkModel>& perk, int level);
};

// A hero's own skill, shown on the unique-skill button. Its level comes from the hero record, never from perks.
class HeroUniqueSkill : public HeroActiveSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void LevelUp() override {}
    // Within the rows there are; any other level changes nothing.
    void SetLevel(int level);
};

// A skill that comes with gear, given at every mission start and never levelled.
class HeroEquipmentPerkSkill : public HeroActiveSkill {
public:
    void LevelUp() override {}

    EquipmentPerkSkill perkEquipmentName = EquipmentPerkSkill::None;
};
