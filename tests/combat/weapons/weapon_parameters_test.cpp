// The weapons whose parameters read as 0 once their perk has any: a perk with only one of them keeps that one and
// zeroes the rest, and a perk with none keeps the weapon's own values. Their shipped rows give every key.

#include <functional>

#include "combat/weapons/candy_frenzy_skill.h"
#include "combat/weapons/demon_scythe_skill.h"
#include "combat/weapons/dragon_buster_skill.h"
#include "combat/weapons/firecracker_skill.h"
#include "weapon_fixture.h"

namespace {

// The keys leave out the one named by only, so all that read returns must be 0 when that one is
// given alone. The keys, the values read and own must agree in length and order, since the test
// compares whole vectors: a new key needs an entry in all three.
struct Parameters {
    PerkType perk;
    const char* only;  // the one key given
    std::vector<const char*> keys;
    std::function<std::vector<float>(HeroActiveSkill&)> read;  // in the order of the keys
    std::vector<float> own;                                    // with no parameters at all
};

// GoogleTest finds this by argument-dependent lookup and names the perk in its output, where it
// would otherwise print the struct's bytes.
void PrintTo(const Parameters& row, std::ostream* out) {
    *out << EnumName(row.perk);
}

const Parameters kRows[] = {
    {PerkType::SugarRush,
     "gingerman_max_count",
     {"gingerman_CD", "gingerman_dmg", "gingerman_roll_speed", "gingerman_speed_multiplier"},
     [](HeroActiveSkill& skill) {
         // The cast to a reference throws std::bad_cast if the perk's skill is of another class,
         // so a mismatched row fails its test.
         auto& rush = dynamic_cast<SugarRushSkill&>(skill);
         return std::vector{rush.m_GingermanCD, rush.m_GingermanDmgMultiplier, rush.m_GingermanRollSpeed,
                            rush.m_GingermanMoveSpeedMultiplier};
     },
     {2, 1, 9, 1}},
    {PerkType::EndlessExplosion,
     "bullet_radius",
     {"smaller_bullet_num", "smaller_bullet_scale", "smaller_bullet_dmg"},
     [](HeroActiveSkill& skill) {
         auto& endless = dynamic_cast<EndlessExplosionSkill&>(skill);
         // The count becomes a float to fit the vector; 3 is exact as one, so comparing with ==
         // holds.
         return std::vector{static_cast<float>(endless.smallerBulletNum), endless.smallerBulletScale,
                            endless.smallerBulletDmgScale};
     },
     {3, 0.5f, 0.5f}},
    {PerkType::DemonScythe,
     "circularSlash",
     {"scarecrowRate", "scarecrowDmgRate"},
     [](HeroActiveSkill& skill) {
         auto& scythe = dynamic_cast<DemonScytheSkill&>(skill);
         return std::vector{scythe.m_RateSummonScarecrow, scythe.m_DmgRateScarecrow};
     },
     {0, 0.1f}},
    {PerkType::BreathOfDragon,
     "burn_time",
     {"side_flame_dmg_multiplier", "side_flame_angle", "burn_dmg", "small_flame_cd", "small_flame_duration",
      "small_flame_dmg"},
     [](HeroActiveSkill& skill) {
         auto& breath = dynamic_cast<BreathOfDragonSkill&>(skill);
         return std::vector{breath.sideFlameDmgMultiplier, breath.sideAngle,          breath.burn_value,
                            breath.smallFlameCD,           breath.smallFlameDuration, breath.smallFlameDmg};
     },
     {0.5f, 50, 1, 2, 2, 1}},
};

class WeaponParametersTest : public WeaponTest, public ::testing::WithParamInterface<Parameters> {
protected:
    HeroActiveSkill& SetUpWith(OrderedMap<std::string, float> data) {
        Shared<PerkModel> perk = Shipped(GetParam().perk)->Clone();
        // Replaced on a clone, so the shipped perk keeps its own keys.
        perk->m_Data = std::move(data);
        HeroActiveSkill* skill = Skills().GetSkill(EnumName(GetParam().perk));
        EXPECT_TRUE(skill);
        skill->SetSkill(perk);
        return *skill;
    }
};

TEST_P(WeaponParametersTest, OneGivenParameterZeroesTheOthersAndNoneKeepsTheWeaponsOwn) {
    const Parameters& row = GetParam();
    const Shared<PerkModel> shipped = Shipped(row.perk);
    for (const char* key : row.keys) EXPECT_TRUE(shipped->m_Data.Find(key)) << "the shipped row gives " << key;

    // This pass must come first: it expects the values the weapon starts with, which the second
    // pass overwrites with zeroes.
    EXPECT_EQ(row.read(SetUpWith({})), row.own);
    Skills().GetSkill(EnumName(row.perk))->DeactivateSkill();
    // For SugarRush only gingerman_max_count is given, so the 2, 1, 9 and 1 read before must now
    // all read 0.
    EXPECT_EQ(row.read(SetUpWith({{row.only, 1}})), std::vector<float>(row.keys.size(), 0));
}

INSTANTIATE_TEST_SUITE_P(EachWeapon, WeaponParametersTest, ::testing::ValuesIn(kRows));

}  // namespace
