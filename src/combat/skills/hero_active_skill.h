#pragma once

#include "data/enums/perk_type.h"
#include "engine/scene/component.h"

// What every skill of a hero answers to: weapons, active and passive perks, equipment perks and unique skills.
class HeroActiveSkill : public Component {
public:
    virtual void UseSkill() {}
    virtual void UseSkill(Vec2 /*position*/) {}
    virtual void StopSkillEffect() {}

    bool m_Active = false;
};

// A hero's own skill, shown on the unique-skill button.
class HeroUniqueSkill : public HeroActiveSkill {
public:
    PerkType perkName = PerkType::None;
};
