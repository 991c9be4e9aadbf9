#include "../projectiles/bullet_fixture.h"
#include "enemies/units/e_melee.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "enemies/units/zombie_dam_box.h"

namespace {

// The slasher that strikes without waiting for its figure: a skeleton's look driven as a whole.
const DBEnemyLook kFrameSlasher{
    .name_code = "act3_skeleton2", .enemy_class = "E_Melee", .rig = "Enemies/act3_skeleton2"};

// A slasher strikes at every cooldown whatever the distance; the stroke hurts the hero only within its reach, and its
// box is shown only while the stroke's effect plays.
TEST_F(BulletTest, ASlashHurtsWithinItsReachWhileItsEffectPlays) {
    for (const auto& [distance, hurts] : std::vector<std::pair<float, bool>>{{0.9f, true}, {3, false}}) {
        SCOPED_TRACE(distance);
        auto& slasher = static_cast<E_Melee&>(Spawn(Kind("FrameSlasher", kFrameSlasher), {-distance, -0.45f},
                                                    {.hp = 100, .dmgMelee = 6, .moveSpeed = 0}));
        slasher.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Stable;
        slasher.m_ZombieDamBox->GetNode().SetActive(false);
        slasher.m_ZombieData->m_CoolDownATK = 0.6f;
        Node& box = slasher.m_MeleeDmgBox->GetNode();
        const float before = HeroHP();
        ASSERT_TRUE(RunUntil([&] { return box.IsActive(); }, 1));
        EXPECT_EQ(slasher.m_CurrentState, ZombieState::Attack);
        EXPECT_NEAR(slasher.m_AttackContainer->Rotation(), AngleOf(slasher.enemyDirection), 0.01f);
        ASSERT_TRUE(RunUntil([&] { return !box.IsActive(); }, 0.5f));
        EXPECT_EQ(HeroHP() < before, hurts);
        const float after = HeroHP();
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(HeroHP(), after);
        slasher.ForceDie();
        RunSeconds(0.1f);
    }
}

// No cooldown, no stroke.
TEST_F(BulletTest, ASlasherWithoutACooldownNeverStrikes) {
    auto& slasher =
        static_cast<E_Melee&>(Spawn(Kind("FrameSlasher", kFrameSlasher), {-0.9f, 0}, {.hp = 100, .dmgMelee = 6}));
    slasher.m_ZombieData->m_CoolDownATK = 0;
    RunSeconds(1.5f);
    EXPECT_NE(slasher.m_CurrentState, ZombieState::Attack);
    EXPECT_FALSE(slasher.m_MeleeDmgBox->GetNode().IsActive());
}

}  // namespace
