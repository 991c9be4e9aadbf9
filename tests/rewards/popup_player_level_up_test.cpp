/*
 * Opens the level-up popup through its coroutine and checks what it shows and which answer it
 * gives back: true after the button, false when the popup is removed without it.
 */
#include "rewards/reveal/popup_player_level_up.h"

#include "data/rewards/offer_data.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using PopupPlayerLevelUpTest = WithUi<DataTest>;

// The coroutine writes through the pointer when it resumes, so the optional must outlive the
// popup; empty means still waiting.
Task<> AwaitLevelUp(int level, Shared<OfferData> rewards, std::optional<bool>* answer) {
    *answer = co_await PopupPlayerLevelUp::OpenAsync(level, std::move(rewards));
}

TEST_F(PopupPlayerLevelUpTest, ShowsTheLevelAndItsRewardsAndAnswersOnceClosed) {
    auto rewards = MakeShared<OfferData>();
    rewards->gold = 500;
    rewards->ruby = 20;
    std::optional<bool> answer;
    AwaitLevelUp(7, rewards, &answer);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("PopupPlayerLevelUp/LbLevel"), "7");
    EXPECT_FALSE(IsShown("PopupPlayerLevelUp/LbUnlockRoom"));
    EXPECT_EQ(PopupPlayerLevelUp::getInstance().listRewardHolder->ChildCount(), 2);
    EXPECT_FALSE(answer);

    Tap("PopupPlayerLevelUp/BtnOk");
    EXPECT_EQ(answer, std::optional(true));
    RunFrames();
    EXPECT_FALSE(IsShown("PopupPlayerLevelUp"));

    AwaitLevelUp(8, nullptr, &answer);
    // Clears the true of the first popup, so that the false below can come from the removal alone.
    answer.reset();
    PopupPlayerLevelUp::getInstance().RemovePopup();
    EXPECT_EQ(answer, std::optional(false)) << "a popup that goes without a tap still answers";
}

}  // namespace
