/*
 * Checks how the hero's skill controller turns perks into running skills, with CountingSkill
 * objects standing in for the template's own so that shots and stops can be counted. Perks go in
 * through ApplyPerk, which fills the active and passive lists and sets levels, and simulated time
 * then shows the cooldowns at work. The tests cover levelling, pausing, the limit of six,
 * evolution, passive stats, the cooldown formula, and freezing and death. Skills are added before
 * any perk is applied, because AddSkill resets the controller's data.
 */
#include "data/config/game_config_manager.h"
#include "enemies/units/enemy_controller.h"
#include "skill_fixture.h"

namespace {

class SkillRegistryTest : public SkillTest {};

TEST_F(SkillRegistryTest, TurnsOwnedPerksIntoRunningSkillsAndPausesThemAroundADeath) {
    Spawn();
    CountingSkill& ball = AddSkill(PerkType::MagicBall);
    EXPECT_FALSE(ball.GetNode().IsActiveSelf()) << "registration leaves every skill idle";

    // One cooldown per level: 2 s at level 1, 1.5 s at level 2 and 1 s at level 3.
    Hero().ApplyPerk(*Perk(PerkType::MagicBall, PerkCategory::ActiveSkill, {2, 1.5f, 1}));
    EXPECT_TRUE(ball.m_Active);
    EXPECT_EQ(ball.m_Level, 1);
    ASSERT_EQ(Skills().m_ListActiveSkill.size(), 1u);
    EXPECT_EQ(Skills().m_ListActiveSkill[0]->currentStacking, 1);

    // Shots fall at about 0, 2 and 4 s. Stopping at 4.9 s keeps clear of the next one at 6 s.
    RunSeconds(4.9f);
    EXPECT_EQ(ball.m_Shots, 3) << "at once, then every 2 s";

    // With the first, this makes four applications against three stat rows, so the last one must
    // change neither the level nor the stacking.
    for (int i = 0; i < 3; ++i) Hero().ApplyPerk(*Perk(PerkType::MagicBall, PerkCategory::ActiveSkill, {2, 1.5f, 1}));
    EXPECT_EQ(ball.m_Level, 3) << "the last row holds";
    EXPECT_FLOAT_EQ(ball.m_CurrentSkillStat.cooldown, 1);
    EXPECT_EQ(Skills().m_ListActiveSkill[0]->currentStacking, 3);

    const float left = ball.CurrentCooldown();
    Skills().DeactiveSkill();
    EXPECT_FALSE(ball.m_Active);
    EXPECT_FALSE(ball.GetNode().IsActiveSelf());
    // Longer than the longest cooldown of 2 s, so a clock that kept running through the pause
    // would have run out.
    RunSeconds(3);
    const int shots = ball.m_Shots;
    Skills().ReActivateSkill();
    EXPECT_EQ(ball.m_Level, 3);
    EXPECT_FLOAT_EQ(ball.CurrentCooldown(), left) << "a pause keeps the cooldown where it stopped";
    // Stops 0.1 s short of the remaining cooldown and then goes 0.1 s past it, so the shot is
    // pinned to that moment and a second one has no time to follow.
    RunSeconds(left - 0.1f);
    EXPECT_EQ(ball.m_Shots, shots);
    RunSeconds(0.2f);
    EXPECT_EQ(ball.m_Shots, shots + 1);
}

TEST_F(SkillRegistryTest, KeepsToTheSkillLimitAndIgnoresPerksWithoutASkill) {
    Spawn();
    const PerkType kinds[] = {PerkType::MagicBall, PerkType::Axe,   PerkType::Cross,
                              PerkType::Chakram,   PerkType::Torch, PerkType::Brick};
    for (const PerkType kind : kinds) AddSkill(kind);
    // The seventh skill is registered like the others, so its perk is refused for want of a slot
    // and not for want of a skill.
    CountingSkill& seventh = AddSkill(PerkType::Mjolnir);
    for (const PerkType kind : kinds) Hero().ApplyPerk(*Perk(kind, PerkCategory::ActiveSkill));
    Hero().ApplyPerk(*Perk(PerkType::Mjolnir, PerkCategory::ActiveSkill));
    EXPECT_FALSE(seventh.m_Active);
    EXPECT_EQ(Skills().m_ListActiveSkill.size(), 6u);

    Hero().ApplyPerk(*Perk(PerkType::FireDrake, PerkCategory::ActiveSkill));
    EXPECT_EQ(Skills().m_ListActiveSkill.size(), 6u) << "a perk whose skill the hero lacks is not owned";
}

// An evolution replaces its first prerequisite in the active list, at the same index, and removes
// the second if that is an active skill too. The replaced skills go idle.
TEST_F(SkillRegistryTest, AnEvolutionTakesItsFirstPrerequisitesPlaceAndWidensTheCameraOnce) {
    Spawn();
    GameDataManager& run = GameDataManager::getInstance();
    // The flag lives in the run's shared data and decides whether an evolution widens the camera,
    // so the test starts from a known state.
    run.m_EvolvedSkill = false;
    const Shared<PerkModel> crossbow = Perk(PerkType::Crossbow, PerkCategory::Weapon);
    const Shared<PerkModel> axe = Perk(PerkType::Axe, PerkCategory::ActiveSkill);
    const Shared<PerkModel> ball = Perk(PerkType::MagicBall, PerkCategory::ActiveSkill);
    const Shared<PerkModel> anvil = Perk(PerkType::IronAnvil, PerkCategory::PassiveSkill, {});
    run.m_ListAllPerks = {crossbow, axe, ball, anvil};
    CountingSkill& weapon = AddSkill(PerkType::Crossbow, true);
    CountingSkill& axeSkill = AddSkill(PerkType::Axe);
    CountingSkill& ballSkill = AddSkill(PerkType::MagicBall);
    CountingSkill& evolved = AddSkill(PerkType::BallOfDestruction);
    CountingSkill& repeater = AddSkill(PerkType::RepeaterCrossbow, true);
    // The order of application fixes the slots: crossbow 0, axe 1, ball 2.
    for (const Shared<PerkModel>& perk : {crossbow, axe, ball}) Hero().ApplyPerk(*perk);
    EXPECT_EQ(Skills().GetWeaponSkill(), &weapon);

    // The anvil was never applied to the hero, so ApplyPerk evolves the ball without asking for
    // the second prerequisite. With no active slot to free, the list stays at three.
    Hero().ApplyPerk(
        *Perk(PerkType::BallOfDestruction, PerkCategory::ActiveSkill, {1}, {PerkType::MagicBall, PerkType::IronAnvil}));
    EXPECT_EQ(ballSkill.m_Level, 0) << "the prerequisite is reset";
    EXPECT_FALSE(ballSkill.GetNode().IsActiveSelf());
    EXPECT_TRUE(evolved.m_Active);
    EXPECT_EQ(evolved.m_Level, 1);
    ASSERT_EQ(Skills().m_ListActiveSkill.size(), 3u);
    EXPECT_EQ(Skills().m_ListActiveSkill[2]->m_PerkName, PerkType::BallOfDestruction) << "in the ball's slot";
    EXPECT_TRUE(run.m_EvolvedSkill);
    const float widened = InGameManager::getInstance().CAMERA_WIDTH;

    // A marker value: if the second evolution set the width again, the 1 would be overwritten. The
    // width after the first evolution is saved above for the later check.
    InGameManager::getInstance().CAMERA_WIDTH = 1;
    // Both prerequisites hold slots here. The repeater takes the crossbow's slot 0 and the axe's
    // slot is removed, which brings three entries down to two.
    Hero().ApplyPerk(*Perk(PerkType::RepeaterCrossbow, PerkCategory::Weapon, {1}, {PerkType::Crossbow, PerkType::Axe}));
    EXPECT_FLOAT_EQ(InGameManager::getInstance().CAMERA_WIDTH, 1) << "only the first evolution widens the view";
    EXPECT_FLOAT_EQ(widened, GameConfigManager::getInstance().CF_CAM_WIDTH_NORMAL_WAVE_WITH_MAX);
    ASSERT_EQ(Skills().m_ListActiveSkill.size(), 2u) << "the second prerequisite frees its slot";
    EXPECT_EQ(Skills().m_ListActiveSkill[0]->m_PerkName, PerkType::RepeaterCrossbow);
    EXPECT_EQ(Skills().GetWeaponSkill(), &repeater);
    EXPECT_FALSE(axeSkill.m_Active);
    EXPECT_FALSE(weapon.m_Active);

    // Disarming resets the weapon skill and takes it off the list, leaving only the evolved ball.
    Skills().Disarm();
    EXPECT_EQ(Skills().GetWeaponSkill(), nullptr);
    EXPECT_EQ(repeater.m_Level, 0);
    ASSERT_EQ(Skills().m_ListActiveSkill.size(), 1u);
}

TEST_F(SkillRegistryTest, PassiveLevelsAddTheirIncrementsUpToTheLastLevel) {
    Spawn();
    const float speed = Live().m_MoveSpeed;
    auto boots = Perk(PerkType::AssassinBoots, PerkCategory::PassiveSkill, {});
    boots->m_PassivePerkStats = MakeShared<PerkStatSupportModel>();
    boots->m_PassivePerkStats->totalLevel = 3;
    // Each application adds the entry of the level it reaches: 0.1 + 0.2 + 0.3 = 0.6 for the
    // cooldown. For speed only the 0.5 of level 1 counts, as a share of the hero record's speed
    // and not of the live one.
    boots->m_PassivePerkStats->m_Stats = {{PerkStatSupport::cooldown_reduction, {0.1f, 0.2f, 0.3f}},
                                          {PerkStatSupport::bonus_speed, {0.5f, -1, 0}}};
    for (int i = 0; i < 4; ++i) Hero().ApplyPerk(*boots);
    EXPECT_NEAR(Live().m_Stat_CooldownReductionPerk, 0.6f, 1e-5f) << "levels 1 to 3, and nothing the fourth time";
    EXPECT_FLOAT_EQ(Live().m_MoveSpeed, speed + 0.5f * Hero().m_HeroData->m_MoveSpeed) << "negative speed is ignored";
    EXPECT_EQ(Skills().m_ListPassiveSkill.front()->currentStacking, 3);
}

TEST_F(SkillRegistryTest, TheCooldownRulesCutWeaponsTwiceAndHoldEachCutAtTheCap) {
    Spawn();
    CountingSkill& skill = AddSkill(PerkType::MagicBall);
    // No perk is applied in this test, so the hero and the base cooldown are set by hand.
    skill.m_Hero = m_Hero;
    skill.m_CurrentSkillStat.cooldown = 4;
    struct Case {
        float attackSpeed, weaponCut, perkCut, weapon, other;
    };
    // Attack speed and the weapon cut are summed into one cut, and the perk cut is a second factor
    // that other skills use alone. Each is held between 0 and 0.75. Second row: 4 × (1 - 0.5) × (1
    // - 0.5) = 1 for a weapon, 4 × 0.5 = 2 otherwise. Third row: sums of 1 and 2 are both held at
    // 0.75, giving 4 × 0.25 × 0.25 = 0.25 and 4 × 0.25 = 1. Negative cuts count as 0, so they
    // never lengthen a cooldown.
    for (const Case& each :
         {Case{0, 0, 0, 4, 4}, Case{0.25f, 0.25f, 0.5f, 1, 2}, Case{0.5f, 0.5f, 2, 0.25f, 1}, Case{-1, 0, -1, 4, 4}}) {
        Live().m_Stat_CooldownReduction = each.attackSpeed;
        Hero().m_HeroData->m_WeaponCDReduction = each.weaponCut;
        Live().m_Stat_CooldownReductionPerk = each.perkCut;
        EXPECT_FLOAT_EQ(skill.WeaponCooldown(), each.weapon) << each.attackSpeed << " " << each.perkCut;
        EXPECT_FLOAT_EQ(skill.SkillCooldown(), each.other) << each.perkCut;
    }
}

TEST_F(SkillRegistryTest, AFrozenHerosSkillsHoldTheirCooldownAndADeadOnesStop) {
    Spawn();
    CountingSkill& ball = AddSkill(PerkType::MagicBall);
    Hero().ApplyPerk(*Perk(PerkType::MagicBall, PerkCategory::ActiveSkill, {2}));
    // Lets the first shot go, so that there is a running cooldown to freeze.
    RunFrames(1);
    const float left = ball.CurrentCooldown();
    Hero().m_OnFreezing = true;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ball.CurrentCooldown(), left);
    Hero().m_OnFreezing = false;

    const int stops = ball.m_Stops;
    // Far more than the hero's 1000 HP, so the blow kills.
    Hero().DoHitted(5000, false);
    RunFrames(2);
    EXPECT_FALSE(ball.m_Active) << "death pauses every skill in use";
    EXPECT_GT(ball.m_Stops, stops);
}

TEST_F(SkillRegistryTest, EachPassiveKindRaisesItsStatAndOnlySpeedAndHealthRefuseALoss) {
    Spawn();
    struct Case {
        PerkStatSupport kind;
        float value;
        float HeroModel::* stat;
        float expected;  // the live stat after the change, from 0
    };
    const Case cases[] = {
        {PerkStatSupport::bonus_exp, -0.2f, &HeroModel::m_Stat_BonusEXP, -0.2f},
        {PerkStatSupport::bonus_range, 0.5f, &HeroModel::m_Stat_BonusBulletRange, 0.5f},
        {PerkStatSupport::bonus_duration, 0.3f, &HeroModel::m_Stat_ExtendedDuration, 0.3f},
        {PerkStatSupport::cooldown_reduction, -0.1f, &HeroModel::m_Stat_CooldownReductionPerk, -0.1f},
        {PerkStatSupport::bonus_gold, 0.25f, &HeroModel::m_Stat_BonusGold, 0.25f},
        {PerkStatSupport::damage_reduction, 0.1f, &HeroModel::m_Stat_ReduceDmgAllPerk, 0.1f},
        {PerkStatSupport::bullet_speed, 0.2f, &HeroModel::m_Stat_BonusBulletSpeed, 0.2f},
        {PerkStatSupport::atk_speed, 0.15f, &HeroModel::m_Stat_CooldownReduction, 0.15f},
        {PerkStatSupport::bonus_dmg, 0.4f, &HeroModel::m_BonusDmg, 0.4f},
    };
    for (const Case& each : cases) {
        // Starting from 0 makes the expected value the increment itself, and the two negative rows
        // show that these stats accept a loss.
        Live().*each.stat = 0;
        Skills().ApplyPerkHeroStats(each.kind, each.value);
        EXPECT_NEAR(Live().*each.stat, each.expected, 1e-5f) << EnumName(each.kind);
    }

    const float maxHP = Hero().m_HeroData->m_HP;
    // Half health makes the kept share visible: if the record and the original HP are both 1000, a
    // bonus of 0.5 gives a maximum of 1500 and live health goes from 500 to 750.
    Live().m_HP = maxHP / 2;
    Skills().ApplyPerkHeroStats(PerkStatSupport::hp_max, -0.5f);
    EXPECT_FLOAT_EQ(Hero().m_HeroData->m_HP, maxHP);
    EXPECT_FLOAT_EQ(Live().m_HP, maxHP / 2);
    Skills().ApplyPerkHeroStats(PerkStatSupport::hp_max, 0.5f);
    // The bonus is a share of m_OriginalHP, not of the current maximum, so repeated bonuses do not
    // compound.
    EXPECT_FLOAT_EQ(Hero().m_HeroData->m_HP, maxHP + 0.5f * Hero().m_OriginalHP);
    EXPECT_FLOAT_EQ(Live().m_HP, Hero().m_HeroData->m_HP / 2) << "the share of health is kept";

    const float attack = Hero().m_DmgWithBuff;
    Skills().ApplyPerkHeroStats(PerkStatSupport::bonus_atk, 0.5f);
    EXPECT_GT(Hero().m_DmgWithBuff, attack) << "attack is worked out again";
    const float speed = Live().m_MoveSpeed;
    Skills().ApplyPerkHeroStats(PerkStatSupport::bonus_speed, -1);
    EXPECT_FLOAT_EQ(Live().m_MoveSpeed, speed);
}

}  // namespace
