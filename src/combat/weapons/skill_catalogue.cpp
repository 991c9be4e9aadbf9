#include "combat/weapons/skill_catalogue.h"

#include "combat/active/axe_skill.h"
#include "combat/active/boomerang_skill.h"
#include "combat/active/brick_skill.h"
#include "combat/active/chakram_skill.h"
#include "combat/active/cross_effect.h"
#include "combat/active/cross_skill.h"
#include "combat/active/drake_skill.h"
#include "combat/active/inflamed_boomerang.h"
#include "combat/active/massive_rock_skill.h"
#include "combat/active/mjolnir_skill.h"
#include "combat/active/mystical_arrow_skill.h"
#include "combat/active/shroom_skill.h"
#include "combat/active/thornvines_skill.h"
#include "combat/active/torch_skill.h"
#include "combat/weapons/crossbow_skill.h"
#include "combat/weapons/magic_ball_skill.h"
#include "combat/weapons/old_sword_skill.h"
#include "data/enums/perk_type.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"

namespace {

template <class Skill>
Skill& Add(Node& skills, PerkType perk) {
    Node& node = skills.AddChild(EnumName(perk));
    Skill& skill = node.Add<Skill>();
    skill.perkName = perk;
    node.SetActive(false);
    return skill;
}

// The aura rides on the skill's own node, so that it moves with the hero and hides with the skill.
void WearAura(CrossSkill& skill, const char* path) {
    skill.m_CrossEffect = Prefab<CrossEffect>::Load(path).Instantiate({.parent = &skill.GetNode()});
    skill.m_CrossEffect->SetActive(false);
}

}  // namespace

void AddHeroSkills(Node& skills) {
    Add<CrossbowSkill>(skills, PerkType::Crossbow);
    Add<RepeaterCrossbowSkill>(skills, PerkType::RepeaterCrossbow);
    Add<OldSwordSkill>(skills, PerkType::OldSword);
    // The evolved blade strikes with the violet stroke.
    Add<AmethystBladeSkill>(skills, PerkType::AmethystBlade).m_AnimName = "Evo";
    Add<MagicBallSkill>(skills, PerkType::MagicBall);
    Add<BallOfDestructionSkill>(skills, PerkType::BallOfDestruction);
    // The axes circle on holders of the hero's own, which turn but are never mirrored with the figure.
    Node& hero = skills.Parent() ? *skills.Parent() : skills;
    Add<AxeSkill>(skills, PerkType::Axe).m_AxeContainer = hero.AddChild("AxeHolder");
    Add<RedChopperSkill>(skills, PerkType::RedChopper).m_AxeContainer = hero.AddChild("RedChopperHolder");
    Add<MysticalArrowSkill>(skills, PerkType::MysticalArrow);
    Add<DeadlyArrowSkill>(skills, PerkType::DeadlyArrow);
    Add<ChakramSkill>(skills, PerkType::Chakram);
    Add<ShadowEdgeSkill>(skills, PerkType::ShadowEdge);
    Add<BrickSkill>(skills, PerkType::Brick);
    Add<HolyBellSkill>(skills, PerkType::HolyBell);
    Add<BoomerangSkill>(skills, PerkType::Boomerang);
    Add<InflamedBoomerangSkill>(skills, PerkType::InflamedBoomerang);
    Add<FireDrakeSkill>(skills, PerkType::FireDrake);
    Add<FrostDrakeSkill>(skills, PerkType::FrostDrake);
    Add<VaporizerSkill>(skills, PerkType::Vaporizer);
    Add<MassiveRockSkill>(skills, PerkType::MassiveRock);
    Add<ThornBallSkill>(skills, PerkType::ThornBall);
    Add<SweepOfMagicSkill>(skills, PerkType::SweepOfMagic);
    Add<ShroomSkill>(skills, PerkType::Shroom);
    Add<DeadlyTruffleSkill>(skills, PerkType::DeadlyTruffle);
    Add<ThunderboltShroomSkill>(skills, PerkType::ThunderboltShroom);
    Add<MjolnirSkill>(skills, PerkType::Mjolnir);
    Add<StormbreakerSkill>(skills, PerkType::Stormbreaker);
    WearAura(Add<CrossSkill>(skills, PerkType::Cross), CrossSkill::kAuraPath);
    WearAura(Add<CrossSkill>(skills, PerkType::HolyCross), CrossSkill::kHolyAuraPath);
    Add<TorchSkill>(skills, PerkType::Torch);
    Add<CauldronSkill>(skills, PerkType::CauldronOfDeath);
    Add<InfernoShroomSkill>(skills, PerkType::InfernoShroom);
    Add<ThornvinesSkill>(skills, PerkType::Thornvines);
}
