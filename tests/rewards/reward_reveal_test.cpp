/*
 * Plays the reward popups the way a player meets them: a test starts a reveal, lets time pass,
 * taps buttons by name, then reads the icons, the texts and the task that carries the player's
 * answer. The popups are singletons that keep their icons between rewards, so the tests count
 * active icons rather than the size of the list. The last two tests leave the popups aside and
 * fill a grid and a box preview directly.
 */
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/rewards/offer_data.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "rewards/chests/popup_chest_open.h"
#include "rewards/chests/popup_chest_open2.h"
#include "rewards/icons/item_reward.h"
#include "rewards/icons/popup_tooltip_item_reward.h"
#include "rewards/reveal/chest_result_data.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rewards/reveal/offer_mgr.h"
#include "rewards/reveal/reward_shower.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class RewardRevealTest : public WithUi<DataTest> {
protected:
    RewardRevealTest() { CreatePlayer(); }

    // An amount left at 0 gets no icon, so the number of non-zero arguments is the number of icons
    // to expect: Reward(100, 5) shows two.
    static Shared<ChestResultData> Reward(int gold, int ruby = 0, int exp = 0) {
        auto reward = MakeShared<ChestResultData>();
        reward->gold = gold;
        reward->ruby = ruby;
        reward->exp = exp;
        return reward;
    }

    // Icons from an earlier, larger reward stay in m_ListItemReward switched off, so its size
    // would overcount; adding up IsActive() counts what the current reward uses.
    static int ShownIcons() {
        int shown = 0;
        for (const Ref<ItemReward>& icon : PopupChestOpen2::getInstance().m_ListItemReward) shown += icon->IsActive();
        return shown;
    }
};

// Shared between the test and the coroutine, so it lives as long as either holds it. The answer
// starts as GoToChest so that finding None later proves it was written, and next stays empty until
// the second reveal has been opened.
struct Tally {
    int resumed = 0;
    OpenNextAction answer = OpenNextAction::GoToChest;
    std::optional<Task<OpenNextAction>> next;
};

// Waits for one reveal and, the moment it is answered, opens another.
Task<> RevealTwice(Shared<Tally> tally, Shared<ChestResultData> first, Shared<ChestResultData> second) {
    tally->answer = co_await PopupChestOpen2::ShowAnimRevealAsync("result", first, true, 1200, "", false);
    ++tally->resumed;
    // Kept rather than awaited: the coroutine ends here, and the test can ask the stored task
    // whether the second reveal is still open.
    tally->next = PopupChestOpen2::ShowAnimRevealAsync("result", second, true, 1200, "", false);
}

TEST_F(RewardRevealTest, TheAwaiterResumesOnceAfterThePopupHasClosedSoTheNextRevealStays) {
    const auto tally = MakeShared<Tally>();
    RevealTwice(tally, Reward(100, 5), Reward(7));
    RunSeconds(1);
    EXPECT_EQ(ShownIcons(), 2);

    // The second tap comes before any time is run for the popup to close. It must neither resume
    // the awaiter again nor answer the reveal that opens next.
    Tap("BtnOk");
    Tap("BtnOk");
    RunSeconds(1);
    EXPECT_EQ(tally->resumed, 1);
    EXPECT_EQ(tally->answer, OpenNextAction::None);
    // The second reveal has begun and still waits for its own OK.
    const std::optional<Task<OpenNextAction>>& next = tally->next;
    EXPECT_TRUE(next.has_value() && !next->IsDone());
    // If the awaiter resumed before the first popup had finished closing, that closing would also
    // take down the second reveal, and this check would fail.
    ASSERT_TRUE(IsShown("PopupChestOpen2"));
    EXPECT_EQ(ShownIcons(), 1);
    EXPECT_EQ(TextOf("PopupChestOpen2/Rewards"), "7");
}

TEST_F(RewardRevealTest, ItemsComeOutOneByOneAfterTheChestAndThenAllTogether) {
    PopupChestOpen2& popup = PopupChestOpen2::getInstance();
    // Three amounts make three items, and txtNext counts those still to come: 3 while the chest
    // opens, 2 once the first is out.
    popup.ShowAnimReveal("result", Reward(100, 5, 30), false, {}, 1200, "ChestSilver", false);
    EXPECT_EQ(popup.txtNext->Text(), "3");
    EXPECT_FALSE(popup.listItems->IsActiveSelf());

    RunSeconds(2);  // The chest's "item" event lets the first one out.
    EXPECT_EQ(popup.txtNext->Text(), "2");
    EXPECT_EQ(ShownIcons(), 1);
    EXPECT_TRUE(IsShown("BtnSkipAll"));
    EXPECT_FALSE(IsShown("BtnOk"));
    // The two taps bring out the second and third items, each in place of the one before, so one
    // icon stays active. The tap after the loop finds none left and shows all three together, and
    // OK replaces the skip button.
    for (const char* left : {"1", "0"}) {
        Tap("BtnNext");
        EXPECT_EQ(popup.txtNext->Text(), left);
        EXPECT_EQ(ShownIcons(), 1);
    }
    Tap("BtnNext");
    EXPECT_EQ(ShownIcons(), 3);
    EXPECT_TRUE(IsShown("BtnOk"));
    EXPECT_FALSE(IsShown("BtnSkipAll"));
}

TEST_F(RewardRevealTest, ASingleItemShowsOkAtOnceAndWithoutAChestComesOutAfterAFifthOfASecond) {
    PopupChestOpen2& popup = PopupChestOpen2::getInstance();
    // With game time stopped, the item can come out only if its delay runs on unscaled time. The
    // looks at 0.1 and 0.3 seconds fall on either side of the 0.2 second delay.
    Time::SetScale(0);
    popup.ShowAnimReveal("result", Reward(100), false, {}, 1200, "", false);
    RunSeconds(0.1f);
    EXPECT_FALSE(popup.listItems->IsActiveSelf());
    RunSeconds(0.2f);
    Time::SetScale(1);
    EXPECT_TRUE(IsShown("BtnOk"));
    EXPECT_FALSE(IsShown("BtnSkipAll"));
    EXPECT_FALSE(popup.txtNext->GetNode().IsActiveSelf());
    EXPECT_EQ(ShownIcons(), 1);
}

TEST_F(RewardRevealTest, TheSimpleRevealShowsEverythingAfterTheChestAndAnswersHowThePlayerLeft) {
    const Shared<ChestResultData> reward = Reward(100, 5);
    reward->showBtnChange = true;
    const Task<OpenNextAction> answer = PopupChestOpen::ShowAnimRevealAsync("OPEN", reward, 1200);
    EXPECT_FALSE(IsShown("PopupChestOpen/BtnClose"));
    RunSeconds(2);
    EXPECT_EQ(TextOf("PopupChestOpen/Rewards"), "100 5");
    EXPECT_FALSE(IsShown("BtnGotoChest"));
    // The button that was tapped decides the answer. The task is done right after the tap, while
    // the popup is checked to be gone only after more frames.
    Tap("BtnChange");
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), OpenNextAction::ChangeItem);
    RunFrames();
    EXPECT_FALSE(IsShown("PopupChestOpen"));
}

TEST_F(RewardRevealTest, ARewardTooltipKeepsItsIconsForTheNextReward) {
    PopupTooltipItemReward& tooltip = PopupTooltipItemReward::getInstance();
    auto five = MakeShared<OfferData>();
    five->gold = 1;
    five->ruby = 2;
    five->stamina = 3;
    five->revive = 4;
    five->rune = 5;
    tooltip.ShowInfo(five, Vec2{0, 0});
    auto two = MakeShared<OfferData>();
    two->gold = 10;
    two->ruby = 20;
    tooltip.ShowInfo(two, Vec2{0, 0});
    // The first reward made five icons and the second needs two. The list keeps all five and
    // switches three off, so code that walks it has to look at IsActive().
    ASSERT_EQ(tooltip.m_ListItemReward.size(), 5u);
    EXPECT_EQ(
        std::ranges::count_if(tooltip.m_ListItemReward, [](const Ref<ItemReward>& icon) { return icon->IsActive(); }),
        2);
    RunFrames();
    EXPECT_EQ(TextOf("PopupTooltipItemReward/Rewards"), "10 20");
}

TEST_F(RewardRevealTest, AnAccountLevelUpFollowsTheChestAndTheAnswerWaitsForIt) {
    const Shared<ChestResultData> reward = Reward(100);
    reward->is_next_level = true;
    const Task<OpenNextAction> answer = RewardShower(reward).ShowReward(true);
    RunSeconds(1);
    // The level-up popup has to wait for the chest's OK. After that the task stays open until the
    // level-up popup is answered too, so a caller that awaits ShowReward goes on only when both
    // are closed.
    EXPECT_FALSE(IsShown("PopupPlayerLevelUp"));
    Tap("PopupChestOpen2/BtnOk");
    RunSeconds(1);
    EXPECT_TRUE(IsShown("PopupPlayerLevelUp"));
    EXPECT_FALSE(answer.IsDone());
    Tap("PopupPlayerLevelUp/BtnOk");
    RunSeconds(1);
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), OpenNextAction::None);
}

TEST_F(RewardRevealTest, ARevealWithNothingToShowAnswersNone) {
    RewardShower shower(Reward(100));
    // With the chest disabled and no level-up flagged there is no popup to wait for, so the task
    // must come back already done; a caller would otherwise wait for a tap that cannot come. A
    // null reward gets the same answer.
    shower.disableChest = true;
    const Task<OpenNextAction> answer = shower.ShowReward();
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), OpenNextAction::None);
    EXPECT_FALSE(IsShown("PopupChestOpen2"));
    EXPECT_EQ(RewardShower(nullptr).ShowReward().Result(), OpenNextAction::None);
}

TEST_F(RewardRevealTest, GridsListEntriesAndGrantsWithTheirOwnFilters) {
    Ref<Node> grid;
    kit::Hud(Node::Create("Screen"), kit::Grid({.columns = 4}).Into(grid));

    AddRows<DBEquipment>(R"([{"name_code": "StarBlade", "type": "weapon", "special": 1}])");
    auto piece = MakeShared<DBPlayerEquipmentItem>();
    piece->e_name_code = "StarBlade";
    piece->rarity = 3;
    ChestResultData result;
    result.equipments.push_back(piece);
    // A shard entry is listed even with a count of 0, while a material with 0 is left out. That
    // gives three icons, in the order equipment, shard, gold. The special flag of the first is not
    // on the piece but comes from the catalogue row found by its e_name_code.
    result.shards["Knight"] = 0;
    result.material["boots"] = 0;
    result.gold = 5;
    std::vector<Ref<ItemReward>> icons = OfferMgr::ShowChestResult(*grid, result);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->data.type, RewardType::equipment);
    EXPECT_EQ(icons[0]->data.special, 1);
    EXPECT_EQ(icons[1]->data.type, RewardType::shard);
    EXPECT_EQ(icons[2]->data.type, RewardType::gold);

    auto bundle = MakeShared<OfferData>();
    bundle->skins["red"] = 1;
    bundle->EnableRandom = true;
    // The new list replaces the three icons of the chest result, so the grid ends with one child.
    icons = OfferMgr::ShowReturnList(bundle, *grid, true);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_TRUE(icons[0]->data.random_item);
    EXPECT_TRUE(icons[0]->data.hide_count);
    EXPECT_EQ(grid->ChildCount(), 1);

    OfferMgr::Show(nullptr, *grid);
    RunFrames();
    EXPECT_EQ(grid->ChildCount(), 0);
}

TEST_F(RewardRevealTest, APreviewRollsItsTableOrReadsARewardString) {
    AddRows<DBGachaBox>(R"([{"boxId": "Pictured", "item": "Gold", "icon": "chest_gold", "min": 1, "max": 1},
        {"boxId": "Coins", "item": "Gold", "min": 40, "max": 40}])");
    GachaBoxItem& preview = Node::Create("Preview").Add<GachaBoxItem>();
    preview.layoutHolder = preview.GetNode().AddChild("Grid");

    preview.ShowRewardString("Gold:100");
    ASSERT_EQ(preview.layoutHolder->ChildCount(), 1);
    EXPECT_EQ(preview.layoutHolder->Child(0).Require<ItemReward>().txtCount->Text(), "100");

    // A string without a colon names a box here, and its table is rolled. Equal min and max make
    // the roll certain: 40. The earlier icon is replaced, not joined.
    preview.ShowRewardString("Coins");
    ASSERT_EQ(preview.layoutHolder->ChildCount(), 1);
    EXPECT_EQ(preview.layoutHolder->Child(0).Require<ItemReward>().data.count, 40);

    // This box has an icon of its own in its row, so the grid of items is switched off.
    preview.ShowGachaBox("Pictured");
    EXPECT_FALSE(preview.layoutHolder->IsActiveSelf());
}

}  // namespace
