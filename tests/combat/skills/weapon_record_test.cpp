/*
 * Checks three rules of the weapon record that need no running game: the pose chosen from a
 * weapon's name, the values a clone carries, and the test for the default weapon.
 */
#include "data/catalogue/weapons/weapon_model.h"

#include <gtest/gtest.h>

namespace {

// The name as a whole decides, not a word in it: MagicStaff gets gun2 while FrostStaff gets gun1.
TEST(WeaponRecord, EachKindIsHeldInItsPoseAndAnUnknownOneLikeAGun) {
    for (const auto& [name, pose] : {std::pair{"Crossbow", WeaponPoseType::gun1},
                                     {"MagicStaff", WeaponPoseType::gun2},
                                     {"OldSword", WeaponPoseType::melee_1},
                                     {"SwordOfLight", WeaponPoseType::melee_1},
                                     {"IronMace", WeaponPoseType::melee_2},
                                     {"PumpkinBomb", WeaponPoseType::melee_2},
                                     {"DemonScythe", WeaponPoseType::melee_2},
                                     {"ShadowBlade", WeaponPoseType::melee_3},
                                     {"FrostStaff", WeaponPoseType::gun1},
                                     {"Slingshot", WeaponPoseType::gun1}}) {
        EXPECT_EQ(WeaponModel::LoadWeaponTypePose(name), pose) << name;
    }
}

TEST(WeaponRecord, ACopyKeepsItsSubRarityInRangeAndTheDefaultIsKnownInAnyCase) {
    WeaponModel weapon;
    weapon.m_Dmg = 42;
    // Clone holds the sub-rarity between 0 and 20, so 25 becomes 20 and -3 becomes 0. It also
    // fills m_TotalDamage, which the test never sets, from m_Dmg.
    for (const auto& [given, kept] : {std::pair{25, 20}, {-3, 0}, {7, 7}}) {
        weapon.m_SubRarity = given;
        const Shared<WeaponModel> copy = weapon.Clone();
        EXPECT_EQ(copy->m_SubRarity, kept) << given;
        EXPECT_FLOAT_EQ(copy->m_TotalDamage, 42);
    }
    for (const auto& [name, isDefault] : {std::pair{"Default", true}, {"default", true}, {"defaults", false}}) {
        weapon.m_Name = name;
        EXPECT_EQ(weapon.isDefault(), isDefault) << name;
    }
}

}  // namespace
