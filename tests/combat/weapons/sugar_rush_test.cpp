/*
 * Runs a sugar rush skill against one hardy enemy with numbers set by the test, then stops the
 * hero's skills and expects both the gingermen out and the skill's own count of them to fall to 0.
 */
#include "combat/weapons/candy_frenzy_skill.h"
#include "combat/weapons/gingerman.h"
#include "enemies/units/enemy_controller.h"
#include "weapon_fixture.h"

namespace {

class SugarRushTest : public WeaponTest {};

TEST_F(SugarRushTest, GingermenRollOutWithTheReloadUpToTheirMostAndBiteTheirEnemy) {
    EnemyController& enemy = Enemy({2.5f, 0}, 1e6f);
    RunFrames(2);
    Shared<PerkModel> perk = Shipped(PerkType::SugarRush)->Clone();
    perk->m_Data = {{"gingerman_CD", 0.5f}, {"gingerman_max_count", 2}};  // the rest read as 0
    Skills().ApplyActivePerkSkill(perk);
    auto& skill = Weapon<SugarRushSkill>(PerkType::SugarRush);
    EXPECT_EQ(skill.m_GingermanDmgMultiplier, 0) << "a missing key reads as 0 once there are any";
    skill.m_GingermanDmgMultiplier = 1;
    skill.m_GingermanRollSpeed = 9;
    skill.m_GingermanMoveSpeedMultiplier = 1;
    const float before = enemy.m_HP;
    // Four seconds at a reload of 0.5 leave time for about eight, so ending with 2 shows
    // gingerman_max_count at work.
    RunSeconds(4);
    EXPECT_EQ(skill.currentGingerman, 2);
    EXPECT_EQ(Out(SugarRushSkill::kGingermanPath), 2) << "never more than the most";
    EXPECT_LT(enemy.m_HP, before);

    m_Run->StopHeroSkill();
    RunSeconds(0.5f);
    EXPECT_EQ(Out(SugarRushSkill::kGingermanPath), 0);
    EXPECT_EQ(skill.currentGingerman, 0) << "each one ended says so";
}

}  // namespace
