/*
 * Sets up a stored player, a game that began ten minutes ago and a rewarded ad that is ready. A
 * test starts the ad itself, then calls WatchAd or CloseAdEarly, which wait for the close button
 * before they let time pass.
 */
#pragma once

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/my_max_sdk_manager.h"
#include "analytics/tracking/game_time.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "platform/ad_service.h"
#include "support/data_test.h"
#include "support/ui_test.h"

// A player, and ads through the stand-in service: its card plays for three seconds and can be closed early.
template <class Data = DataTest>
class FreeRewardsTest : public WithUi<Data> {
protected:
    FreeRewardsTest() {
        GameTime::start_game_time() = WallClock::UtcNow() - TimeSpan::FromMinutes(10);
        AdMediationMgr::InitAds();
        EXPECT_TRUE(this->RunUntil([] {
            return Services::Get<AdService>().IsReady(AdFormat::Rewarded, MyMaxSDKManager::getInstance().adRewardId);
        }));
    }

    void WatchAd() {
        ASSERT_TRUE(this->RunUntil([] { return WithUi<Data>::IsShown("BtnCloseAd"); }));
        // Outlasts the three-second card, where the one second in CloseAdEarly falls short of it.
        this->RunSeconds(4);
    }
    void CloseAdEarly() {
        ASSERT_TRUE(this->RunUntil([] { return WithUi<Data>::IsShown("BtnCloseAd"); }));
        this->RunSeconds(1);
        this->Tap("BtnCloseAd");
        this->RunSeconds(1);
    }
    // Closes the reveal of a grant.
    void CloseReveal() {
        this->RunSeconds(1);
        this->Tap("BtnOk");
        this->RunSeconds(0.5f);
    }

    // Initialised before the constructor's body, so the player exists when ads start. m_Progress
    // refers into it and must stay declared after it.
    Shared<DBGameData> m_Save = this->CreatePlayer();
    DBUserProperty& m_Progress = *m_Save->data;
};
