#pragma once

#include "combat/damage/dam_model.h"

class HeroController;

// The one way a hero's weapon, skill or summon turns its damage ratio into a hit. The base is the hero's skill attack
// for a skill hit, else its weapon attack; times the ratio; a critical roll against the hero's live chance multiplies
// it by 1 plus the live critical bonus. The record carries the hero's rank bonuses, its health-scaled bonus, its
// insta-kill chance and the hit object's side effect, valued at the hero's attack. Type, identity, push and flags are
// the hit object's to fill.
DamModel RollHeroHit(const HeroController& hero, float dmgRatio, bool isSkill, const DamEffectModel& effect = {});
// The same for a hit object of its hero's (a shot, a box, a summon), counted as the damage of the skill it came from.
template <class Hitter>
    requires requires(const Hitter& hitter) { hitter.m_Source; }
DamModel RollHeroHit(const Hitter& hitter, float dmgRatio, bool isSkill, const DamEffectModel& effect = {}) {
    DamModel hit = RollHeroHit(*hitter.m_Hero, dmgRatio, isSkill, effect);
    hit.m_Source = hitter.m_Source;
    return hit;
}

// The effect with the hero's attack as the base of its ticks; none stays none.
DamEffectModel HeroEffect(const HeroController& hero, DamEffectModel effect);
