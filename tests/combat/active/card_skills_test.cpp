// Every card skill at its first and last level and evolved, against a ring of standing enemies: it hurts them with
// whole hits of the hero's skill attack, and once the run stops the hero's skills everything it spawned is back in
// its pool. A new card skill adds a row.

#include "combat/active/axe_skill.h"
#include "combat/active/boomerang_skill.h"
#include "combat/active/brick_skill.h"
#include "combat/active/chakram_skill.h"
#include "combat/active/cross_skill.h"
#include "combat/active/drake.h"
#include "combat/active/drake_skill.h"
#include "combat/active/inflamed_boomerang.h"
#include "combat/active/massive_rock_skill.h"
#include "combat/active/mjolnir_skill.h"
#include "combat/active/mystical_arrow_skill.h"
#include "combat/active/shroom_skill.h"
#include "combat/active/thornvines_skill.h"
#include "combat/active/torch_skill.h"
#include "combat/weapons/magic_ball_skill.h"
#include "combat/weapons/weapon_fixture.h"

namespace {

struct CardSkill {
    PerkType perk;
    int level;  // 1 or 5 of a base skill; 0 for an evolution
    std::vector<const char*> pools;
    float ring;             // the enemies' distance from the hero
    float seconds;          // of fighting
    int hurt;               // of the ring's eight, at least
    bool wholeHits = true;  // false where a burn or a chill ticks on
};

void PrintTo(const CardSkill& skill, std::ostream* out) {
    *out << EnumName(skill.perk) << " " << skill.level;
}

const CardSkill kCardSkills[] = {
    {PerkType::MagicBall, 1, {MagicBallSkill::kBallPath}, 3, 3, 1},
    {PerkType::MagicBall, 5, {MagicBallSkill::kBallPath}, 3, 3, 2},
    {PerkType::BallOfDestruction, 0, {BallOfDestructionSkill::kBallPath}, 3, 3, 1},
    {PerkType::Axe, 1, {AxeSkill::kAxePath}, 2, 3, 4},
    {PerkType::Axe, 5, {AxeSkill::kAxePath}, 2.4f, 3, 6},
    {PerkType::RedChopper, 0, {RedChopperSkill::kAxePath}, 2.4f, 3, 6},
    {PerkType::MysticalArrow, 1, {MysticalArrowSkill::kArrowPath}, 4, 2, 3},
    {PerkType::MysticalArrow, 5, {MysticalArrowSkill::kArrowPath}, 4, 2, 6},
    {PerkType::DeadlyArrow, 0, {DeadlyArrowSkill::kArrowPath}, 4, 2, 6},
    {PerkType::Chakram, 1, {ChakramSkill::kChakramPath}, 3, 3, 1},
    {PerkType::Chakram, 5, {ChakramSkill::kChakramPath}, 3, 3, 3},
    {PerkType::ShadowEdge, 0, {ShadowEdgeSkill::kChakramPath}, 3, 3, 3},
    {PerkType::Brick, 1, {BrickSkill::kBrickPath}, 2, 3, 1},
    {PerkType::Brick, 5, {BrickSkill::kBrickPath}, 2, 3, 2},
    {PerkType::HolyBell, 0, {HolyBellSkill::kBellPath}, 3, 2, 6},
    {PerkType::Boomerang, 1, {BoomerangSkill::kBoomerangPath}, 3, 3, 1},
    {PerkType::Boomerang, 5, {BoomerangSkill::kBoomerangPath}, 3, 3, 3},
    {PerkType::InflamedBoomerang, 0, {InflamedBoomerangSkill::kWhirlPath}, 2, 3, 4},
    {PerkType::FireDrake,
     1,
     {FireDrakeSkill::kDrakePath, Drake::kFireBoltPath, Drake::kFireBurstPath},
     3.5f,
     4,
     1,
     false},
    {PerkType::FireDrake,
     5,
     {FireDrakeSkill::kDrakePath, Drake::kFireBoltPath, Drake::kFireBurstPath},
     3.5f,
     4,
     2,
     false},
    {PerkType::FrostDrake,
     1,
     {FrostDrakeSkill::kDrakePath, Drake::kFrostBoltPath, Drake::kFrostBurstPath},
     3.5f,
     4,
     1,
     false},
    {PerkType::FrostDrake,
     5,
     {FrostDrakeSkill::kDrakePath, Drake::kFrostBoltPath, Drake::kFrostBurstPath},
     3.5f,
     4,
     2,
     false},
    {PerkType::Vaporizer,
     0,
     {VaporizerSkill::kDrakePath, Drake::kFireBoltPath, Drake::kFireBurstPath, Drake::kFrostBoltPath,
      Drake::kFrostBurstPath},
     3.5f,
     4,
     3,
     false},
    {PerkType::MassiveRock, 1, {MassiveRockSkill::kRockPath}, 1.5f, 3, 1},
    {PerkType::MassiveRock, 5, {MassiveRockSkill::kRockPath}, 1.5f, 3, 1},
    // A thorn or an arrow carries an eighth or a twelfth of the rock's ratio.
    {PerkType::ThornBall, 0, {ThornBallSkill::kBallPath, ThornBallSkill::kThornPath}, 3, 3, 2, false},
    {PerkType::SweepOfMagic, 0, {SweepOfMagicSkill::kOrbPath, SweepOfMagicSkill::kArrowPath}, 3, 3, 2, false},
    {PerkType::Shroom, 1, {ShroomSkill::kShroomPath, ShroomSkill::kImpactPath}, 1.2f, 5, 6},
    {PerkType::Shroom, 5, {ShroomSkill::kShroomPath, ShroomSkill::kImpactPath}, 1.2f, 6, 6},
    {PerkType::DeadlyTruffle, 0, {DeadlyTruffleSkill::kShroomPath, DeadlyTruffleSkill::kImpactPath}, 1.2f, 6, 6},
    {PerkType::Mjolnir, 1, {MjolnirSkill::kStrikePath}, 2.5f, 3, 1},
    {PerkType::Mjolnir, 5, {MjolnirSkill::kStrikePath}, 2.5f, 3, 3},
    // The patches' hits are plain ones of a share of the strike.
    {PerkType::Stormbreaker, 0, {StormbreakerSkill::kStrikePath, StormbreakerSkill::kPatchPath}, 2.5f, 3, 3, false},
    {PerkType::ThunderboltShroom,
     0,
     {ThunderboltShroomSkill::kShroomPath, ThunderboltShroomSkill::kImpactPath, ThunderboltShroomSkill::kBoltPath},
     1.2f,
     6,
     6,
     false},
    // The aura stays on the skill's node: nothing is pooled.
    {PerkType::Cross, 1, {}, 1.2f, 3, 8},
    {PerkType::Cross, 5, {}, 1.6f, 3, 8},
    {PerkType::HolyCross, 0, {}, 1.9f, 3, 8},
    {PerkType::Torch, 1, {TorchSkill::kTorchPath}, 3, 3, 2},
    {PerkType::Torch, 5, {TorchSkill::kTorchPath}, 3, 3, 4},
    {PerkType::CauldronOfDeath, 0, {CauldronSkill::kCauldronPath}, 3, 3, 6},
    // The vines poison whom they hurt.
    {PerkType::Thornvines, 1, {ThornvinesSkill::kVinesPath}, 0.7f, 3, 6, false},
    {PerkType::Thornvines, 5, {ThornvinesSkill::kVinesPath}, 0.7f, 3, 6, false},
    // The blast's torches hurt with a ratio of their own.
    {PerkType::InfernoShroom,
     0,
     {InfernoShroomSkill::kShroomPath, InfernoShroomSkill::kImpactPath, InfernoShroomSkill::kTorchPath},
     1.2f,
     6,
     6,
     false},
};

class CardSkillTest : public RingTest, public ::testing::WithParamInterface<CardSkill> {
protected:
    CardSkillTest() { Hero().m_DmgSkillWithBuff = 100; }
};

TEST_P(CardSkillTest, HurtsARingOfEnemiesAndLeavesNothingOutOnceStopped) {
    const CardSkill& row = GetParam();
    PlaceRing(row.ring);

    HeroActiveSkill* skill = Take(row.perk, row.level);
    ASSERT_TRUE(skill && skill->m_Active);
    const float hit = skill->m_CurrentSkillStat.dmgRatio * 100;
    Fight(row.seconds, 0.6f, fmt::format("card_skill_{}_{}", EnumName(row.perk), row.level));

    EXPECT_GE(HurtOfRing(hit, row.wholeHits).enemies, row.hurt);
    ExpectAllBackAfterStop(*skill, 1.5f, row.pools);
}

INSTANTIATE_TEST_SUITE_P(EveryCardSkill, CardSkillTest, ::testing::ValuesIn(kCardSkills));

}  // namespace
