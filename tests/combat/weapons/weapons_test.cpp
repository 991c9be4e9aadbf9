// Every weapon at its first and last level and evolved, held in the pose it is made for, against a ring of standing
// enemies: it hurts them with whole hits of the hero's attack, keeps firing after its first attack, and once the run
// stops the hero's skills everything it spawned is back in its pool. A new weapon adds a row.

#include "combat/weapons/candy_frenzy_skill.h"
#include "combat/weapons/crossbow_skill.h"
#include "combat/weapons/demon_scythe_skill.h"
#include "combat/weapons/dragon_buster_skill.h"
#include "combat/weapons/firecracker_skill.h"
#include "combat/weapons/frost_staff_skill.h"
#include "combat/weapons/iron_mace_skill.h"
#include "combat/weapons/magic_staff_skill.h"
#include "combat/weapons/old_sword_skill.h"
#include "combat/weapons/pumpkin_bomb_skill.h"
#include "combat/weapons/shadow_blade_skill.h"
#include "combat/weapons/sword_of_light_skill.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "weapon_fixture.h"

namespace {

struct WeaponRow {
    PerkType perk;
    int level;  // 1 or 5 of a base weapon; 0 for an evolution
    WeaponPoseType pose;
    std::vector<const char*> pools;
    float ring;             // the enemies' distance from the hero
    float seconds;          // of fighting
    int hurt;               // of the ring's eight, at least
    bool wholeHits = true;  // false where a burn or a chill ticks on, or a share of the hit is dealt
    float linger = 2;       // seconds for what is out to end once the run stops the hero's skills
};

void PrintTo(const WeaponRow& row, std::ostream* out) {
    *out << EnumName(row.perk) << " " << row.level;
}

using enum WeaponPoseType;

const WeaponRow kWeapons[] = {
    {PerkType::Crossbow, 1, gun1, {CrossbowSkill::kBoltPath}, 3, 3, 1},
    // Each bolt goes to the nearest enemy, and the ring's are all as near.
    {PerkType::Crossbow, 5, gun1, {CrossbowSkill::kBoltPath}, 3, 3, 1},
    {PerkType::RepeaterCrossbow, 0, gun1, {RepeaterCrossbowSkill::kBoltPath}, 3, 3, 1},
    // A sword strikes where the hero walks: to the right, so the ring's right half.
    {PerkType::OldSword, 1, melee_1, {OldSwordSkill::kSlashPath}, 0.9f, 3, 1},
    {PerkType::OldSword, 5, melee_1, {OldSwordSkill::kSlashPath}, 0.9f, 3, 2},
    {PerkType::AmethystBlade, 0, melee_1, {OldSwordSkill::kSlashPath}, 0.9f, 3, 2},
    {PerkType::IronMace, 1, melee_2, {IronMaceSkill::kBashPath}, 0.9f, 3, 1},
    {PerkType::IronMace, 5, melee_2, {IronMaceSkill::kBashPath}, 0.9f, 3, 2},
    {PerkType::LethalSwing, 0, melee_2, {IronMaceSkill::kBashPath}, 0.9f, 3, 2},
    {PerkType::SwordOfLight, 1, melee_1, {SwordOfLightSkill::kBlastPath}, 1, 3, 1},
    {PerkType::SwordOfLight, 5, melee_1, {SwordOfLightSkill::kBlastPath}, 1, 3, 2},
    {PerkType::BlessedBlade, 0, melee_1, {BlessedBladeSkill::kBlastPath}, 1, 3, 2},
    {PerkType::ShadowBlade, 1, melee_3, {ShadowBladeSkill::kThrustPath}, 0.9f, 3, 1},
    {PerkType::ShadowBlade, 5, melee_3, {ShadowBladeSkill::kThrustPath}, 0.9f, 3, 2},
    {PerkType::SoulEdge, 0, melee_3, {ShadowBladeSkill::kThrustPath}, 0.9f, 3, 2},
    {PerkType::MagicStaff, 1, gun2, {MagicStaffSkill::kBlastPath}, 3, 3, 1},
    {PerkType::MagicStaff, 5, gun2, {MagicStaffSkill::kBlastPath}, 3, 3, 4},
    {PerkType::StaffOfDoom, 0, gun2, {StaffOfDoomSkill::kBlastPath}, 3, 3, 4},
    {PerkType::PumpkinBomb, 1, gun3, {PumpkinBombSkill::kBombPath, PumpkinBombSkill::kBigBombPath}, 3, 4, 1},
    {PerkType::PumpkinBomb, 5, gun3, {PumpkinBombSkill::kBombPath, PumpkinBombSkill::kBigBombPath}, 3, 4, 2},
    {PerkType::SuperHellPumpkinBomb, 0, gun3, {PumpkinBombSkill::kBigBombPath}, 3, 4, 2},
    {PerkType::Firecracker, 1, gun3, {FirecrackerSkill::kBulletPaths[0], FirecrackerSkill::kSmallPaths[0]}, 2, 3, 1},
    {PerkType::Firecracker, 5, gun3, {FirecrackerSkill::kBulletPaths[1], FirecrackerSkill::kSmallPaths[1]}, 2, 3, 3},
    {PerkType::EndlessExplosion,
     0,
     gun3,
     {FirecrackerSkill::kBulletPaths[2], FirecrackerSkill::kSmallPaths[2]},
     2,
     3,
     4,
     false},
    {PerkType::CandyFrenzy, 1, gun3, {CandyFrenzySkill::kCandyPaths[0], CandyFrenzySkill::kCandyPaths[1]}, 3, 3, 1},
    {PerkType::CandyFrenzy, 5, gun3, {CandyFrenzySkill::kCandyPaths[2], CandyFrenzySkill::kImpactPath}, 3, 3, 1},
    // The gingermen bite whom they run into.
    {PerkType::SugarRush, 0, gun3, {SugarRushSkill::kGingermanPath, CandyFrenzySkill::kCandyPaths[0]}, 2, 5, 2},
    // A freezing blast chills on.
    {PerkType::FrostStaff, 1, gun2, {FrostStaffSkill::kBlastPath}, 2.5f, 3, 1},
    {PerkType::FrostStaff, 5, gun2, {FrostStaffSkill::kBlastPath}, 2.5f, 3, 2},
    {PerkType::BlizzardSummoner, 0, gun2, {FrostStaffSkill::kBlastPath}, 2.5f, 3, 2, false},
    // The flames burn on.
    {PerkType::DragonBuster, 1, gun1, {DragonBusterSkill::kFlamePath}, 1.5f, 3, 1, false},
    {PerkType::DragonBuster, 5, gun1, {DragonBusterSkill::kFlamePath}, 1.5f, 3, 2, false},
    // Its small flames on the ground burn out their time and die down.
    {PerkType::BreathOfDragon,
     0,
     gun1,
     {BreathOfDragonSkill::kFlamePath, BreathOfDragonSkill::kSmallFlamePath},
     1.5f,
     3,
     2,
     false,
     4},
    {PerkType::DemonScythe, 1, melee_2, {DemonScytheSkill::kSlashPath}, 1, 3, 1},
    {PerkType::DemonScythe, 5, melee_2, {DemonScytheSkill::kSlashPath}, 1, 3, 2},
    {PerkType::SoulReaver, 0, melee_2, {DemonScytheSkill::kSlashPath}, 1, 3, 2},
};

class WeaponsTest : public RingTest, public ::testing::WithParamInterface<WeaponRow> {
protected:
    WeaponsTest() {
        auto weapon = MakeShared<WeaponModel>();
        weapon->m_NameCode = EnumName(GetParam().perk);
        weapon->m_Pose = GetParam().pose;
        Hero().m_CurrentWeapon = weapon;
    }
};

TEST_P(WeaponsTest, HurtsARingOfEnemiesAgainAndAgainAndLeavesNothingOutOnceStopped) {
    const WeaponRow& row = GetParam();
    PlaceRing(row.ring);

    HeroActiveSkill* skill = Take(row.perk, row.level);
    ASSERT_TRUE(skill && skill->m_Active);
    const float hit = skill->m_CurrentSkillStat.dmgRatio * 100;
    Fight(row.seconds, 0.6f, fmt::format("weapon_{}_{}", EnumName(row.perk), row.level));

    const Hurt hurt = HurtOfRing(hit, row.wholeHits);
    EXPECT_GE(hurt.enemies, row.hurt);
    EXPECT_GT(hurt.most, 1.5f * hit) << "it fires again after its first attack";
    ExpectAllBackAfterStop(*skill, row.linger, row.pools);
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponsTest, ::testing::ValuesIn(kWeapons));

}  // namespace
