#pragma once

#include <vector>

#include "data/catalogue/heroes/db_hero_skill.h"
#include "data/catalogue/heroes/hero_skill.h"
#include "data/enums/perk_type.h"
#include "engine/render/sprite.h"

namespace DBHelper {

std::vector<Shared<DBHeroSkill>> getListSkills(int heroId);
Shared<HeroSkill> GetHeroSkillFromDB(const DBHeroSkill& row);
// The icon of a hero's unique skill at a stage, if there is one.
Sprite LoadIconHeroSkill(PerkType perk, int evolve);

}  // namespace DBHelper
