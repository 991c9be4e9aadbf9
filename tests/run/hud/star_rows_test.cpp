/*
 * Checks two kinds of star display: the row that shows a level or takes a rating, and the quest
 * star of a run. Rows are built bare on a small display, changed by a call or a tap, and judged by
 * the sprites they draw. The quest star is assembled by hand from a toggle and two marks.
 */
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/star.h"
#include "run/hud/star_in_game.h"
#include "support/ui_test.h"

namespace {

class StarRowsTest : public UiTest {
protected:
    Star& Row(std::string_view name) {
        Node& root = Node::Create("Stars");
        kit::Hud(root, kit::View(name).Size(200, 40));
        return root.FindDescendant(name)->Add<Star>();
    }

    // A star counts as lit when it carries the lit sprite, so this reads what is drawn and not the
    // row's own count.
    static std::vector<bool> Lit(const Star& row) {
        std::vector<bool> lit;
        for (Node* star : row.GetNode().Children())
            lit.push_back(star->Require<UiImage>().GetSprite() == row.LoadStarSprite(true));
        return lit;
    }
};

TEST_F(StarRowsTest, ALevelRowLightsItsCountAndFillsUpWithUnlitStarsUnlessThoseAreHidden) {
    Star& row = Row("Level");
    row.ChangeStar(3);
    RunFrames();
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(row.GetNode().Child(0).Name(), "Star_1");
    row.HIDE_INACTIVE_STAR = true;
    // The same count is set again so that the row is laid out under the new flag, with three stars
    // instead of five.
    row.ChangeStar(3);
    RunFrames();
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, true, true}));
    Tap("Star_2");
    EXPECT_EQ(Lit(row).size(), 3u) << "a level row is not for rating";
}

TEST_F(StarRowsTest, TappingTheFourthStarOfARatingRowLightsTheFirstFour) {
    Star& row = Row("Rating");
    row.type = Star::StartType::BoolArray;
    RunFrames(2);
    Tap("Star_4");
    EXPECT_EQ(row.GetNumActive(), 4);
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, true, true, true, false}));
    // From here the row only displays: a tap on the first star leaves the rating at 4.
    row.userCanChange = false;
    Tap("Star_1");
    EXPECT_EQ(row.GetNumActive(), 4);
}

TEST_F(StarRowsTest, AFailedQuestShowsItsMarkAndTurnsTheStarOffLeavingTheCheck) {
    Node& node = Node::Create("Quest");
    StarInGame& star = node.Add<StarInGame>();
    star.m_ToggleStar = node.AddChild("Toggle").Add<UiToggle>();
    star.m_StarCheck = node.AddChild("Check");
    star.m_StarUnCheck = node.AddChild("Fail");
    star.SetQuestState(StarInGame::QuestState::Finish);
    EXPECT_TRUE(star.m_ToggleStar->IsOn());
    // Failing turns the toggle off and shows the fail mark without touching the check; Able then
    // clears both marks.
    star.SetQuestState(StarInGame::QuestState::Fail);
    EXPECT_FALSE(star.m_ToggleStar->IsOn());
    EXPECT_TRUE(star.m_StarUnCheck->IsActiveSelf());
    EXPECT_TRUE(star.m_StarCheck->IsActiveSelf());
    star.SetQuestState(StarInGame::QuestState::Able);
    EXPECT_FALSE(star.m_StarCheck->IsActiveSelf());
    EXPECT_FALSE(star.m_StarUnCheck->IsActiveSelf());
}

}  // namespace
