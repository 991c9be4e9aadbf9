/*
 * Tests the rewards offered for watching ads: the bonus after a run, the free chest, and the
 * reward shown in place of an interstitial. A placement's row first decides whether there is a
 * bonus and how large it is; the popup then waits for the player, and only a finished ad pays. The
 * caller's answer comes after the popup or the reveal has closed, so the tests look at the save
 * and at the recorded answers separately. Ads, taps and time are all scripted, and the order of
 * those steps is what most tests are about.
 */
#include "analytics/ads/mediation_utils.h"
#include "data/ad_rewards/db_watch_ad_reward.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/config/db_mediation.h"
#include "data/rewards/offer_data.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "foundation/events/notification_key.h"
#include "foundation/kit/theme.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/free/popup_start_chest.h"
#include "rewards/free/popup_watch_ad_reward.h"
#include "rewards/free/watch_ad_reward_utils.h"
#include "shop/remove_ads/popup_inter_rewards.h"
#include "support/free_rewards_test.h"

namespace {

using namespace WatchAdRewardUtils;

class AdBonusTest : public FreeRewardsTest<> {
protected:
    // Four placements, each with its own rule: campaign has a least bonus and a daily limit, arena
    // needs level 5, strike is switched off and survival offers only in turns. Rubies start at 0
    // so that later totals are just what was paid.
    AdBonusTest() {
        AddRows<DBWatchAdReward>(R"([
            {"id": 1, "level": 1, "location": "Campaign", "enable": true,
             "data": {"gold_percent": 0.5, "ruby_percent": 0.25, "min_gold": 600, "min_require": 100, "max_time": 2}},
            {"id": 2, "level": 5, "location": "arena", "enable": true, "data": {"gold_percent": 1, "max_time": 9}},
            {"id": 3, "level": 1, "location": "strike", "enable": false, "data": {"gold_percent": 1, "max_time": 9}},
            {"id": 4, "level": 1, "location": "survival", "enable": true,
             "data": {"gold_percent": 1, "max_time": 9, "cycle": 3}}])");
        m_Save->level = 1;
        m_Save->ruby = 0;
    }

    // The gold and rubies of the bonus; (-1, -1) for none.
    static std::pair<int, int> Bonus(const std::string& location, int gold, int ruby) {
        // A missing offer becomes (-1, -1) because 0 is a real amount, as in a bonus of rubies
        // only.
        const Shared<OfferData> bonus = CheckReward(location, gold, ruby);
        return bonus ? std::pair(static_cast<int>(bonus->gold), static_cast<int>(bonus->ruby)) : std::pair(-1, -1);
    }

    // Shows the offer and returns the list its callback fills. The list is shared with the
    // callback, so it stays valid whichever of the two lives longer, and it also shows a callback
    // that fires twice.
    std::shared_ptr<std::vector<bool>> Ask(const std::string& location, int gold) {
        auto answers = std::make_shared<std::vector<bool>>();
        AskWatchAdReward(location, CheckReward(location, gold, 0),
                         [answers](bool granted) { answers->push_back(granted); });
        return answers;
    }
};

TEST_F(AdBonusTest, TheBonusFollowsItsPlacementsRow) {
    struct Case {
        std::string location;
        int gold, ruby;
        std::pair<int, int> bonus;
    };
    // Campaign pays 0.5 of the gold and 0.25 of the rubies. 1000 gold gives 500, raised to 600;
    // 2000 gives 1000; 10 rubies give 2.5, rounded to 3. Below 100 gold the gold part is dropped
    // and not raised to 600.
    const Case cases[] = {
        {"campaign", 1000, 0, {600, 0}},  // the row is found in any case; half is raised to the least bonus
        {"CAMPAIGN", 2000, 10, {1000, 3}}, {"campaign", 80, 10, {0, 3}},  // too little gold for a gold bonus
        {"campaign", 80, 0, {-1, -1}},                                    // nothing to offer
        {"arena", 1000, 0, {-1, -1}},                                     // the player's level is too low
        {"strike", 1000, 0, {-1, -1}},                                    // switched off
        {"nowhere", 1000, 0, {-1, -1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.location + " " + std::to_string(test.gold));
        EXPECT_EQ(Bonus(test.location, test.gold, test.ruby), test.bonus);
    }

    // Both spellings add to the same count, which together reaches the limit of 2.
    IncreaseWatchCount("campaign");
    IncreaseWatchCount("CAMPAIGN");
    EXPECT_EQ(Bonus("campaign", 1000, 0), std::pair(-1, -1)) << "two bonuses a day";
    ClearWatchCounts();
    EXPECT_EQ(Bonus("Campaign", 1000, 0), std::pair(600, 0));

    // A cycle of 3 offers on every third chance.
    std::vector<int> offered;
    offered.reserve(7);
    // Asking is what moves the cycle on, so each call uses up one chance: chances 0, 3 and 6 offer
    // 100, the others nothing.
    for (int chance = 0; chance < 7; ++chance) offered.push_back(Bonus("survival", 100, 0).first);
    EXPECT_EQ(offered, (std::vector<int>{100, -1, -1, 100, -1, -1, 100}));
}

TEST_F(AdBonusTest, TheOfferWaitsBeforeItCanBeTurnedDown) {
    const auto answers = Ask("campaign", 1000);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupWatchAdReward/BtnClose"));
    PopupWatchAdReward::getInstance().ClickOutside();
    EXPECT_TRUE(IsShown("BtnWatchAd")) << "a tap outside does nothing yet";
    // Two seconds after opening, the close button is there. Until then neither it nor a tap
    // outside may end the offer.
    RunSeconds(1.5f);
    Tap("PopupWatchAdReward/BtnClose");
    EXPECT_EQ(*answers, std::vector<bool>{false});
    EXPECT_FALSE(IsShown("BtnWatchAd"));
    // The 1000 passed in is only what the bonus is worked out from; the save keeps its 500.
    EXPECT_EQ(m_Save->gold, 500);
}

TEST_F(AdBonusTest, OnlyAnAdWatchedToTheEndPaysTheBonusAndCountsIt) {
    auto answers = Ask("campaign", 1000);
    Tap("BtnWatchAd");
    // Closing the ad early ends this offer with a refusal, and the day's count is not touched. The
    // second half therefore has to ask again, with a fresh list.
    CloseAdEarly();
    EXPECT_EQ(*answers, std::vector<bool>{false});
    EXPECT_EQ(m_Save->gold, 500);
    EXPECT_EQ(GetWatchCount("campaign"), 0);

    answers = Ask("campaign", 1000);
    Tap("BtnWatchAd");
    WatchAd();
    // 500 and the least bonus of 600. The gold is paid and the watch counted as soon as the ad
    // ends, while the caller still waits for the reveal.
    EXPECT_EQ(m_Save->gold, 1100);
    EXPECT_EQ(GetWatchCount("Campaign"), 1);
    EXPECT_TRUE(answers->empty()) << "not before the reveal has closed";
    CloseReveal();
    EXPECT_EQ(*answers, std::vector<bool>{true});
}

TEST_F(AdBonusTest, TheFreeChestOpensForAWatchedAdAndThenRestsForItsFrame) {
    AddRows<DBMediation>(R"({"placement": "RewardMenuChest", "cap": 3, "pace": 24, "chance": 10000})");
    // Equal least and greatest amounts take chance out of the loot, so the payment is exactly 25.
    AddRows<DBGachaBox>(R"({"boxId": "SilverChest", "item": "Ruby", "min": 25, "max": 25})");
    m_Save->level = 2;
    EXPECT_FALSE(PopupStartChest::CheckShowReward()) << "below the level";
    m_Save->level = 3;
    // A true result also means that the popup has been opened, which is why the tap below needs no
    // Show.
    ASSERT_TRUE(PopupStartChest::CheckShowReward());
    RunSeconds(0.5f);

    Tap("BtnWatchAd");
    // Unlike the bonus offer, this popup stays open after an ad closed early and can be tried
    // again.
    CloseAdEarly();
    EXPECT_EQ(m_Save->ruby, 0);
    EXPECT_TRUE(IsShown("PopupStartChest")) << "still on offer";

    Tap("BtnWatchAd");
    WatchAd();
    EXPECT_EQ(m_Save->ruby, 25);
    CloseReveal();
    EXPECT_FALSE(IsShown("PopupStartChest"));
    EXPECT_FALSE(PopupStartChest::CheckShowReward()) << "claimed in this frame";
}

// The chest drawn is the loot table's: the plain one for the silver table, the gold one for a special table.
TEST_F(AdBonusTest, TheFreeChestIsDrawnAsItsLootTablesChest) {
    AddRows<DBGachaBox>(R"([{"boxId": "SilverChest", "item": "Ruby", "min": 25, "max": 25},
                            {"boxId": "SpecialChest1", "item": "Ruby", "min": 50, "max": 50}])");
    for (const auto& [box, type, idle] : {std::tuple{"SilverChest", "ChestSilver", "idle_chest_1"},
                                          std::tuple{"SpecialChest1", "ChestGold", "idle_chest_2"}}) {
        SCOPED_TRACE(box);
        // The configured table must be set before Show, which picks the chest's type and idle
        // animation from it.
        SetConfig("start_chest", box);
        PopupStartChest& popup = PopupStartChest::getInstance();
        popup.Show();
        RunSeconds(0.3f);
        EXPECT_EQ(popup.m_Chest->m_ChestType, type);
        EXPECT_TRUE(popup.m_Chest->skelGraphic->IsCurrent(0, idle));
        // Both passes share one popup instance, so it is closed and given time to finish before it
        // is shown with the other table.
        popup.ClosePopup();
        RunSeconds(0.5f);
    }
}

TEST_F(AdBonusTest, TheInterstitialRewardPaysOnceAndAlwaysLetsTheGameGoOn) {
    ASSERT_TRUE(PopupInterRewards::CanShow());
    auto answers = std::make_shared<std::vector<bool>>();
    // Each ShowReward gets its own copy of this callback, but the copies share the one list, so
    // the answers of both rounds add up in it.
    const auto record = [answers](bool next) { answers->push_back(next); };
    PopupInterRewards::getInstance().ShowReward("game_win", record);
    RunSeconds(0.3f);
    EXPECT_TRUE(IsShown("BtnRemoveAd"));
    Tap("PopupInterRewards/BtnReceive");
    EXPECT_EQ(m_Save->ruby, 5);
    EXPECT_TRUE(answers->empty());
    CloseReveal();
    EXPECT_EQ(*answers, std::vector<bool>{true});

    // Closing without taking the reward still answers true, as the game must go on either way; the
    // rubies stay at 5.
    PopupInterRewards::getInstance().ShowReward("game_lose", record);
    RunSeconds(0.3f);
    Tap("PopupInterRewards/BtnClose");
    EXPECT_EQ(*answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(m_Save->ruby, 5);
}

TEST_F(AdBonusTest, AnAdButtonLooksIdleWhileNoAdIsReady) {
    PopupStartChest::getInstance().Show();
    RunSeconds(0.3f);
    const Ref<UiImage> face = Shown("BtnWatchAd").Get<UiImage>();
    EXPECT_EQ(face->GetSprite(), kit::ButtonSprite(kit::Tone::Reward));

    // Another screen spends the ad, and no other comes.
    AdService& service = Services::Get<AdService>();
    // With no new ad to fill the gap, the one shown next is the last. The presenter reports it as
    // finished at once, so no ad has to be played out.
    service.m_Script.fill = false;
    service.m_Presenter = [](AdFormat, const std::string&, Action<bool> done) { done(true); };
    service.Show(AdFormat::Rewarded, MyMaxSDKManager::getInstance().adRewardId, "elsewhere");
    // The button changes its look on this message, so it is posted by hand once the ad is spent.
    MessageBus::Post(NotificationKey::OnRewardedVideoStateChange);
    EXPECT_EQ(face->GetSprite(), kit::ButtonSprite(kit::Tone::Neutral));
}

}  // namespace
