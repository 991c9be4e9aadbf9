/*
 * Starts a story run with a rewarded advert already loaded, and gives the popup tests helpers to
 * play that advert to its end or cut it short.
 */
#pragma once

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/my_max_sdk_manager.h"
#include "analytics/tracking/game_time.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "platform/ad_service.h"
#include "run/run_scene_fixture.h"
#include "support/ui_test.h"

// A story run being played, with rewarded ads through the stand-in service: its card plays for three seconds and can
// be closed early.
class RunPopupsTest : public WithUi<RunSceneTest> {
protected:
    RunPopupsTest() {
        GameTime::start_game_time() = WallClock::UtcNow() - TimeSpan::FromMinutes(10);
        AdMediationMgr::InitAds();
        // The advert loads over time; waiting here lets StartAd find it ready at the first tap.
        EXPECT_TRUE(RunUntil([] {
            return Services::Get<AdService>().IsReady(AdFormat::Rewarded, MyMaxSDKManager::getInstance().adRewardId);
        }));
        MakeHero();
        StartStoryRun(2);
    }

    void StartAd(std::string_view button) {
        Tap(button);
        // A failed ASSERT leaves this helper only, and the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return IsShown("BtnCloseAd"); }));
    }
    // One second more than the card plays, so the reward has been answered.
    void FinishAd() { RunSeconds(4); }
    void CloseAdEarly() {
        // One second in, the card still has two to play, so closing it earns no reward.
        RunSeconds(1);
        Tap("BtnCloseAd");
        RunSeconds(0.5f);
    }
    static void SetRubies(int64_t rubies) {
        Game()->ruby = rubies;
        DBHelper::SaveGameData(Game());
    }
};
