/*
 * Exercises the defense mode, in which the hero guards targets that draw on one shared health
 * pool. SpawnDefenseTarget places them by the mission's formation and sizes the pool; hits then
 * come in either through a target's hit box, which applies its short immunity, or straight through
 * OnDefenseTargetHit, which skips it. Both ways lower the same pool, which feeds the bars, the
 * milestone marks and finally the loss of the run. The fixture sets up HUD, mode, hero, story run
 * and map before a test spawns anything.
 */
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/blood_bar.h"
#include "data/season_event/db_season_event_config.h"
#include "enemies/defense/defense_target.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "run/hud/defense_health_bar.h"
#include "run/hud/main_game_ui.h"
// Beside the bar's header: the game has one SegmentObject, so the two compile together.
#include "combat/effects/lines.h"
#include "run/run_scene_fixture.h"

namespace {

class DefenseTargetsTest : public RunSceneTest {
protected:
    // Enemy hits reach a target through its hit box, as they reach a decoy's. True when the pool took it.
    bool Strike(DefenseTarget& target, float damage) {
        // The hit box call gives no verdict here, so the pool is compared before and after.
        const float before = m_Scene->currentDefenseTargetHP;
        target.m_HitboxController->DoHittedByEnemies(DamModel{.m_Dam = damage}, nullptr);
        return m_Scene->currentDefenseTargetHP < before;
    }

    DefenseTargetsTest() {
        m_Scene->mainGameUI = Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate();
        // Needed for any target to appear: under PlayType::Standard SpawnDefenseTarget returns
        // false.
        Run().m_GameplayType = PlayType::Defense;
        MakeHero();
        StartStoryRun(2);
        // Walls 16 apart across and 40 apart along.
        MakeMap(MapExpandType::Square, true, true);
    }
};

TEST_F(DefenseTargetsTest, TargetsStandInTheirFormationStretchedToTheWalls) {
    m_Scene->m_CurMission->m_DefenseFormationType = DefenseFormationType::Horizontal2;
    m_Scene->m_CurMission->m_DefenseHPLossStandstill = true;
    int retargets = 0;
    // Counts the notices that targets have changed; one placement of two targets should send a
    // single notice.
    InGameManager::AddChangeTargetNotify(*m_Scene, [&] { ++retargets; });
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    ASSERT_EQ(m_Scene->m_ListDefenseTargets.size(), 2);
    // Designed at x 3 in a half-width of 7, on a half-width of 8.
    EXPECT_NEAR(m_Scene->m_ListDefenseTargets[1]->Position().x, 3 * 8.0f / 7, 1e-4f);
    // The same stretch works along the map: y -2 on a half-length of 20 instead of 7 gives about
    // -5.71. Across, 3 becomes about 3.43.
    EXPECT_NEAR(m_Scene->m_Hero->Position().y, -2 * 20.0f / 7, 1e-4f);
    EXPECT_TRUE(m_Scene->m_ListDefenseTargets[0]->IS_ALIVE);
    EXPECT_TRUE(InGameManager::IS_DEFENSE_IDLE_HP_LOSS);
    EXPECT_EQ(Run().m_DefenseAddRadius, 2);
    EXPECT_EQ(retargets, 1);
    // Placing them again replaces them.
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    RunFrames();
    // Searches the whole scene rather than the list, so a target left over from the first
    // placement would be counted too.
    EXPECT_EQ(FindAllOfType<DefenseTarget>().size(), 2);

    Run().m_GameplayType = PlayType::Standard;
    EXPECT_FALSE(m_Scene->SpawnDefenseTarget());
}

TEST_F(DefenseTargetsTest, ThePoolIsSizedByModeAndWorld) {
    // The id matches world 2, which the fixture's run plays. The pool is 100 times the scale.
    AddRows<DBWorldConfig>(R"({"id": 2, "index": 2, "type": "story", "data": {"defense_hp_scale": 0}})");
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_EQ(m_Scene->maxDefenseTargetHP, 100) << "a scale of 0 counts as 1";
    AddRows<DBWorldConfig>(R"({"id": 2, "index": 2, "type": "story", "data": {"defense_hp_scale": 3}})");
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_EQ(m_Scene->maxDefenseTargetHP, 300);
    Run().m_GameMode = GameMode::GoldRush;
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    // The row with scale 3 is still in place, yet gold rush gets its own 10000 and not 300.
    EXPECT_EQ(m_Scene->maxDefenseTargetHP, 10000);
}

TEST_F(DefenseTargetsTest, HitsWearThePoolDownUntilTheRunIsLost) {
    Run().m_GameReward->gold = 1;
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_EQ(m_Scene->OnDefenseTargetHit(0.9f), 1) << "a hit is truncated";
    // 12.7 counts as 12, and the return value is the share of the pool that is left: 88 of 100.
    EXPECT_FLOAT_EQ(m_Scene->OnDefenseTargetHit(12.7f), 0.88f);
    EXPECT_FLOAT_EQ(m_Scene->m_ListDefenseTargets[0]->m_HPBar->m_Value, 0.88f);
    EXPECT_FLOAT_EQ(m_Scene->mainGameUI->m_DefenseHealthBar->m_Value, 0.88f);

    // The hit is larger than the 88 points left, so the test accepts a result of 0 or below.
    EXPECT_LE(m_Scene->OnDefenseTargetHit(100), 0);
    EXPECT_TRUE(InGameManager::IS_DEFENSE_FALLEN);
    EXPECT_FALSE(m_Scene->m_ListDefenseTargets[0]->IS_ALIVE);
    EXPECT_FALSE(m_Scene->m_Hero->IS_ALIVE);
    // Once the pool has fallen, a further hit reports 0.
    EXPECT_EQ(m_Scene->OnDefenseTargetHit(5), 0);
    // A hero death after the fall is ignored; the fall itself ends the run two seconds later.
    m_Scene->OnHeroDie();
    // 1.9 s and then 0.2 s more put the two checks on either side of the two-second delay.
    RunSeconds(1.9f);
    EXPECT_FALSE(m_Scene->IS_ENDED_GAME);
    RunSeconds(0.2f);
    EXPECT_TRUE(m_Scene->IS_ENDED_GAME);
    // One loss is booked, although the hero's death was reported as well as the fall.
    EXPECT_EQ(Story(2).m_LoseCount, 1);
}

TEST_F(DefenseTargetsTest, ATargetShrugsOffHitsForAMomentAfterEachAndTheTwoShareOnePool) {
    m_Scene->m_CurMission->m_DefenseFormationType = DefenseFormationType::Horizontal2;
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    EXPECT_TRUE(m_Scene->mainGameUI->m_DefenseHealthBar->IsActive());
    DefenseTarget& left = *m_Scene->m_ListDefenseTargets[0];
    DefenseTarget& right = *m_Scene->m_ListDefenseTargets[1];

    // 9.9 takes 9 points: 100 becomes 91.
    EXPECT_TRUE(Strike(left, 9.9f));
    EXPECT_EQ(m_Scene->currentDefenseTargetHP, 91) << "and loses whole points";
    EXPECT_FALSE(left.m_ZombieTargetAttack->CAN_ATTACK);
    RunSeconds(0.1f);
    EXPECT_FALSE(Strike(left, 10)) << "0.1 s later it is still untouchable";
    EXPECT_TRUE(Strike(right, 10)) << "the other one is not";
    // Now 0.25 s after the first hit, so the immunity ends somewhere between 0.1 s and 0.25 s.
    RunSeconds(0.15f);
    EXPECT_TRUE(left.m_ZombieTargetAttack->CAN_ATTACK);
    EXPECT_TRUE(Strike(left, 10));
    // 91 less 10 from the right target and 10 from the left; the hit that was shrugged off cost
    // nothing.
    EXPECT_EQ(m_Scene->currentDefenseTargetHP, 71);
    EXPECT_FLOAT_EQ(left.m_HPBar->m_Value, 0.71f);
    // The last hit landed on the left target, but both bars show the shared pool.
    EXPECT_FLOAT_EQ(right.m_HPBar->m_Value, 0.71f);

    // With the hero down, hits change nothing.
    m_Scene->m_Hero->IS_ALIVE = false;
    // Longer than the 0.25 s that was enough above, so the refusal comes from the hero and not
    // from the immunity.
    RunSeconds(0.3f);
    EXPECT_FALSE(Strike(left, 10));
    EXPECT_EQ(m_Scene->currentDefenseTargetHP, 71);
}

TEST_F(DefenseTargetsTest, MilestonesGreyOutAsThePoolFallsBelowThem) {
    ASSERT_TRUE(m_Scene->SpawnDefenseTarget());
    // Goals are shares of the full pool, so on 100 points the marks stand at 75 and 50.
    m_Scene->SetDefenseHealthBarEvent({{.hp_goal = 0.75f, .reward_token = 10}, {.hp_goal = 0.5f, .reward_token = 25}},
                                      true);
    const std::vector<Ref<SegmentObject>>& marks = m_Scene->mainGameUI->m_DefenseHealthBar->m_SegmentsImage;
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[1]->text->Text(), "25");
    EXPECT_FLOAT_EQ(marks[0]->m_SegmentValue, 0.75f);
    // Read while the mark is still lit, to compare with after it has been greyed and lit again.
    const Color lit = marks[1]->text->GetColor();

    // Leaves 60 of 100: below the 0.75 mark, still above the 0.5 one.
    m_Scene->OnDefenseTargetHit(40);
    EXPECT_TRUE(marks[0]->IsDisabled());
    EXPECT_FALSE(marks[1]->IsDisabled());
    // Takes exactly the 60 points left, so the pool ends at 0.
    m_Scene->OnDefenseTargetHit(60);
    EXPECT_TRUE(marks[1]->IsDisabled()) << "a fallen pool greys out every mark";
    marks[1]->DisableToken(false);
    EXPECT_FALSE(marks[1]->img->IsGrey());
    EXPECT_EQ(marks[1]->text->GetColor(), lit) << "a mark lit again reads as before";
    EXPECT_FALSE(m_Scene->m_ListDefenseTargets[0]->m_Shadow->IsActive()) << "a fallen target loses its shadow";
}

}  // namespace
