/*
 * Tests the ladder of rewards that is climbed by watching ads, together with its big-reward bar
 * and the daily reset. The popup shows the saved ladder state, and each claim pays into the save,
 * moves the current rung on and opens a reveal that has to be closed before the next step. The
 * rung and the big-reward step move separately, and the big reward looks at the number of ads
 * watched that day. Tests often write the saved state directly to start in the middle, and redraw
 * an open popup where it would not notice.
 */
#include "data/ad_rewards/ad_rewards.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/ad_rewards/db_ad_rewards.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/user_data.h"
#include "engine/ui/ui_image.h"
#include "home/tutorial/tutorial_mgr.h"
#include "rules/claims/ad_rewards_manager.h"
#include "shop/ad_rewards/popup_ad_rewards.h"
#include "support/free_rewards_test.h"

namespace {

// Three rungs, the last bought with rubies, and two big-reward steps.
class AdLadderTest : public FreeRewardsTest<> {
protected:
    // Only the first rung grows with the world, and only the third has a ruby price. Both boxes
    // hold fixed amounts, 500 and 700, so the gold tells which one was opened.
    AdLadderTest() {
        AddRows<DBAdRewards>(R"([
            {"id": 1, "reward_id": 1, "goal": 1, "rewards": [{"item_type": "gold", "amount": 100}],
             "data": {"bonus_by_chapter": 0.5}},
            {"id": 2, "reward_id": 2, "goal": 2, "rewards": [{"item_type": "ruby", "amount": 10}]},
            {"id": 3, "reward_id": 3, "goal": 3, "rewards": [{"item_type": "gold", "amount": 50}],
             "data": {"price_ruby": 30}}])");
        AddRows<DBAdRewardsBig>(R"([{"id": 1, "reward_id": 1, "goal": 1, "box": "Box1"},
                                    {"id": 2, "reward_id": 2, "goal": 2, "box": "Box2"}])");
        AddRows<DBGachaBox>(R"([{"boxId": "Box1", "item": "Gold", "min": 500, "max": 500},
                                {"boxId": "Box2", "item": "Gold", "min": 700, "max": 700}])");
        UserData::SetBestWorld(3);
        m_Save->ruby = 0;
    }

    // Shows the popup and lets it settle before a test taps on it.
    PopupAdRewards& Open() {
        PopupAdRewards& popup = PopupAdRewards::getInstance();
        popup.Show();
        RunSeconds(0.3f);
        return popup;
    }
    // Gives the live saved state, not a copy, so a test that writes to it changes what the game
    // sees.
    DataAdRewards& Ladder() { return *m_Progress.GetAdRewards(); }
};

TEST_F(AdLadderTest, ARungPaysItsGrownAmountOnlyForAnAdWatchedToTheEnd) {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, 1);
    EXPECT_FALSE(TutorialMgr::IsTutorialOpened("AdRewards"));
    Open();
    EXPECT_TRUE(TutorialMgr::IsTutorialOpened("AdRewards")) << "the ladder's first opening counts as its tutorial";
    Tap("BtnClaimAd");
    // An ad closed early leaves the rung where it was, so the same button can be tapped again
    // straight away.
    CloseAdEarly();
    EXPECT_EQ(m_Save->gold, 500) << "nothing for an ad closed early";
    EXPECT_EQ(Ladder().current_level, 1);
    EXPECT_FALSE(IsShown("PopupChestOpen2"));

    Tap("BtnClaimAd");
    WatchAd();
    // Best world 3 is two beyond the first, so the rung pays 100 × (1 + 0.5 × 2) = 200.
    EXPECT_EQ(m_Save->gold, 500 + 200) << "100, and half as much again for each world beyond the first";
    EXPECT_EQ(Ladder().current_level, 2);
    EXPECT_EQ(Ladder().ad_watched_today, 1);
    EXPECT_EQ(TextOf("PopupChestOpen2/Rewards"), "200");
    CloseReveal();
    EXPECT_EQ(TextOf("PopupAdRewards/BigRewardBar"), "1/1");

    // The claimed rung is ticked, the next is open, and a claim of the old one is ignored.
    PopupAdRewards& popup = PopupAdRewards::getInstance();
    EXPECT_TRUE(popup.listRewardItem[0]->checkIcon->IsActiveSelf());
    EXPECT_TRUE(popup.listRewardItem[1]->btnClaim->IsActiveSelf());
    // Calls the handler directly with the rung already claimed. The wait gives a wrongly started
    // ad or claim time to show itself.
    popup.OnClaimReward(popup.listDBAdRewards[0]);
    RunSeconds(5);
    EXPECT_EQ(Ladder().current_level, 2);
}

TEST_F(AdLadderTest, ARubyRungIsBoughtAndAShortBalanceTakesNothing) {
    // Starts at the ruby rung without climbing to it, with one ruby less than its price of 30.
    Ladder().current_level = 3;
    m_Save->ruby = 29;
    PopupAdRewards& popup = Open();
    EXPECT_FALSE(popup.listRewardItem[2]->btnClaim->IsActiveSelf());
    EXPECT_EQ(TextOf("PopupAdRewards/BtnClaimRuby"), "30");
    Tap("BtnClaimRuby");
    // A short balance leads to the ruby shop, and neither the rubies nor the rung may change. The
    // shop has to be closed again before the ladder can be tapped.
    EXPECT_TRUE(IsShown("PopupBuyRuby"));
    EXPECT_EQ(m_Save->ruby, 29);
    EXPECT_EQ(Ladder().current_level, 3);
    RunSeconds(0.5f);
    Tap("PopupBuyRuby/BtnClose");
    RunSeconds(0.5f);

    // Exactly the price is enough and leaves 0.
    m_Save->ruby = 30;
    Tap("BtnClaimRuby");
    EXPECT_EQ(m_Save->ruby, 0);
    EXPECT_EQ(m_Save->gold, 500 + 50) << "a rung without growth pays the same in every world";
    CloseReveal();

    // The top is reached: nothing more to claim today, the bar is full, the home badge is off.
    EXPECT_FALSE(IsShown("BtnClaimAd"));
    EXPECT_FALSE(IsShown("BtnClaimRuby"));
    EXPECT_FLOAT_EQ(popup.progressFillbar->FillAmount(), 1);
    EXPECT_FALSE(AdRewardsManager::getInstance().CanShowAdRewardsNoti());

    // The refresh pack starts the ladder again, and leaves the big reward and the day's ads.
    Ladder().ad_watched_today = 2;
    Ladder().current_level_big_reward = 2;
    popup.RefreshData();
    EXPECT_EQ(Ladder().current_level, 1);
    EXPECT_EQ(Ladder().current_level_big_reward, 2);
    EXPECT_EQ(Ladder().ad_watched_today, 2);
    EXPECT_TRUE(AdRewardsManager::getInstance().CanShowAdRewardsNoti());
}

TEST_F(AdLadderTest, BigRewardStepsOpenAtTheirGoalsThenShowTheDaysAdsAgainstMax) {
    PopupAdRewards& popup = Open();
    // With no ad watched the first goal of 1 is not reached, so the tap must pay nothing.
    Tap("BtnBigReward");
    EXPECT_EQ(m_Save->gold, 500) << "no ad watched yet";
    EXPECT_FALSE(popup.m_ChestNoti->IsActiveSelf());

    Ladder().ad_watched_today = 2;
    // The count was written behind the popup's back, so it has to redraw before the badge can
    // appear.
    popup.UpdateUI();
    EXPECT_TRUE(popup.m_ChestNoti->IsActiveSelf());
    // Two ads reach both goals, yet one tap opens one box: 500 and 500 make 1000, then 700 more
    // make 1700.
    Tap("BtnBigReward");
    EXPECT_EQ(m_Save->gold, 1000);
    CloseReveal();
    EXPECT_EQ(TextOf("PopupAdRewards/BigRewardBar"), "2/2") << "the day's ads are not spent";
    Tap("BtnBigReward");
    EXPECT_EQ(m_Save->gold, 1700);
    CloseReveal();

    // Level 3 is one past the last of the two steps and stands for a finished bar. The text then
    // keeps the day's ads and shows MAX in place of a goal.
    EXPECT_EQ(Ladder().current_level_big_reward, 3);
    EXPECT_EQ(TextOf("PopupAdRewards/BigRewardBar"), "2/MAX");
    EXPECT_FALSE(IsShown("BtnBigReward"));
    EXPECT_TRUE(popup.m_TextFullBigReward->IsActiveSelf());
}

TEST_F(AdLadderTest, AnOpenLadderStartsAgainJustAfterMidnight) {
    GetClock().Set(DateTime(2025, 3, 4, 23, 59, 50));
    // Lets the game take note of 4 March before the state is written. Otherwise opening the popup
    // could count as the first visit of a new day and clear the values too early.
    DBHelper::IsNewDailyAdRewards();
    Ladder() = {.current_level = 3, .ad_watched_today = 4, .current_level_big_reward = 2};
    PopupAdRewards& popup = Open();
    // The clock started ten seconds before midnight, so this crosses into the next day while the
    // popup is open. The popup must notice by itself, as nothing here reopens or redraws it.
    RunSeconds(14);
    EXPECT_EQ(Ladder().current_level, 1);
    EXPECT_EQ(Ladder().ad_watched_today, 0);
    EXPECT_TRUE(popup.listRewardItem[0]->btnClaim->IsActiveSelf());
    EXPECT_EQ(TextOf("PopupAdRewards/BigRewardBar"), "0/1");
}

}  // namespace
