// The rules of each card skill that the ring of enemies does not show: where its shots go, when they may strike
// again, and what the hero's gear changes.

#include "combat/active/axe.h"
#include "combat/active/axe_skill.h"
#include "combat/active/boomerang.h"
#include "combat/active/boomerang_skill.h"
#include "combat/active/brick.h"
#include "combat/active/brick_skill.h"
#include "combat/active/chakram.h"
#include "combat/active/chakram_skill.h"
#include "combat/active/mystical_arrow.h"
#include "combat/active/mystical_arrow_skill.h"
#include "combat/weapons/weapon_fixture.h"
#include "data/season_event/season_event_config_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"

namespace {

// The hero's skill attack is set to 100, so a strike takes its damage ratio times 100 from an
// enemy, and a ratio of 1 costs 100 HP.
class CardSkillRulesTest : public WeaponTest {
protected:
    CardSkillRulesTest() { Hero().m_DmgSkillWithBuff = 100; }

    // The shipped perk, its first row changed.
    static Shared<PerkModel> WithFirstRow(PerkType type, const std::function<void(ActivePerkStat&)>& change) {
        // The edit goes to a clone, not to the object Shipped returned. Row 0 is the one a skill
        // runs on after its first application, so a changed count or speed shows at once.
        Shared<PerkModel> perk = Shipped(type)->Clone();
        change(perk->m_ActivePerkStats[0]);
        return perk;
    }

    // Brings the headings into one turn and sorts them, so the order in which FindAllOfType lists
    // the shots does not matter: -90 becomes 270 and sorts last.
    template <class T>
    static std::vector<float> Headings(std::vector<Ref<T>> shots) {
        std::vector<float> angles;
        for (const Ref<T>& shot : shots) angles.push_back(Repeat(AngleOf(shot->m_MoveDirection), 360));
        std::ranges::sort(angles);
        return angles;
    }

    // Compares place by place, so both lists must be sorted and within the same 0 to 360 range. A
    // failed size check leaves only this helper, before an index could run past the shorter list;
    // the calling test goes on.
    static void ExpectAngles(const std::vector<float>& angles, const std::vector<float>& expected) {
        ASSERT_EQ(angles.size(), expected.size());
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 0.01f) << i;
    }
};

TEST_F(CardSkillRulesTest, AxesStandEvenlyRoundTheirHolderTurnClockwiseAndALevelUpRebuildsTheRingAtOnce) {
    Skills().ApplyActivePerkSkill(WithFirstRow(PerkType::Axe, [](ActivePerkStat& row) { row.projectileCount = 4; }));
    AxeSkill& axe = Weapon<AxeSkill>(PerkType::Axe);
    // Copied by value, since the level-up further down replaces m_CurrentSkillStat while the first
    // ring's duration is still needed.
    const ActivePerkStat first = axe.m_CurrentSkillStat;
    ASSERT_EQ(axe.m_ActiveAxe.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = axe.m_ActiveAxe[i]->GetNode().LocalPosition();
        // Axe i stands at 90 * i degrees, so axe 1 is at 90, at a distance of size times m_Radius
        // from the container's centre.
        EXPECT_NEAR(Distance(at, FromAngle(90.0f * i) * first.size * axe.m_Radius), 0, 1e-4f) << i;
    }
    RunSeconds(0.25f);
    // Speed counts full turns a second and clockwise is negative: at a speed of 1, a quarter
    // second gives -90 degrees. The tolerance is 0.02 s worth of turning.
    EXPECT_NEAR(axe.m_AxeContainer->LocalRotation(), -360 * first.speed * 0.25f, 360 * first.speed * 0.02f);

    // The second level's three axes, at 0, 120 and 240 degrees, before the first ring's time is up.
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Axe));
    ASSERT_EQ(axe.m_Level, 2);
    ASSERT_EQ(axe.m_ActiveAxe.size(), 3u);
    // No frame has run since the second application, so the new ring must already be in place when
    // the call returns.
    EXPECT_NEAR(Distance(axe.m_ActiveAxe[1]->GetNode().LocalPosition(),
                         FromAngle(120) * axe.m_CurrentSkillStat.size * axe.m_Radius),
                0, 1e-4f);
    EXPECT_EQ(Out(AxeSkill::kAxePath), 3) << "the old ring went back at once";

    // With the 0.25 s already run, this stops 0.25 s short of the first ring's duration, and the
    // next 0.35 s end 0.1 s past it. Had the level-up restarted a clock of the same length, 0.15 s
    // would still remain there.
    RunSeconds(first.duration - 0.5f);
    EXPECT_TRUE(axe.m_IsUsingSkill) << "the rebuilt ring keeps the first one's time";
    RunSeconds(0.35f);
    EXPECT_FALSE(axe.m_IsUsingSkill);
    EXPECT_TRUE(axe.m_ActiveAxe.empty());
    EXPECT_NEAR(axe.currentCooldown, axe.m_CurrentSkillStat.cooldown, 0.1f);
}

TEST_F(CardSkillRulesTest, APausedAxeLetsItsRingShrinkAwayAndPutsOutAFreshOneWhenItComesBack) {
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Axe));
    AxeSkill& axe = Weapon<AxeSkill>(PerkType::Axe);
    const int count = axe.m_CurrentSkillStat.projectileCount;
    RunSeconds(axe.m_CurrentSkillStat.duration + 0.1f);
    EXPECT_FALSE(axe.m_IsUsingSkill) << "reloading";
    // Long enough for the ring to finish shrinking: its axes count as out until then, although the
    // skill has stopped using them.
    RunSeconds(1.1f);
    EXPECT_EQ(Out(AxeSkill::kAxePath), 0);
    Skills().ReActivateSkill();
    EXPECT_EQ(Out(AxeSkill::kAxePath), count) << "a fresh ring, whatever the reload had left";
    // Deactivating does not return the axes at once, so the count holds here and drops to 0 only
    // after the wait below.
    Skills().DeactiveSkill();
    EXPECT_EQ(Out(AxeSkill::kAxePath), count) << "shrinking";
    RunSeconds(1.1f);
    EXPECT_EQ(Out(AxeSkill::kAxePath), 0);
    Skills().ReActivateSkill();
    EXPECT_TRUE(axe.m_IsUsingSkill);
    EXPECT_EQ(Out(AxeSkill::kAxePath), count);
}

TEST_F(CardSkillRulesTest, TheRedChoppersRingTakesTheRangePerkAtOnceAndThePlainAxesWaitForTheirNext) {
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Axe));
    AxeSkill& axe = Weapon<AxeSkill>(PerkType::Axe);
    const Vec2 before = axe.m_ActiveAxe[0]->GetNode().LocalPosition();
    Skills().ApplyPerkHeroStats(PerkStatSupport::bonus_range, 0.5f);
    // Compared exactly, because no frame has run and a plain ring must not have moved at all.
    EXPECT_EQ(axe.m_ActiveAxe[0]->GetNode().LocalPosition(), before);

    Skills().ApplyActivePerkSkill(Shipped(PerkType::RedChopper));
    AxeSkill& chopper = Weapon<AxeSkill>(PerkType::RedChopper);
    ASSERT_TRUE(chopper.m_Active);
    const float radius = chopper.m_CurrentSkillStat.size * chopper.m_Radius;
    // The bonus of 0.5 taken before the chopper existed already counts: 1 + 0.5 = 1.5 times the
    // radius.
    EXPECT_NEAR(Length(chopper.m_ActiveAxe[0]->GetNode().LocalPosition()), radius * 1.5f, 1e-4f);
    Skills().ApplyPerkHeroStats(PerkStatSupport::bonus_range, 0.5f);
    // Bonuses add up rather than multiply: 1 + 0.5 + 0.5 = 2, where compounding would give 2.25.
    EXPECT_NEAR(Length(chopper.m_ActiveAxe[0]->GetNode().LocalPosition()), radius * 2, 1e-4f);
    EXPECT_EQ(Out(RedChopperSkill::kAxePath), chopper.m_CurrentSkillStat.projectileCount);
}

TEST_F(CardSkillRulesTest, ArrowsLeaveInAnEvenRingWhoseFirstArmPointsAtTheNearestEnemyAndLiveRangeOverSpeed) {
    EnemyController& nearest = Enemy({4, 3}, 1e6f);
    RunFrames(2);
    // Aim runs to the hit box, not to the enemy's node. It is read just before the skill is
    // applied, with no frame between, so neither end can move before the arrows leave.
    const Vec2 aim = nearest.m_HitBox->Position() - Hero().Position();
    Skills().ApplyActivePerkSkill(WithFirstRow(PerkType::MysticalArrow, [](ActivePerkStat& row) {
        row.projectileCount = 4;
        row.range = 10;
        row.speed = 5;
    }));
    const std::vector<Ref<MysticalArrow>> arrows = FindAllOfType<MysticalArrow>();
    const float first = AngleOf(aim);
    // Expected headings are wrapped and sorted as Headings does it. An aim of 37 degrees would
    // give 37, 127, 217 and 307.
    ExpectAngles(Headings(arrows), [&] {
        std::vector<float> angles;
        for (int i = 0; i < 4; ++i) angles.push_back(Repeat(first + 90.0f * i, 360));
        std::ranges::sort(angles);
        return angles;
    }());
    // Range over speed: 10 / 5 = 2 s, so the 2.1 s run below outlasts the arrows.
    EXPECT_FLOAT_EQ(arrows[0]->m_LifeTime, 2);
    RunSeconds(2.1f);
    EXPECT_EQ(Out(MysticalArrowSkill::kArrowPath), 0);

    // A range of 0 ends the arrows at once, a negative one stands for 50 units.
    MysticalArrowSkill& skill = Weapon<MysticalArrowSkill>(PerkType::MysticalArrow);
    // Editing the live row and calling UseSkill fires a volley without waiting for the cooldown.
    // The speed stays at 5.
    skill.m_CurrentSkillStat.range = 0;
    skill.UseSkill();
    RunFrames(1);
    EXPECT_EQ(Out(MysticalArrowSkill::kArrowPath), 0);
    skill.m_CurrentSkillStat.range = -1;
    skill.UseSkill();
    // 50 units at a speed of 5 last 10 s. The earlier volleys are gone, so the front arrow belongs
    // to this one.
    EXPECT_FLOAT_EQ(FindAllOfType<MysticalArrow>().front()->m_LifeTime, 10);
}

TEST_F(CardSkillRulesTest, AShadowEdgeBladeTurnsUpOnItsFirstStrikeAndTwoCopiesLeaveAt210And330UnableToStrike) {
    EnemyController& enemy = Enemy({2.5f, 0}, 1e6f);
    RunFrames(2);
    Skills().ApplyActivePerkSkill(
        WithFirstRow(PerkType::ShadowEdge, [](ActivePerkStat& row) { row.projectileCount = 1; }));
    const float hit = Weapon<ShadowEdgeSkill>(PerkType::ShadowEdge).m_CurrentSkillStat.dmgRatio * 100;
    // Steps frame by frame and stops at the first strike, so the blades are read just after they
    // split. If none strikes within 60 frames, the HP check below fails.
    for (int frame = 0; frame < 60 && enemy.m_HP == 1e6f; ++frame) RunFrames(1);
    EXPECT_FLOAT_EQ(enemy.m_HP, 1e6f - hit);
    const std::vector<Ref<Chakram>> blades = FindAllOfType<Chakram>();
    // One blade was thrown, so three found means the original, now at 90, and two copies 120
    // degrees to either side of it.
    ExpectAngles(Headings(blades), {90, 210, 330});
    for (const Ref<Chakram>& blade : blades) {
        EXPECT_FALSE(blade->m_CanDamage);
        EXPECT_EQ(blade->m_CloneAttempt, 1);
    }
    // The bar on striking is temporary: within 0.55 s the original and both copies can hurt again.
    RunSeconds(0.55f);
    for (const Ref<Chakram>& blade : blades) EXPECT_TRUE(blade->m_CanDamage);
}

TEST_F(CardSkillRulesTest, ABrickTossedStraightUpHurtsAnEnemyOnceRisingAndOnceFallingUpToItsHitLimit) {
    EnemyController& above = Enemy({0, 1}, 1e6f);
    RunFrames(2);
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Brick));
    // The skill is applied only to get at its template, then stopped, so that its own bricks do
    // not add hits to the one tossed by hand.
    Skills().DeactiveSkill();
    m_Run->StopHeroSkill();
    const Ref<Brick> brick = Weapon<BrickSkill>(PerkType::Brick).m_BrickPrefab.Spawn({0, 0});
    ASSERT_TRUE(brick);
    // A brick spawned by hand has no skill to fill it in, so its hero and ratio are set before
    // StartMove.
    brick->m_Hero = m_Hero;
    brick->m_DmgRatio = 1;
    brick->StartMove(false, {0, 0});
    EXPECT_EQ(brick->m_MaxHitCount, brick->m_DefaultMaxHitCount);
    // The push has no sideways part, so the brick passes the enemy at (0, 1) on the way up and
    // again on the way down.
    brick->m_Rigidbody->AddImpulse({0, 10});
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(above.m_HP, 1e6f - 2 * 100);
    EXPECT_EQ(brick->currentHitCount, 2);
}

TEST_F(CardSkillRulesTest, FourBellsFlyRightUpLeftAndDown) {
    Skills().ApplyActivePerkSkill(
        WithFirstRow(PerkType::HolyBell, [](ActivePerkStat& row) { row.projectileCount = 4; }));
    RunFrames(1);
    std::vector<float> angles;
    for (const Ref<Brick>& bell : FindAllOfType<Brick>()) {
        // The heading is taken from the body's velocity, as a bell is moved by physics.
        angles.push_back(Repeat(AngleOf(bell->m_Rigidbody->Velocity()), 360));
    }
    std::ranges::sort(angles);
    ExpectAngles(angles, {0, 90, 180, 270});
}

TEST_F(CardSkillRulesTest, AReturningBoomerangIsCaughtOnlyWithTheRecollectGearAndReadiesTheNextThrow) {
    for (const bool gear : {false, true}) {
        SCOPED_TRACE(gear);
        // Both the gear's stat and the hero's readiness to catch are set, since a catch uses the
        // readiness up.
        Hero().m_HeroData->m_Stat_Boomerang_Collect = gear;
        Hero().m_CanRecollectBoomerang = gear;
        Skills().ApplyActivePerkSkill(Shipped(PerkType::Boomerang));
        BoomerangSkill& skill = Weapon<BoomerangSkill>(PerkType::Boomerang);
        const float cooldown = skill.m_CurrentSkillStat.cooldown;
        RunSeconds(2.3f);
        if (gear) {
            // Little of the cooldown has run, so a throw took place less than 0.5 s ago. Without
            // the gear the first throw's cooldown has simply run for 2.3 s, which puts it below
            // cooldown - 2.
            EXPECT_GT(skill.currentCooldown, cooldown - 0.5f) << "thrown again once caught";
            EXPECT_FALSE(Hero().m_CanRecollectBoomerang) << "the next catch waits";
        } else {
            EXPECT_LT(skill.currentCooldown, cooldown - 2);
        }
        m_Run->StopHeroSkill();
        skill.DeactivateSkill();
        // Emptying the list lets the second pass take the perk afresh instead of levelling up the
        // first pass's skill.
        Skills().m_ListActiveSkill.clear();
        EXPECT_EQ(Out(BoomerangSkill::kBoomerangPath), 0);
    }
}

// During a season event that reskins skills, a skill takes the event's template where there is one.
TEST_F(CardSkillRulesTest, ASeasonEventsReskinReplacesTheTemplateWhereItHasOne) {
    // A reskin is found by name: the plain template's path, an underscore and the event's skin.
    // Only the axe gets one here, so the arrow must fall back to its plain template.
    Templates::Register(std::string(AxeSkill::kAxePath) + "_Frost", [](Node& root) { root.Add<Axe>(); });
    auto event = MakeShared<SeasonEventConfigModel>(DBSeasonEventConfig{});
    event->_PerkSkin = "Frost";
    GameDataManager& run = GameDataManager::getInstance();
    run.m_SeasonEventDataConfig = event;
    run.m_SeasonEventAvailable = true;
    Skills().ApplyActivePerkSkill(Shipped(PerkType::Axe));
    Skills().ApplyActivePerkSkill(Shipped(PerkType::MysticalArrow));
    EXPECT_EQ(Weapon<AxeSkill>(PerkType::Axe).m_AxePrefab.Name(), "Axe_Frost");
    EXPECT_EQ(Weapon<MysticalArrowSkill>(PerkType::MysticalArrow).m_ArrowPrefab.Name(), "MysticalArrow")
        << "no reskin of its own";
    // The flag sits on a singleton that outlives the test body, so it is switched off again here.
    run.m_SeasonEventAvailable = false;
}

}  // namespace
