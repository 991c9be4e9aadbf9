#include "combat/weapons/skill_catalogue.h"

#include "combat/weapons/crossbow_skill.h"
#include "combat/weapons/magic_ball_skill.h"
#include "combat/weapons/old_sword_skill.h"
#include "data/enums/perk_type.h"
#include "engine/scene/node.h"

namespace {

template <class Skill>
void Add(Node& skills, PerkType perk) {
    Node& node = skills.AddChild(EnumName(perk));
    node.Add<Skill>().perkName = perk;
    node.SetActive(false);
}

}  // namespace

void AddHeroSkills(Node& skills) {
    Add<CrossbowSkill>(skills, PerkType::Crossbow);
    Add<RepeaterCrossbowSkill>(skills, PerkType::RepeaterCrossbow);
    Add<OldSwordSkill>(skills, PerkType::OldSword);
    Add<AmethystBladeSkill>(skills, PerkType::AmethystBlade);
    Add<MagicBallSkill>(skills, PerkType::MagicBall);
    Add<BallOfDestructionSkill>(skills, PerkType::BallOfDestruction);
}
