// Every weapon, card skill, gear skill and hero skill has its skill object on the hero, of the class that serves it,
// found by its perk's name and serving that perk, so a pick of any of them sets a skill up.

#include "combat/active/axe_skill.h"
#include "combat/active/boomerang_skill.h"
#include "combat/active/brick_skill.h"
#include "combat/active/chakram_skill.h"
#include "combat/active/cross_skill.h"
#include "combat/active/drake_skill.h"
#include "combat/active/inflamed_boomerang.h"
#include "combat/active/massive_rock_skill.h"
#include "combat/active/mjolnir_skill.h"
#include "combat/active/mystical_arrow_skill.h"
#include "combat/active/shroom_skill.h"
#include "combat/active/thornvines_skill.h"
#include "combat/active/torch_skill.h"
#include "combat/gear/arrow_rain_skill.h"
#include "combat/gear/pirate_cannon_skill.h"
#include "combat/gear/radiation_skills.h"
#include "combat/gear/stop_barrier_skill.h"
#include "combat/unique/bounty_ship_skill.h"
#include "combat/unique/king_of_bats_skill.h"
#include "combat/unique/red_envelope_skill.h"
#include "combat/unique/shadow_clones_skill.h"
#include "combat/unique/snowball_skill.h"
#include "combat/unique/surprise_present_skill.h"
#include "combat/unique/witchcraft_laser_skill.h"
#include "combat/weapons/candy_frenzy_skill.h"
#include "combat/weapons/crossbow_skill.h"
#include "combat/weapons/demon_scythe_skill.h"
#include "combat/weapons/dragon_buster_skill.h"
#include "combat/weapons/firecracker_skill.h"
#include "combat/weapons/frost_staff_skill.h"
#include "combat/weapons/iron_mace_skill.h"
#include "combat/weapons/magic_ball_skill.h"
#include "combat/weapons/magic_staff_skill.h"
#include "combat/weapons/old_sword_skill.h"
#include "combat/weapons/pumpkin_bomb_skill.h"
#include "combat/weapons/shadow_blade_skill.h"
#include "combat/weapons/sword_of_light_skill.h"
#include "weapon_fixture.h"

namespace {

class SkillCatalogueTest : public WeaponTest {};

// Walks the perk catalogue itself and not a fixed list, so a weapon or card skill added to the
// data without a skill object on the hero fails here.
TEST_F(SkillCatalogueTest, EveryShippedWeaponAndCardSkillHasItsSkillOnTheHero) {
    int found = 0;
    for (const Shared<PerkModel>& perk : DBHelper::GetListPerkModels()) {
        const bool fires = perk->m_Category == PerkCategory::Weapon || perk->m_Category == PerkCategory::ActiveSkill;
        // Hero skills and gear skills are left out of this walk and of the count; the class table
        // below covers them.
        if (!fires || perk->m_IsHeroUnique || perk->m_IsFromEquipment) continue;
        SCOPED_TRACE(perk->m_NameCode);
        // Skills are looked up by text, the enum name of the perk, so a skill object has to be
        // registered under exactly that name.
        HeroActiveSkill* skill = Skills().GetSkill(EnumName(perk->m_PerkName));
        // An ASSERT, because the next lines dereference the pointer. It ends the whole test, so
        // only the first perk without a skill is reported.
        ASSERT_TRUE(skill);
        // Catches an object that is found under one perk's name but serves another.
        EXPECT_EQ(skill->perkName, perk->m_PerkName);
        EXPECT_FALSE(skill->m_Active) << "off until it is picked";
        ++found;
    }
    // Without a lower bound the test would pass on an empty catalogue, where the loop checks
    // nothing. Twelve weapons with an evolution each make 24, and 29 card skills bring it to 53;
    // more may be added without touching this.
    EXPECT_GE(found, 24 + 29) << "the twelve weapons and their evolutions, and the card skills";
}

// The hero's skill objects by perk type, each of the class that serves it; the holy cross is a second cross, and the
// radiation on a kill and on the move are two objects of one class.
struct ClassRow {
    PerkType perk;
    // A table cannot hold a type, so each row carries a pointer to the check made for its class.
    bool (*isItsClass)(const HeroActiveSkill&);
    const char* name;
};

// Casting a pointer gives null on a mismatch where casting a reference would throw, so a wrong
// class becomes a failed expectation that names its row. The cast also accepts classes derived
// from the one asked for.
template <class Skill>
bool Is(const HeroActiveSkill& skill) {
    return dynamic_cast<const Skill*>(&skill) != nullptr;
}

// Writes the class once and uses it both as type and as text, so the name in a failure message
// cannot differ from the class checked. GV_CLASS_ROW(Axe, AxeSkill) becomes {PerkType::Axe,
// &Is<AxeSkill>, "AxeSkill"}.
#define GV_CLASS_ROW(perk, Skill) {PerkType::perk, &Is<Skill>, #Skill}
// Rows are checked one by one, so their order does not matter. A class may stand in several rows,
// but each row names a perk that must have an object registered under it.
const ClassRow kClasses[] = {
    GV_CLASS_ROW(Crossbow, CrossbowSkill),
    GV_CLASS_ROW(RepeaterCrossbow, RepeaterCrossbowSkill),
    GV_CLASS_ROW(MagicStaff, MagicStaffSkill),
    GV_CLASS_ROW(StaffOfDoom, StaffOfDoomSkill),
    GV_CLASS_ROW(OldSword, OldSwordSkill),
    GV_CLASS_ROW(AmethystBlade, AmethystBladeSkill),
    GV_CLASS_ROW(IronMace, IronMaceSkill),
    GV_CLASS_ROW(LethalSwing, LethalSwingSkill),
    GV_CLASS_ROW(SwordOfLight, SwordOfLightSkill),
    GV_CLASS_ROW(BlessedBlade, BlessedBladeSkill),
    GV_CLASS_ROW(ShadowBlade, ShadowBladeSkill),
    GV_CLASS_ROW(SoulEdge, SoulEdgeSkill),
    GV_CLASS_ROW(DemonScythe, DemonScytheSkill),
    GV_CLASS_ROW(SoulReaver, SoulReaverSkill),
    GV_CLASS_ROW(PumpkinBomb, PumpkinBombSkill),
    GV_CLASS_ROW(SuperHellPumpkinBomb, SuperHellPumpkinBombSkill),
    GV_CLASS_ROW(FrostStaff, FrostStaffSkill),
    GV_CLASS_ROW(BlizzardSummoner, BlizzardSummonerSkill),
    GV_CLASS_ROW(CandyFrenzy, CandyFrenzySkill),
    GV_CLASS_ROW(SugarRush, SugarRushSkill),
    GV_CLASS_ROW(DragonBuster, DragonBusterSkill),
    GV_CLASS_ROW(BreathOfDragon, BreathOfDragonSkill),
    GV_CLASS_ROW(Firecracker, FirecrackerSkill),
    GV_CLASS_ROW(EndlessExplosion, EndlessExplosionSkill),
    GV_CLASS_ROW(MagicBall, MagicBallSkill),
    GV_CLASS_ROW(BallOfDestruction, BallOfDestructionSkill),
    GV_CLASS_ROW(MysticalArrow, MysticalArrowSkill),
    GV_CLASS_ROW(DeadlyArrow, DeadlyArrowSkill),
    GV_CLASS_ROW(Boomerang, BoomerangSkill),
    GV_CLASS_ROW(InflamedBoomerang, InflamedBoomerangSkill),
    GV_CLASS_ROW(Axe, AxeSkill),
    GV_CLASS_ROW(RedChopper, RedChopperSkill),
    GV_CLASS_ROW(Cross, CrossSkill),
    GV_CLASS_ROW(HolyCross, CrossSkill),
    GV_CLASS_ROW(Mjolnir, MjolnirSkill),
    GV_CLASS_ROW(Stormbreaker, StormbreakerSkill),
    GV_CLASS_ROW(Chakram, ChakramSkill),
    GV_CLASS_ROW(ShadowEdge, ShadowEdgeSkill),
    GV_CLASS_ROW(Torch, TorchSkill),
    GV_CLASS_ROW(CauldronOfDeath, CauldronSkill),
    GV_CLASS_ROW(Brick, BrickSkill),
    GV_CLASS_ROW(HolyBell, HolyBellSkill),
    GV_CLASS_ROW(FireDrake, FireDrakeSkill),
    GV_CLASS_ROW(FrostDrake, FrostDrakeSkill),
    GV_CLASS_ROW(Vaporizer, VaporizerSkill),
    GV_CLASS_ROW(MassiveRock, MassiveRockSkill),
    GV_CLASS_ROW(ThornBall, ThornBallSkill),
    GV_CLASS_ROW(SweepOfMagic, SweepOfMagicSkill),
    GV_CLASS_ROW(Shroom, ShroomSkill),
    GV_CLASS_ROW(DeadlyTruffle, DeadlyTruffleSkill),
    GV_CLASS_ROW(InfernoShroom, InfernoShroomSkill),
    GV_CLASS_ROW(ThunderboltShroom, ThunderboltShroomSkill),
    GV_CLASS_ROW(Thornvines, ThornvinesSkill),
    GV_CLASS_ROW(ArrowRain, ArrowRainSkill),
    GV_CLASS_ROW(StopBarrier, StopBarrierSkill),
    GV_CLASS_ROW(RadiationIdle, RadiationFollowSkill),
    GV_CLASS_ROW(RadiationKill, RadiationSeparateSkill),
    GV_CLASS_ROW(RadiationMove, RadiationSeparateSkill),
    GV_CLASS_ROW(PirateCannon, PirateCannonSkill),
    GV_CLASS_ROW(BountyShip, BountyShipSkill),
    GV_CLASS_ROW(ShadowClones, ShadowClonesSkill),
    GV_CLASS_ROW(WitchcraftLaser, WitchcraftLaserSkill),
    GV_CLASS_ROW(KingOfBats, KingOfBatsSkill),
    GV_CLASS_ROW(SurprisePresent, SurprisePresentSkill),
    GV_CLASS_ROW(Snowball, SnowballSkill),
    GV_CLASS_ROW(RedEnvelope, RedEnvelopeSkill),
};
#undef GV_CLASS_ROW

// Goes further than the catalogue walk above: besides finding an object for the perk, it checks
// the object's class, and it takes in the gear and hero skills.
TEST_F(SkillCatalogueTest, EachWeaponCardGearAndHeroSkillIsServedByItsOwnClassUnderItsPerkName) {
    for (const ClassRow& row : kClasses) {
        SCOPED_TRACE(EnumName(row.perk));
        HeroActiveSkill* skill = Skills().GetSkill(EnumName(row.perk));
        ASSERT_TRUE(skill);
        // For perks that share a class this is what tells their objects apart: if those of
        // RadiationKill and RadiationMove were swapped, both would still pass the class check.
        EXPECT_EQ(skill->perkName, row.perk);
        EXPECT_TRUE(row.isItsClass(*skill)) << "not a " << row.name;
    }
    // Also shows that looking up a name with no skill gives null and not some default object,
    // which the null checks above rely on.
    EXPECT_FALSE(Skills().GetSkill(EnumName(PerkType::Pointless))) << "the hero skill that is none has no object";
}

}  // namespace
