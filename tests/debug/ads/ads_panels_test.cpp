/*
 * Works the ad and local-notification layouts through their buttons, then reads the outcome from
 * the status labels, the ad service and the notification states. The fixture puts both layouts on
 * one screen, so a test reaches any of the buttons by name without opening a panel. The ad tests
 * script how the service loads or fills an ad before they tap, because the labels follow what the
 * service does over simulated time. The notification tests compare what was delivered at once with
 * what is still pending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ad_rewards/data_ad_rewards.h"
#include "data/save/db_user_property.h"
#include "debug/ads/ui_test_ads.h"
#include "debug/ads/ui_test_local_notification.h"
#include "engine/scene/prefab.h"
#include "engine/time/wall_clock.h"
#include "foundation/kit/kit.h"
#include "foundation/notifications/local_notification_mgr.h"
#include "platform/local_notifications.h"
#include "support/free_rewards_test.h"
#include "support/screenshot.h"

namespace {

// Both layouts on a screen of their own, as the debug panel holds them, for a player with ads from the stand-in
// service.
class AdsPanelsTest : public FreeRewardsTest<DataTest> {
protected:
    AdsPanelsTest() {
        m_Screen = &Node::Create("Screen");
        kit::Hud(*m_Screen, kit::Column({.gap = 16}, kit::Instance(TestLayoutTemplates::kAds),
                                        kit::Instance(TestLayoutTemplates::kLocalNotification))
                                .Width(560)
                                .At(kit::Anchor::Center));
        RunFrames(2);
    }

    static AdService& Service() { return Services::Get<AdService>(); }
    static LocalNotifications& Notifications() { return Services::Get<LocalNotifications>(); }
    // Keyed by notification id, with the minutes left until it fires. The tests compare these
    // values exactly, so scheduling and reading have to see the same clock time.
    static std::map<int, double> PendingMinutes() {
        std::map<int, double> minutes;
        for (const LocalNotifications::Scheduled& each : Notifications().Pending())
            minutes[each.id] = (each.notification.fireTime - WallClock::Now()).TotalMinutes();
        return minutes;
    }

    Node* m_Screen = nullptr;
};

TEST_F(AdsPanelsTest, TheRewardedStatusGoesFromLoadingToReadyWhenTheServiceSaysSo) {
    EXPECT_EQ(TextOf("RewardedStatus"), "Ready");
    Screenshot("test_ads_layouts");

    // Spent, the video loads again.
    Service().m_Script.loadSeconds = 10;
    Tap("BtnRewardedAd");
    WatchAd();
    EXPECT_NE(TextOf("RewardedStatus"), "Ready");
    MyMaxSDKManager::getInstance().CheckReloadRewardedVideo(true);
    EXPECT_EQ(TextOf("RewardedStatus"), "Loading");
    // Five of the ten scripted seconds pass, so the load is still under way. The wait of up to
    // eight more reaches thirteen, past its end.
    RunSeconds(5);
    EXPECT_EQ(TextOf("RewardedStatus"), "Loading");
    EXPECT_TRUE(RunUntil([] { return TextOf("RewardedStatus") == "Ready"; }, 8));
}

TEST_F(AdsPanelsTest, AnInterstitialThatIsNotLoadedIsAskedForAndTheToastSaysSo) {
    // The one loaded at the start is spent, and no other comes.
    Service().m_Script.fill = false;
    Tap("BtnInterstitialAd");
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCloseAd"); }));
    // The ad has to be gone before the thanks popup can be closed.
    ASSERT_TRUE(RunUntil([] { return !IsShown("BtnCloseAd"); }));
    RunSeconds(2);
    Tap("BtnClose");  // the thanks that follow an interstitial
    RunSeconds(1);
    EXPECT_NE(TextOf("InterstitialStatus"), "Ready");

    // Counted after the first ad is spent, so that the difference below is the load caused by this
    // tap.
    const size_t loads = Service().m_Loads.size();
    Tap("BtnInterstitialAd");
    EXPECT_EQ(Service().m_Loads.size(), loads + 1) << "a reload at once";
    EXPECT_EQ(TextOf("InterstitialStatus"), "Loading");
    EXPECT_TRUE(IsShown("Toast"));
    // Leaves time for a late ad to appear. With the fill off, none may.
    RunSeconds(3);
    EXPECT_FALSE(IsShown("BtnCloseAd")) << "nothing to show";
}

TEST_F(AdsPanelsTest, TheOtherAdButtonsWorkTheBannerTheDebuggerAndTheRewardLadder) {
    Tap("BtnShowBanner");
    RunSeconds(1);
    EXPECT_TRUE(Service().IsBannerShown());
    Tap("BtnHideBanner");
    EXPECT_FALSE(Service().IsBannerShown());
    Tap("BtnMaxSDK");
    EXPECT_EQ(Service().m_DebuggerOpened, 1);

    DBUserProperty& progress = *DBHelper::GetGameData()->data;
    // Raised to 4 first, so that the return to 1 shows as a change.
    progress.GetAdRewards()->current_level = 4;
    Tap("BtnResetAdsReward");
    EXPECT_EQ(DBHelper::GetGameData()->data->GetAdRewards()->current_level, 1);
}

TEST_F(AdsPanelsTest, EachNotificationButtonSendsItsRemindersAtOnce) {
    struct Case {
        std::string button;
        std::vector<int> ids;
    };
    for (const Case& c :
         {Case{"BtnNotiChestSilver", {1010}}, Case{"BtnNotiChestGold", {1011}}, Case{"BtnNotiPatrol", {1009}},
          Case{"BtnNotiStamina", {1012, 1013, 1014}}, Case{"BtnNotiFreeRuby", {1015, 1016, 1017}},
          Case{"BtnNotiDailyReward", {1002, 1003, 1004, 1005, 1006, 1007}}}) {
        // Shows that the delivery below comes from this row's button. The rows must therefore not
        // share an id: one delivered by an earlier row would fail here.
        for (const int id : c.ids) EXPECT_EQ(Notifications().CheckStatus(id), LocalNotifications::Status::Unknown);
        Tap(c.button);
        for (const int id : c.ids)
            EXPECT_EQ(Notifications().CheckStatus(id), LocalNotifications::Status::Delivered) << c.button << " " << id;
        // Sent at once means that nothing is left waiting for later.
        EXPECT_THAT(PendingMinutes(), testing::IsEmpty()) << c.button;
    }
    Tap("BtnNotiFirstSession");
    // 2880 minutes are two days. The loop already delivered 1003, so this button schedules it
    // anew. at() throws for an id that is not pending, which fails the test.
    EXPECT_EQ(PendingMinutes().at(1003), 2880) << "at the usual delays";
    Tap("BtnNotiSessionStart");
    EXPECT_EQ(Notifications().CheckStatus(1012), LocalNotifications::Status::Delivered);
    EXPECT_EQ(PendingMinutes().at(1015), 180) << "free rubies at their usual delay";
}

}  // namespace
