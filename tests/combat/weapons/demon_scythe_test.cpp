/*
 * Checks that kills with the scythe leave scarecrows up to a set limit, that these fight on their
 * own, and that stopping the run clears them. Two weak enemies die within the hero's reach while a
 * tough one stands outside it, so health lost by the tough one has to come from a scarecrow.
 */
#include "combat/weapons/demon_scythe_skill.h"

#include "combat/weapons/scarecrow.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "enemies/units/enemy_controller.h"
#include "weapon_fixture.h"

namespace {

class DemonScytheTest : public WeaponTest {
protected:
    DemonScytheTest() {
        auto scythe = MakeShared<WeaponModel>();
        scythe->m_NameCode = "DemonScythe";
        scythe->m_Pose = WeaponPoseType::melee_2;
        Hero().m_CurrentWeapon = scythe;
    }
};

TEST_F(DemonScytheTest, KillsLeaveScarecrowsUpToTheMostWhoSlashTheirNeighboursAndTheStopEndsThem) {
    EnemyController& first = Enemy({0.9f, 0}, 10);
    EnemyController& second = Enemy({0.9f, 0.3f}, 10);
    EnemyController& tough = Enemy({2.1f, 0}, 1e6f);  // beyond the hero's reach, within the scarecrow's
    RunFrames(2);
    Shared<PerkModel> perk = Shipped(PerkType::DemonScythe)->Clone();
    // A rate of 1 makes a scarecrow certain on a kill, so the two deaths test the limit and not
    // luck.
    perk->m_Data = {{"scarecrowRate", 1}, {"maxScarecrow", 1}};  // their slashes' own rate reads as 0
    Skills().ApplyActivePerkSkill(perk);
    auto& scythe = Weapon<DemonScytheSkill>(PerkType::DemonScythe);
    EXPECT_EQ(scythe.m_DmgRateScarecrow, 0);
    RunSeconds(4);
    EXPECT_FALSE(first.IS_ALIVE);
    EXPECT_FALSE(second.IS_ALIVE);
    EXPECT_EQ(Out(DemonScytheSkill::kScarecrowPath), 1) << "two kills, but one scarecrow at most";
    EXPECT_EQ(scythe.currentScarecrow, 1);
    EXPECT_LT(tough.m_HP, 1e6f) << "the scarecrow slashes the enemy near it";

    m_Run->StopHeroSkill();
    // The scarecrows get half a second to go before both the pool and the skill's own count must
    // read 0.
    RunSeconds(0.5f);
    EXPECT_EQ(Out(DemonScytheSkill::kScarecrowPath), 0);
    EXPECT_EQ(scythe.currentScarecrow, 0);
}

}  // namespace
