/*
 * Wraps a rewarded video in the loading overlay and the run's ad flag, then passes the answer on.
 */
#include "run/core/run_advert.h"

#include <utility>

#include "analytics/ads/tk_ad_utils.h"
#include "foundation/popups/popup_loading.h"
#include "run/core/in_game_manager.h"

void ShowRunRewardedVideo(const std::string& placement, Action<bool> onAnswer) {
    PopupLoading::Show("Loading");
    InGameManager::IS_SHOWING_AD = true;
    TKAdUtils::ShowRewardedVideo(placement, [onAnswer = std::move(onAnswer)](bool rewarded) {
        // Cleared even when the screen that asked has gone meanwhile.
        InGameManager::IS_SHOWING_AD = false;
        // The overlay is hidden before the caller hears the answer, so its handler starts with
        // both signs of the video gone.
        PopupLoading::Hide();
        CallIfSet(onAnswer, rewarded);
    });
}
