/*
 * Checks the shipped tutorial tables row by row, without running a tutorial. The trigger splits
 * the rows in two: those marked "in_run" hold single lines of text for the run, and the rest have
 * to open with a built feature and have steps that the mask can show and the player can leave. An
 * ASSERT ends the whole test at the first broken row, while an EXPECT lets it go on to the next.
 */
#include <gtest/gtest.h>

#include "data/config/tutorials.h"
#include "data/enums/game_feature.h"
#include "data/store/db_service.h"
#include "home/features/home_features.h"
#include "home/tutorial/tutorial_mgr.h"
#include "support/data_test.h"

namespace {

using TutorialTablesTest = ShippedDataTest;

// Every shipped tutorial starts when its feature opens, which the home announces, and each of its steps can be shown
// and left.
TEST_F(TutorialTablesTest, EveryTutorialOpensWithAFeatureAndEachStepCanBeShownInBothLanguages) {
    const Rows<DBTutorial> tutorials = DBService::getInstance().GetList<DBTutorial>();
    ASSERT_FALSE(tutorials.empty());
    for (const Shared<DBTutorial>& tutorial : tutorials) {
        SCOPED_TRACE(tutorial->name_code);
        if (tutorial->trigger == "in_run") continue;  // the run's lesson and tip texts, below
        ASSERT_TRUE(tutorial->trigger.starts_with("unlock_feature_"));
        // "unlock_feature_Loadout" leaves "Loadout", which has to be the name of a GameFeature
        // value.
        const std::optional<GameFeature> feature =
            ParseEnum<GameFeature>(tutorial->trigger.substr(std::string_view("unlock_feature_").size()));
        ASSERT_TRUE(feature.has_value());
        EXPECT_TRUE(feature && HomeFeatures::IsBuilt(*feature)) << "a feature never announced never brings its lesson";
        // A tutorial without data counts as an ordinary one.
        const bool actionOnly = tutorial->data && tutorial->data->action_only > 0;
        if (actionOnly && feature)
            EXPECT_EQ(tutorial->name_code, EnumName(*feature)) << "the unlock popup finds the flag under this name";
        const Rows<DBTutorialAction> steps = DBHelper::GetTutorialActions(tutorial->tutorialId);
        ASSERT_FALSE(steps.empty());
        for (const Shared<DBTutorialAction>& step : steps) {
            // The checks below read the step's data, so a row without it has to stop the test
            // here.
            ASSERT_TRUE(step->data) << step->id;
            EXPECT_EQ(step->scene, "home");
            if (step->action == "wait") {
                EXPECT_GT(step->data->time_wait, 0) << step->id;
                // A wait passes by itself, so it needs no text, target or button.
                continue;
            }
            ASSERT_TRUE(step->action == "click" || step->action == "speak") << step->id;
            // Holds both ways: a click step names its target and a speak step names none.
            EXPECT_EQ(step->action == "click", !step->target_name.empty()) << step->id;
            EXPECT_FALSE(actionOnly && step->action == "click") << "no button to fly to";
            // A click step is left through its target; a speak step has to bring its own Continue.
            EXPECT_TRUE(step->action == "click" || step->data->btn_con > 0) << step->id << " needs a way on";
            EXPECT_GT(step->data->show_text, 0) << step->id;
            // A language that is missing fails just like one that is empty.
            for (const char* language : {"en", "pt"}) EXPECT_FALSE(step->languages[language].empty()) << step->id;
        }
        EXPECT_NE(steps.back()->action, "wait") << "a tutorial ends on a step the player sees";
    }
}

// The run's lessons and tips read the first step of a tutorial that nothing at home starts: one line each, in both
// languages.
TEST_F(TutorialTablesTest, EachLessonAndTipOfTheRunHasItsLineInBothLanguages) {
    // Counted so that the test cannot pass by finding no "in_run" row at all.
    int texts = 0;
    for (const Shared<DBTutorial>& tutorial : DBService::getInstance().GetList<DBTutorial>()) {
        if (tutorial->trigger != "in_run") continue;
        SCOPED_TRACE(tutorial->name_code);
        ++texts;
        const Rows<DBTutorialAction> steps = DBHelper::GetTutorialActions(tutorial->tutorialId);
        // Has to stop the test when it fails, because the lines below read the first step.
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0]->scene, "in_run");
        for (const char* language : {"en", "pt"}) EXPECT_FALSE(steps[0]->languages[language].empty()) << language;
    }
    EXPECT_GE(texts, 2) << "the move lesson's two lines at least";
}

}  // namespace
