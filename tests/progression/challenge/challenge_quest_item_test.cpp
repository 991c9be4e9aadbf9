/*
 * Shows one quest row in a set of record states and checks its progress text, its button and its
 * notice badge. The row is instantiated once from its prefab under a holder node and reused for
 * the cases. In each case the points and claim flags go into the record first, then SetQuest
 * refreshes the row from the quest, the record and whether an advert is offered.
 */
#include "progression/challenge/challenge_quest_item.h"

#include "data/challenge/challenge_7days.h"
#include "data/save/progress.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/fill_bar.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using DBHelper::Progress;

// A day-1 quest to kill four bosses, shown in a row of the seven-day popup.
class ChallengeQuestItemTest : public WithUi<DataTest> {
protected:
    ChallengeQuestItemTest() {
        GetClock().Set(DateTime(2025, 6, 1, 15, 0, 0));
        Progress().challenge_7days->SetActiveTime();
        m_Quest.c_uid = "1";
        m_Quest.day = 1;
        m_Quest.quest_type = ChallengeQuestType::KILL_BOSS;
        m_Quest.quest_goal = 4;
        Ref<Node> holder;
        // Into fills holder while the view is built, so this has to precede the row, which takes
        // the holder as its parent.
        kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(700, 140).Over(kit::Anchor::Center).Into(holder));
        m_Row = Prefab<ChallengeQuestItem>::Load(ChallengeQuestItem::kTemplate).Instantiate({.parent = &*holder});
    }

    Challenge7Days& Record() { return *Progress().challenge_7days; }

    Shared<DBGameData> m_Game = CreatePlayer();
    Challenge7DaysModel m_Quest;
    Ref<ChallengeQuestItem> m_Row;
};

// The fields up to offered are the input, the last three what the row must show. The button is
// given by name, and the other three must then be hidden.
TEST_F(ChallengeQuestItemTest, ARowShowsThePointsOverTheGoalAndOneButtonForItsState) {
    struct Case {
        const char* what;
        ChallengeQuestType type;
        int points;
        bool claimed, reclaimed, offered;
        const char* progress;
        const char* button;
        bool badge;
    };
    // The count is not cut at the goal, hence "6/4". LOGIN differs from the other type: below its
    // goal it shows the claim button instead of BtnGoTo, and without the badge.
    const Case cases[] = {
        {"below the goal", ChallengeQuestType::KILL_BOSS, 1, false, false, true, "1/4", "BtnGoTo", false},
        {"a login below its goal waits", ChallengeQuestType::LOGIN, 1, false, false, true, "1/4", "BtnClaim", false},
        {"past the goal reads as counted", ChallengeQuestType::KILL_BOSS, 6, false, false, true, "6/4", "BtnClaim",
         true},
        {"claimed, an advert left", ChallengeQuestType::KILL_BOSS, 4, true, false, true, "4/4", "BtnReclaim", false},
        {"claimed twice", ChallengeQuestType::KILL_BOSS, 4, true, true, true, "4/4", "Check", false},
        {"claimed, no adverts", ChallengeQuestType::KILL_BOSS, 4, true, false, false, "4/4", "Check", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Quest.quest_type = c.type;
        Record().SetChallengePoint(c.type, c.points);
        // Both flags are written in each case, false included, so nothing is carried over from the
        // case before. The id "1" has to equal the quest's c_uid.
        Record().SetChallengeQuestClaim("1", c.claimed);
        Record().SetChallengeQuestReClaim("1", c.reclaimed);
        m_Row->SetQuest(m_Quest, c.offered);
        EXPECT_EQ(m_Row->imgProgressBar->displayText->Text(), c.progress);
        const std::pair<const char*, Ref<Node>> buttons[] = {{"BtnClaim", m_Row->m_BtnClaim},
                                                             {"BtnGoTo", m_Row->btnGoTo},
                                                             {"BtnReclaim", m_Row->btnReclaim},
                                                             {"Check", m_Row->btnDoneCheck}};
        // Going through the four buttons also proves that the unwanted ones are off. The
        // string_view makes the comparison one of text; two char pointers would be compared by
        // address.
        for (const auto& [name, button] : buttons)
            EXPECT_EQ(button->IsActiveSelf(), std::string_view(name) == c.button) << name;
        // The badge marks a first claim that is ready; a second claim waiting for an advert does
        // not light it.
        EXPECT_EQ(m_Row->icon_notice->IsActiveSelf(), c.badge);
    }
}

}  // namespace
