#pragma once

#include "combat/skills/hero_active_skill.h"

// A radiation ring that follows the hero: idle, on a hit, on a heal.
class RadiationFollowSkill : public HeroEquipmentPerkSkill {
public:
    // TODO(combat): opens the ring around an active hero and starts the cooldown.
    void UseSkill() override {}
};

// A radiation ring left where something happened: a kill, a step.
class RadiationSeparateSkill : public HeroEquipmentPerkSkill {
public:
    using HeroEquipmentPerkSkill::UseSkill;
    // TODO(combat): spawns a ring at the position when off cooldown and starts the cooldown.
    void UseSkill(Vec2 /*position*/) {}
};
