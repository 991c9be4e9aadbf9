/*
 * Checks the rewards for lasting in or clearing story worlds, from the rules up to the popup that
 * pays them. The fixture writes three worlds with three goals each, and the tests set the player's
 * state through two saved values: the time lasted in a world and the best world reached. The rules
 * decide from these and from the claims already made what can be taken, and the badge, the rows
 * and the popup show the result. Widgets read the save when told to update or shown, so a test
 * changes the save first and refreshes after.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "data/catalogue/worlds/db_room.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/quests/achievements.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/fill_bar.h"
#include "home/world_achievements/item_world_achievement.h"
#include "home/world_achievements/popup_world_achievement.h"
#include "home/world_achievements/world_achievement.h"
#include "home/world_achievements/world_achievement_rules.h"
#include "progression/achievements/achievement_utils.h"
#include "support/free_rewards_test.h"
#include "support/screenshot.h"

namespace {

// Story worlds with goals of 120, 300 and 600 seconds each, the highest standing for the clear.
class WorldAchievementsTest : public FreeRewardsTest<> {
protected:
    // Each goal pays as much gold as its seconds, so the gold gained tells which goals were paid.
    WorldAchievementsTest() {
        constexpr int worlds = 3;
        std::string rows = "[";
        std::string goals = "[";
        for (int world = 1; world <= worlds; ++world) {
            rows += fmt::format(R"({}{{"index": {}, "name_code": "World{}", "type": "story"}})", world > 1 ? "," : "",
                                world, world);
            // World 1 gets "World1-120", "World1-300" and "World1-600", all measured by the saved
            // value "World1.Times".
            for (const int goal : {120, 300, 600})
                goals += fmt::format(
                    R"({}{{"achieveId": "World{}-{}", "type": "World{}", "variable": "World{}.Times", "value": {},
                        "rewards": [{{"item_type": "gold", "amount": {}}}]}})",
                    goals.size() > 1 ? "," : "", world, goal, world, world, goal, goal);
        }
        AddRows<DBWorldConfig>(rows + "]");
        AddRows<DBAchievement>(goals + "]");
    }

    // The goal has to exist: the helpers below use the result without a check.
    static Shared<DBAchievement> Goal(int world, int seconds) {
        return DBHelper::GetAchievement(fmt::format("World{}-{}", world, seconds));
    }
    static bool Claimable(int world, int seconds) { return WorldUtils::CanReceiveAchievement(*Goal(world, seconds)); }
    // Marks the goal as claimed without asking whether it was reached, so tests can also close
    // goals that the player has not earned.
    static void Claim(int world, int seconds) {
        AchievementUtils::SetAchievementComplete(Goal(world, seconds)->achieveId);
    }
    static int Gold() { return static_cast<int>(DBHelper::GetGameData()->gold); }
};

TEST_F(WorldAchievementsTest, LowerGoalsOpenByTimeOrClearAndTheTopOneOnlyByTheClearEachOnce) {
    // 310 seconds pass the goals of 120 and 300 and fall short of 600.
    UserData::SetDataInt("World1.Times", 310);
    EXPECT_TRUE(Claimable(1, 120));
    EXPECT_TRUE(Claimable(1, 300));
    EXPECT_FALSE(Claimable(1, 600));
    UserData::SetDataInt("World1.Times", 900);
    EXPECT_FALSE(Claimable(1, 600)) << "the top goal needs the world cleared, however long the player lasted";
    EXPECT_FALSE(Claimable(2, 120));

    UserData::SetDataInt("World1.Times", 0);
    // A best world of 2 means that world 1 is cleared, which opens all three of its goals even
    // with a time of 0.
    UserData::SetBestWorld(2);
    for (const int goal : {120, 300, 600}) EXPECT_TRUE(Claimable(1, goal)) << goal;
    Claim(1, 300);
    EXPECT_FALSE(Claimable(1, 300));

    // A copy, so the goal in the tables keeps its own type.
    DBAchievement stray = *Goal(1, 120);
    stray.type = "World9";
    EXPECT_FALSE(WorldUtils::CanReceiveAchievement(stray)) << "no story world 9";
}

TEST_F(WorldAchievementsTest, TheBadgeGoesOutOnceEveryClaimableGoalIsClaimed) {
    EXPECT_FALSE(WorldUtils::HasGiftButNotReceive());
    UserData::SetBestWorld(2);
    // Passes only the 120 goal of world 2, so the badge has one reason left once world 1 is
    // claimed.
    UserData::SetDataInt("World2.Times", 150);
    EXPECT_TRUE(WorldUtils::HasGiftButNotReceive());
    for (const int goal : {120, 300, 600}) Claim(1, goal);
    EXPECT_TRUE(WorldUtils::HasGiftButNotReceive()) << "world 2's first goal";
    EXPECT_TRUE(WorldUtils::HasReceiveAllAchievement(*DBHelper::GetWorldByIndex(1)));
    Claim(2, 120);
    EXPECT_FALSE(WorldUtils::HasGiftButNotReceive());
    // The badge is out because nothing can be claimed now, not because all is claimed: the goals
    // of 300 and 600 are still ahead.
    EXPECT_FALSE(WorldUtils::HasReceiveAllAchievement(*DBHelper::GetWorldByIndex(2)));
}

TEST_F(WorldAchievementsTest, AChestShowsItsChapterAndItsGoalInMinutesOrClear) {
    // The time is shown in minutes, 120 / 60 = 2, but the top goal, marked by the last argument of
    // SetAchievement, reads "Clear" in place of its 10 minutes.
    for (const auto& [goal, time] : {std::pair{120, "2m"}, {300, "5m"}, {600, "Clear"}}) {
        Node& node = Node::Create("Chest");
        ItemWorldAchievement& item = node.Add<ItemWorldAchievement>();
        item.txtChapter = Node::Create("Chapter", &node).Add<UiLabel>();
        item.txtTime = Node::Create("Time", &node).Add<UiLabel>();
        item.SetAchievement(Goal(3, goal), 3, goal == 600);
        EXPECT_EQ(item.txtChapter->Text(), "Chapter 3");
        EXPECT_EQ(item.txtTime->Text(), time);
    }
}

TEST_F(WorldAchievementsTest, TheProgressLabelAimsAtTheNextGoalOrTheLastRoom) {
    std::string rooms = "[";
    for (int room = 1; room <= 20; ++room)
        rooms += fmt::format(R"({}{{"worldId": 1, "room_number": {}}})", room > 1 ? "," : "", room);
    AddRows<DBRoom>(rooms + "]");
    Node& node = Node::Create("Info");
    LevelCompleteInfo& info = node.Add<LevelCompleteInfo>();
    info.txtComplete = Node::Create("Text", &node).Add<UiLabel>();
    info.fillBar = Node::Create("Bar", &node).Add<FillBar>();
    info.fillBar->displayText = Node::Create("BarText", &node).Add<UiLabel>();
    // 150 lies between the goals of 120 and 300, so the label and the bar aim at 300.
    UserData::SetDataInt("World1.Times", 150);
    info.UpdateWorld(1);
    EXPECT_EQ(info.txtComplete->Text(), "Complete Room 300");
    EXPECT_EQ(info.fillBar->displayText->Text(), "150/300");
    // Past all three goals the label turns to the world's rooms, where the twenty rows give 19.
    UserData::SetDataInt("World1.Times", 700);
    info.UpdateWorld(1);
    EXPECT_EQ(info.txtComplete->Text(), "Complete Room 19");
}

// A goal as a row of its own: the way to go while short of it, then the collect button, then the mark once claimed.
TEST_F(WorldAchievementsTest, AGoalRowShowsProgressThenCollectThenCollected) {
    Ref<Node> holder;
    kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(560, 140).Over(kit::Anchor::Center).Into(holder));
    WorldAchievement& row =
        Prefab<WorldAchievement>::Load(WorldAchievement::kTemplate).Instantiate({.parent = &*holder});
    int collected = 0;
    // Adds 1 only when the row hands itself to the callback, so the count checks the argument as
    // well as the call.
    row.collectAction = [&](WorldAchievement& tapped) { collected += &tapped == &row; };
    row.SetAchievement(1, Goal(1, 300));
    RunFrames();
    EXPECT_TRUE(IsShown("LbProgress") && !IsShown("BtnCollect") && !IsShown("Collected"));
    EXPECT_EQ(row.txtProgress->Text() + "/" + row.txtValue->Text(), "0/300");
    EXPECT_EQ(row.txtDesc->Text(), "Clear room 300");
    Screenshot("world_goal_row");

    UserData::SetDataInt("World1.Times", 310);
    // The row takes in the new time here; saving the value alone does not redraw it.
    row.UpdateUI();
    RunFrames();
    EXPECT_TRUE(IsShown("BtnCollect") && !IsShown("LbProgress") && !IsShown("Collected"));
    Tap("BtnCollect");
    EXPECT_EQ(collected, 1);

    // The callback above only counts, so the test saves the claim itself before the row is drawn
    // again.
    Claim(1, 300);
    row.UpdateUI();
    RunFrames();
    EXPECT_TRUE(IsShown("Collected") && !IsShown("BtnCollect") && !IsShown("LbProgress"));
    EXPECT_TRUE(row.isReceived);
}

TEST_F(WorldAchievementsTest, ThePopupClaimsTheChestsInTurnAndThenSaysAllAreOpen) {
    // World 1 is cleared and 130 seconds in world 2 pass its first goal, so four chests are ready:
    // 120, 300 and 600, then 120 again.
    UserData::SetBestWorld(2);
    UserData::SetDataInt("World2.Times", 130);
    PopupWorldAchievement& popup = PopupWorldAchievement::getInstance();
    popup.Show();
    RunSeconds(0.5f);
    ASSERT_EQ(popup.listItemChievement.size(), 9u) << "worlds 1 to 3";
    const int before = Gold();
    for (const int goal : {120, 300, 600}) {
        // The popup moves by itself to the next unclaimed chest once the reward is closed.
        EXPECT_EQ(popup.currentAchie->dbAchievement->achieveId, fmt::format("World1-{}", goal));
        Tap("BtnClaim");
        RunSeconds(1.5f);
        Tap("BtnOk");
        RunSeconds(0.5f);
    }
    EXPECT_EQ(Gold(), before + 120 + 300 + 600);
    // The fourth chest, World2-120, brings the gold gained to 1020 + 120 = 1140.
    Tap("BtnClaim");
    RunSeconds(1.5f);
    Tap("BtnOk");
    RunSeconds(0.5f);
    EXPECT_EQ(Gold(), before + 1020 + 120);
    EXPECT_EQ(popup.currentAchie->dbAchievement->achieveId, "World2-300");
    EXPECT_FALSE(IsShown("BtnClaimX2")) << "not reached yet";
    // World2-300 needs 300 seconds and the save holds 130, so the button is there but the gold
    // must not change.
    Tap("BtnClaim");
    RunSeconds(1);
    EXPECT_EQ(Gold(), before + 1140) << "a grey claim does nothing";

    // Closes the five goals still open, so that the popup has no chest left to offer.
    for (const int goal : {300, 600}) Claim(2, goal);
    for (const int goal : {120, 300, 600}) Claim(3, goal);
    // Opened afresh so that it picks up the claims made behind its back.
    popup.Hide();
    popup.Show();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("LbFull"));
    EXPECT_FALSE(IsShown("BtnClaim"));
}

// The advert takes a while: a plain claim in that time takes the chest, and the advert's answer then pays nothing.
TEST_F(WorldAchievementsTest, TheDoubledClaimPaysTwiceOverButNeverAfterThePlainClaimTookTheChest) {
    // With world 1 cleared, its three chests can be claimed from the start.
    UserData::SetBestWorld(2);
    PopupWorldAchievement& popup = PopupWorldAchievement::getInstance();
    popup.Show();
    RunSeconds(0.5f);
    const int before = Gold();
    Tap("BtnClaimX2");
    WatchAd();
    CloseReveal();
    // The advert doubles the first chest: 2 * 120 = 240.
    EXPECT_EQ(Gold(), before + 2 * 120);
    EXPECT_EQ(popup.currentAchie->dbAchievement->achieveId, "World1-300");

    Tap("BtnClaimX2");
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCloseAd"); }));
    // Called directly while the advert is still on the screen, to take the chest before the advert
    // has answered.
    popup.ClickClaim();
    RunSeconds(0.5f);
    WatchAd();
    CloseReveal();
    // World1-300 is paid once, by the plain claim. A late payment from the advert would raise the
    // total above 540.
    EXPECT_EQ(Gold(), before + 240 + 300);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World1-300"));
    // The popup has moved on by one chest only, so the advert's answer did not take World1-600
    // either.
    EXPECT_EQ(popup.currentAchie->dbAchievement->achieveId, "World1-600");
}

}  // namespace
