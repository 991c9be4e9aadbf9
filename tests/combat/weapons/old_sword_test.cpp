/*
 * Checks the old sword's attack by placing enemies in front, behind and out of the blade's reach
 * and comparing what each loses with the perk's rows. An attack is a run of swings that alternate
 * front and back, and the gear may add a wave to them that flies farther than the blade. The sword
 * is put in the hero's hand before the perk is set, since the skill takes its timing from the
 * swing animation of the pose.
 */
#include "combat/weapons/old_sword_skill.h"

#include "data/catalogue/weapons/weapon_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "weapon_fixture.h"

namespace {

class OldSwordTest : public WeaponTest {
protected:
    // A sword is held in the pose whose swing lands on the event of its name.
    OldSwordTest() {
        auto sword = MakeShared<WeaponModel>();
        sword->m_NameCode = "OldSword";
        sword->m_Pose = WeaponPoseType::melee_1;
        Hero().m_CurrentWeapon = sword;
    }

    OldSwordSkill& Sword() { return Weapon<OldSwordSkill>(PerkType::OldSword); }
};

TEST_F(OldSwordTest, EachSwingHurtsEveryEnemyInItsArcOnceFrontThenBack) {
    struct Case {
        int level;
        bool wave;
        float front, behind, far;  // damage taken in one attack, in ratios of the attack; a wave hurts too
    };
    const auto rows = Shipped(PerkType::OldSword)->m_ActivePerkStats;
    // Level 1 swings once, to the front. Level 2 adds one to the back. Level 4 goes front, back,
    // front, so the front pays twice and the back once. With waves at level 1 the front takes
    // slash and wave, 2 ratios, and the far enemy the wave alone.
    const Case cases[] = {
        {1, false, rows[0].dmgRatio, 0, 0},
        {2, false, rows[1].dmgRatio, rows[1].dmgRatio, 0},
        {4, false, 2 * rows[3].dmgRatio, rows[3].dmgRatio, 0},
        {1, true, 2 * rows[0].dmgRatio, 0, rows[0].dmgRatio},
    };
    OldSwordSkill& sword = Sword();
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << each.level << (each.wave ? " with waves" : ""));
        m_Hero->m_HeroData->m_SwordWave = each.wave;
        EnemyController& front = Enemy({1.0f, 0}, 100000);
        EnemyController& above = Enemy({0.9f, 0.5f}, 100000);
        EnemyController& behind = Enemy({-0.7f, 0}, 100000);
        EnemyController& far = Enemy({2.6f, 0}, 100000);
        RunFrames(2);
        sword.SetSkill(AtLevel(PerkType::OldSword, each.level));
        EXPECT_TRUE(Hero().m_ManualAim);
        // One second holds the whole attack but must not reach the next, whose swings would add to
        // the damage.
        RunSeconds(1.0f);
        EXPECT_FALSE(sword.m_IsUsingSkill) << "the attack is over";
        EXPECT_FLOAT_EQ(sword.cooldownValue, rows[each.level - 1].cooldown) << "and the cooldown runs";
        for (EnemyController* enemy : {&front, &above}) EXPECT_NEAR(enemy->m_HP, 100000 - each.front * 100, 0.01f);
        EXPECT_NEAR(behind.m_HP, 100000 - each.behind * 100, 0.01f);
        EXPECT_NEAR(far.m_HP, 100000 - each.far * 100, 0.01f);
        sword.DeactivateSkill();
        RunSeconds(1);
        EXPECT_EQ(Out(OldSwordSkill::kSlashPath), 0);
        EXPECT_EQ(Out(OldSwordSkill::kWavePath), 0);
        for (EnemyController* enemy : {&front, &above, &behind, &far}) Pool::Despawn(enemy->GetNode());
    }
}

TEST_F(OldSwordTest, SwingsQuickenWithTheirNumberAndAStoppedRunSendsEverySlashBack) {
    m_Hero->m_HeroData->m_SwordPlus = true;
    m_Hero->m_HeroData->m_SwordWave = true;
    Enemy({1.0f, 0}, 100000);
    RunFrames(2);
    Skills().ApplyActivePerkSkill(Shipped(PerkType::OldSword));
    OldSwordSkill& sword = Sword();
    EXPECT_EQ(sword.m_CurrentSkillStat.projectileCount, 2) << "the extra slash of the gear";
    // The multiplier is the animation's length in seconds plus 1, so a swing of 0.5 s would give
    // 1.5.
    EXPECT_FLOAT_EQ(sword.m_AttackSpeedMultiplier, sword.animationTime + 1);
    EXPECT_FLOAT_EQ(sword.animationTime, Hero().m_SkeletonAnim->DurationOf("attack_melee_1"));
    RunSeconds(0.3f);
    // Something has to be out at this moment, or the zero counts after the stop would show
    // nothing.
    EXPECT_GT(Out(OldSwordSkill::kSlashPath) + Out(OldSwordSkill::kWavePath), 0);
    m_Run->StopHeroSkill();
    EXPECT_EQ(Out(OldSwordSkill::kSlashPath), 0);
    EXPECT_EQ(Out(OldSwordSkill::kWavePath), 0);
}

}  // namespace
