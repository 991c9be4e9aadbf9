/*
 * Checks the tutorial from its single lessons up to the places a whole level sets out. The move
 * lesson holds the mission and the weapon until the hero first moves; trigger zones then start and
 * end steps, and the overlay turns those steps into hints read from the data tables. The tests
 * mostly call events and OnTriggerEnter themselves instead of moving the hero, so the hero needs
 * its collider and tag before a zone is entered. Preference keys remember what was already shown,
 * and tests that rely on a first showing delete them first.
 */
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/db_mediation.h"
#include "data/config/db_tutorial.h"
#include "data/config/game_player_prefs.h"
#include "data/levels/level_description.h"
#include "data/save/user_data.h"
#include "engine/physics/collider.h"
#include "engine/reflect/json_value.h"
#include "engine/ui/ui_label.h"
#include "run/drops/item_support.h"
#include "run/modes/story/mission_places.h"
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
    // The hero draws in no loot while the lesson is up.
    EXPECT_EQ(Hero().GetMagnetRange(), 0);
    Hero().m_OnStartMove();
    // The move event can come again; the callback must still run once.
    Hero().m_OnStartMove();
    RunFrames();
    EXPECT_EQ(m_Hidden, 1);
    EXPECT_FALSE(IsShown("PopupIngameTutorial"));
}

// The lesson pauses the weapon that the run started with; ending it gives the weapon back at its level.
TEST_F(TutorialTest, TheMoveLessonPausesTheWeaponAndGivesItBackAsItWas) {
    // The smallest skill that can be levelled: using it only sets a cooldown, so nothing else in
    // the fight changes.
    struct Weapon : HeroActiveSkill {
        void UseSkill() override { currentCooldown = 1; }
    };
    HeroSkillController& skills = Hero().GetNode().AddChild("Skills").Add<HeroSkillController>();
    Weapon& weapon = skills.GetNode().AddChild("Crossbow").Add<Weapon>();
    weapon.perkName = PerkType::Crossbow;
    // Controller and hero have to know each other before the perk is applied, and the weapon
    // already sits below the controller when its data is reset.
    skills.m_Hero = Hero();
    Hero().m_SkillsController = skills;
    skills.ResetData();
    auto perk = MakeShared<PerkModel>();
    perk->m_NameCode = "Crossbow";
    perk->m_PerkName = PerkType::Crossbow;
    perk->m_Category = PerkCategory::Weapon;
    // One entry for each of the three levels that the weapon reaches in this test.
    perk->m_ActivePerkStats.resize(3);
    skills.ApplyActivePerkSkill(perk);
    // The first application gives the weapon, the second raises it to level 2.
    skills.ApplyActivePerkSkill(perk);

    PopupIngameTutorial::getInstance().Show(Hero(), [this] { ++m_Hidden; });
    EXPECT_FALSE(weapon.m_Active);
    Hero().m_OnStartMove();
    RunFrames();
    EXPECT_TRUE(weapon.m_Active);
    EXPECT_EQ(weapon.m_Level, 2) << "the lesson paused the weapon, it did not reset it";
    // One more application must go on from 2 to 3. A weapon that had been handed out anew would
    // stand at 1, and its stacking would not match.
    skills.ApplyActivePerkSkill(perk);
    EXPECT_EQ(weapon.m_Level, 3);
    EXPECT_EQ(skills.m_ListActiveSkill.at(0)->currentStacking, 3);
}

// The move closes the lesson as usual, but with the run no longer in play the callback that would
// start the mission is left out.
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
    // The key marks the step as shown; without it, this counts as the first run.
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

    // The first zone stored the key, so an equal zone now stays untriggered.
    TutTrigger& later = zone(TriggerPhase::StartTut);
    later.OnTriggerEnter(hero);
    EXPECT_FALSE(later.m_Triggered);
    // The end zone has CAN_LOOP off as well and still fires, or a later run could never finish its
    // step.
    TutTrigger& end = zone(TriggerPhase::EndTut);
    end.OnTriggerEnter(hero);
    EXPECT_TRUE(end.m_Triggered);
    EXPECT_TRUE(InGameTutorialController::getInstance().FINISH_TUT);
}

TEST_F(TutorialTest, AHitThatLeavesTheLearnerLowGivesATenthBack) {
    m_Scene->IS_ON_TUTORIAL = true;
    InGameTutorialController::getInstance().SetHero(Hero());
    // The limit includes 20: a hit that leaves 20 gives 10 back, for 30. At 21 and at 95 nothing
    // is added.
    for (const auto& [hp, after] : std::vector<std::pair<float, float>>{{20, 30}, {21, 21}, {95, 95}}) {
        Hero().m_HeroDataCurrent->m_HP = hp;
        // The hit event is raised with an empty damage model, so the change in HP comes from the
        // tutorial's answer alone.
        Hero().m_OnHitted(DamModel{});
        EXPECT_FLOAT_EQ(Hero().m_HeroDataCurrent->m_HP, after) << hp;
    }
}

TEST_F(TutorialTest, MarkersAreNumberedLeftToRightAndReportOnce) {
    Node& parent = Node::Create("Markers");
    // Added out of order on purpose: sorted by x they become -3, 1, 5.
    for (const float x : {5.f, -3.f, 1.f}) {
        Node& node = parent.AddChild("Marker", {x, 0});
        node.Add<BoxCollider>(Vec2{1, 1}, Collider::Trigger);
        node.Add<PosTrigger>();
    }
    RunFrames();
    // The test adds no manager itself; the markers must have brought one to their parent.
    PosTriggerManager& markers = parent.Require<PosTriggerManager>();
    markers.Renumber();
    ASSERT_EQ(markers.m_ListPos.size(), 3U);
    EXPECT_EQ(markers.m_ListPos[0]->GetNode().Position().x, -3);
    // The marker at x = 5 was added first and is still numbered third.
    EXPECT_EQ(markers.m_ListPos[2]->GetNode().Name(), "PosTrigger_3");
    Hero().GetNode().SetTag("Hero");
    markers.m_ListPos[1]->OnTriggerEnter(Hero().GetNode().GetOrAdd<BoxCollider>());
    // A marker switches itself off when the hero enters, which keeps it from reporting twice.
    EXPECT_FALSE(markers.m_ListPos[1]->GetNode().IsActive());
}

}  // namespace

namespace {

// A lesson's start shows its hint until its end zone puts the next one in its place; a tip shows for its time, once.
TEST_F(TutorialTest, ALessonsHintStaysUntilItsEndAndATipGoesAfterItsTime) {
    using TutCode = InGameTutorialController::TutCode;
    // The first row names its type, and the other two are read as the same tuple.
    for (const auto& [id, code, text] : {std::tuple{1, "tut_move", "Keep moving"},
                                         {2, "tut_run_next_room", "Walk on"},
                                         {3, "tip_gems", "Gems level you up"}}) {
        // Doubled braces come out as plain ones, and {0} fills both ids. The action row below
        // belongs to its tutorial through the shared tutorialId.
        AddRows<DBTutorial>(
            fmt::format(R"({{"id": {0}, "tutorialId": {0}, "name_code": "{1}", "trigger": "in_run"}})", id, code));
        AddRows<DBTutorialAction>(fmt::format(
            R"({{"id": {0}, "tutorialId": {0}, "scene": "in_run", "action": "speak", "languages": {{"en": "{1}"}}}})",
            id, text));
    }
    InGameTutorialController& overlay = InGameTutorialController::getInstance();
    overlay.OnTriggerTut(Hero(), TutCode::Move, TriggerPhase::StartTut, 0, false);
    // Twice as long as a tip stays, which shows that a lesson's hint has no time limit.
    RunSeconds(10);
    ASSERT_TRUE(IsShown("InGameTutorialController/Hint"));
    EXPECT_EQ(overlay.m_LbHint->Text(), "Keep moving");
    // Ending the move step brings up the text of the step after it, with no start zone of its own.
    overlay.OnTriggerTut(Hero(), TutCode::Move, TriggerPhase::EndTut, 0, false);
    RunSeconds(10);
    ASSERT_TRUE(IsShown("InGameTutorialController/Hint"));
    EXPECT_EQ(overlay.m_LbHint->Text(), "Walk on");

    // A tip seen before would not show again, so its mark is removed.
    GamePlayerPrefs::DeleteKey("tip_gems");
    Node& zone = Node::Create("Tip");
    zone.Add<BoxCollider>(Vec2{1, 1}, Collider::Trigger);
    TipTrigger& tip = zone.Add<TipTrigger>();
    tip.m_TipCode = "tip_gems";
    tip.Arm();
    Hero().GetNode().SetTag("Hero");
    tip.OnTriggerEnter(Hero().GetNode().GetOrAdd<BoxCollider>());
    EXPECT_EQ(overlay.m_LbHint->Text(), "Gems level you up");
    EXPECT_FALSE(zone.IsActive()) << "once";
    // 4.9 s is just inside the tip's five seconds, and the 0.2 s after it just outside.
    RunSeconds(4.9f);
    EXPECT_TRUE(IsShown("InGameTutorialController/Hint"));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsShown("InGameTutorialController/Hint"));
}

// An ended step stops the overlay's timers, the hint's among them: what shows then stays until it is replaced.
TEST_F(TutorialTest, AnEndedStepStopsTheHintsTimer) {
    InGameTutorialController& overlay = InGameTutorialController::getInstance();
    overlay.ShowHint("Soon gone", 2);
    // The hint's two seconds are still running here. Stopping the timers also stops its removal,
    // so it is there after three.
    overlay.OnEndTut(InGameTutorialController::TutCode::None);
    RunSeconds(3);
    EXPECT_TRUE(IsShown("InGameTutorialController/Hint"));
}

}  // namespace

namespace {

// What a level sets out besides enemies: the lesson's zones for a learner only, the tips, the markers numbered from
// left to right, and a chest that shows as the mission starts when a treasure is drawn.
TEST_F(TutorialTest, ALevelSetsOutItsLessonsTipsMarkersAndHiddenChest) {
    RoomModel level;
    // The level text is expanded, converted to JSON and parsed back, so the words of the format
    // are tested along with the places. Nothing below makes sense if this fails.
    ASSERT_TRUE(level.ParseData(ExpandLevel(R"(world 1
map Downtown
time Minutes8
lesson Move start around 3 once
lesson Move end around 7
tip tip_gems around 10
marker at 12 0 size 2 40
marker at -12 0 size 2 40
chest at 4 0
round
  boss 60 skip
)",
                                            "Places.level")
                                    .ConvertToJSON(false)
                                    .Dump()));
    // The chest draws from these tables, so the rows must exist before the hero comes near it.
    AddRows<DBMediation>(R"({"placement": "RewardHiddenTreasure", "cap": 3, "pace": 60, "chance": 10000})");
    AddRows<DBTreasure>(R"({"item": "Gold", "weight": 1, "worlds": [100, 300]})");
    for (const bool learner : {true, false}) {
        SCOPED_TRACE(learner);
        // A learner is a player whose tutorial is not finished, hence the negation.
        UserData::SaveIsFinishTut(!learner);
        Node& places = Node::Create("Places");
        MissionPlaces::Build(places, level);
        EXPECT_EQ(static_cast<bool>(places.FindChild("Lessons")), learner);
        if (learner) {
            const std::vector<Ref<TutTrigger>> lessons = places.GetAllInChildren<TutTrigger>();
            ASSERT_EQ(lessons.size(), 2u);
            // The word "once" in the level's line turns looping off.
            EXPECT_FALSE(lessons[0]->CAN_LOOP);
            EXPECT_EQ(lessons[1]->m_TriggerPhase, TriggerPhase::EndTut);
            const auto& parts = lessons[0]->GetNode().Components();
            // The zone is a frame, not a filled box: four box colliders on one node, counted by
            // their type.
            EXPECT_EQ(
                std::ranges::count_if(parts, [](const auto& part) { return dynamic_cast<BoxCollider*>(part.get()); }),
                4)
                << "a frame of four sides";
        }
        ASSERT_TRUE(places.FindChild("Tips/TipTrigger_tip_gems"));
        const Ref<PosTriggerManager> markers = places.FindChild("Markers")->Get<PosTriggerManager>();
        ASSERT_TRUE(markers);
        ASSERT_EQ(markers->m_ListPos.size(), 2u);
        // The level lists the marker at 12 first, but numbering goes by position.
        EXPECT_EQ(markers->m_ListPos[0]->GetNode().Position().x, -12);
        EXPECT_EQ(markers->m_ListPos[0]->GetNode().Name(), "PosTrigger_1");

        // The chest is built switched off, so the search has to include inactive nodes or it would
        // find nothing.
        const Ref<ItemHiddenChest> chest = places.GetInChildren<ItemHiddenChest>(Inactive::Include);
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->GetNode().Position(), (Vec2{4, 0}));
        EXPECT_FALSE(chest->IsActive()) << "waits for the mission to start";
        // 3.5 above the chest is too far to wake it, and 2.5 further down is near enough. The
        // three checks separate the conditions: the mission must have started, and the hero must
        // be close.
        Hero().SetPosition({4, 3.5f});
        RunFrames(2);
        EXPECT_FALSE(chest->IsActive()) << "nor before the mission has started";
        MissionPlaces::StartPlaces(places);
        RunFrames(2);
        EXPECT_FALSE(chest->IsActive()) << "until the hero comes near";
        EXPECT_FALSE(chest->m_Treasure) << "nothing drawn yet";
        Hero().SetPosition({4, 2.5f});
        RunFrames(2);
        EXPECT_TRUE(chest->IsActive());
        EXPECT_TRUE(chest->m_Treasure);
        // The places go before the next round builds its own, so that the second round does not
        // meet the first one's chest and zones.
        places.Destroy();
        RunFrames();
    }
}

}  // namespace
