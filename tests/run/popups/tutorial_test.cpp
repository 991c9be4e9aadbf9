#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/config/game_player_prefs.h"
#include "engine/physics/collider.h"
#include "run/popups/tutorial/in_game_tutorial_controller.h"
#include "run/popups/tutorial/popup_ingame_tutorial.h"
#include "run/popups/tutorial/pos_trigger.h"
#include "run/popups/tutorial/tutorial_triggers.h"
#include "run_popups_fixture.h"

namespace {

class TutorialTest : public RunPopupsTest {
protected:
    HeroController& Hero() { return *m_Scene->m_Hero; }
    int m_Hidden = 0;
};

TEST_F(TutorialTest, TheMoveLessonHoldsTheMissionUntilTheFirstMove) {
    PopupIngameTutorial::getInstance().Show(Hero(), [this] { ++m_Hidden; });
    RunFrames();
    EXPECT_TRUE(IsShown("PopupIngameTutorial/SkipText"));
    EXPECT_EQ(Hero().GetMagnetRange(), 0);
    Hero().m_OnStartMove();
    Hero().m_OnStartMove();
    RunFrames();
    EXPECT_EQ(m_Hidden, 1);
    EXPECT_FALSE(IsShown("PopupIngameTutorial"));
}

// The lesson pauses the weapon that the run started with; ending it gives the weapon back at its level.
TEST_F(TutorialTest, TheMoveLessonPausesTheWeaponAndGivesItBackAsItWas) {
    struct Weapon : HeroActiveSkill {
        void UseSkill() override { currentCooldown = 1; }
    };
    HeroSkillController& skills = Hero().GetNode().AddChild("Skills").Add<HeroSkillController>();
    Weapon& weapon = skills.GetNode().AddChild("Crossbow").Add<Weapon>();
    weapon.perkName = PerkType::Crossbow;
    skills.m_Hero = Hero();
    Hero().m_SkillsController = skills;
    skills.ResetData();
    auto perk = MakeShared<PerkModel>();
    perk->m_NameCode = "Crossbow";
    perk->m_PerkName = PerkType::Crossbow;
    perk->m_Category = PerkCategory::Weapon;
    perk->m_ActivePerkStats.resize(3);
    skills.ApplyActivePerkSkill(perk);
    skills.ApplyActivePerkSkill(perk);

    PopupIngameTutorial::getInstance().Show(Hero(), [this] { ++m_Hidden; });
    EXPECT_FALSE(weapon.m_Active);
    Hero().m_OnStartMove();
    RunFrames();
    EXPECT_TRUE(weapon.m_Active);
    EXPECT_EQ(weapon.m_Level, 2) << "the lesson paused the weapon, it did not reset it";
    skills.ApplyActivePerkSkill(perk);
    EXPECT_EQ(weapon.m_Level, 3);
    EXPECT_EQ(skills.m_ListActiveSkill.at(0)->currentStacking, 3);
}

TEST_F(TutorialTest, ALessonEndedAfterTheRunStoppedStartsNothing) {
    PopupIngameTutorial::getInstance().Show(Hero(), [this] { ++m_Hidden; });
    InGameManager::IS_ON_GAME = false;
    Hero().m_OnStartMove();
    RunFrames();
    EXPECT_EQ(m_Hidden, 0);
    EXPECT_FALSE(IsShown("PopupIngameTutorial"));
}

// A zone that does not loop starts its step in the first run only; its end zone fires in every run.
TEST_F(TutorialTest, AStartZoneWithoutLoopFiresInTheFirstRunOnly) {
    GamePlayerPrefs::DeleteKey("show_tut_Move");
    const auto zone = [](TriggerPhase phase) -> TutTrigger& {
        Node& node = Node::Create("Zone");
        node.Add<BoxCollider>(Vec2{1, 1}, Collider::Trigger);
        TutTrigger& trigger = node.Add<TutTrigger>();
        trigger.CAN_LOOP = false;
        trigger.m_TriggerPhase = phase;
        return trigger;
    };
    Collider& hero = Hero().GetNode().GetOrAdd<BoxCollider>();
    Hero().GetNode().SetTag("Hero");
    TutTrigger& first = zone(TriggerPhase::StartTut);
    first.OnTriggerEnter(hero);
    EXPECT_TRUE(first.m_Triggered);
    EXPECT_EQ(GamePlayerPrefs::GetInt("show_tut_Move"), 1);

    TutTrigger& later = zone(TriggerPhase::StartTut);
    later.OnTriggerEnter(hero);
    EXPECT_FALSE(later.m_Triggered);
    TutTrigger& end = zone(TriggerPhase::EndTut);
    end.OnTriggerEnter(hero);
    EXPECT_TRUE(end.m_Triggered);
    EXPECT_TRUE(InGameTutorialController::getInstance().FINISH_TUT);
}

TEST_F(TutorialTest, AHitThatLeavesTheLearnerLowGivesATenthBack) {
    m_Scene->IS_ON_TUTORIAL = true;
    InGameTutorialController::getInstance().SetHero(Hero());
    for (const auto& [hp, after] : std::vector<std::pair<float, float>>{{20, 30}, {21, 21}, {95, 95}}) {
        Hero().m_HeroDataCurrent->m_HP = hp;
        Hero().m_OnHitted(DamModel{});
        EXPECT_FLOAT_EQ(Hero().m_HeroDataCurrent->m_HP, after) << hp;
    }
}

TEST_F(TutorialTest, MarkersAreNumberedLeftToRightAndReportOnce) {
    Node& parent = Node::Create("Markers");
    for (const float x : {5.f, -3.f, 1.f}) {
        Node& node = parent.AddChild("Marker", {x, 0});
        node.Add<BoxCollider>(Vec2{1, 1}, Collider::Trigger);
        node.Add<PosTrigger>();
    }
    RunFrames();
    PosTriggerManager& markers = parent.Require<PosTriggerManager>();
    markers.Renumber();
    ASSERT_EQ(markers.m_ListPos.size(), 3U);
    EXPECT_EQ(markers.m_ListPos[0]->GetNode().Position().x, -3);
    EXPECT_EQ(markers.m_ListPos[2]->GetNode().Name(), "PosTrigger_3");
    Hero().GetNode().SetTag("Hero");
    markers.m_ListPos[1]->OnTriggerEnter(Hero().GetNode().GetOrAdd<BoxCollider>());
    EXPECT_FALSE(markers.m_ListPos[1]->GetNode().IsActive());
}

}  // namespace
