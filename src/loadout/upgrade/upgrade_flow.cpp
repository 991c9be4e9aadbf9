/*
 * Runs the grant that a screen hands over, at once or after a rewarded ad, and reports success to
 * the screen's callback. Both ways end in the same check of the response, so a refusal never
 * reaches `done`.
 */
#include "loadout/upgrade/upgrade_flow.h"

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"

namespace UpgradeFlow {

namespace {

// True once the rules have granted; a refusal is told as asked.
bool Granted(const BaseResponse& response, Refusal refusal) {
    if (response.success == 1) return true;
    if (refusal == Refusal::Told) ErrorMgr::ShowError(&response);
    return false;
}

}  // namespace

void Paid(const Grant& grant, const Action<bool>& done, Refusal refusal) {
    if (Granted(grant(), refusal)) CallIfSet(done, false);
}

void FreeAd(const std::string& placement, LogParams log, Grant grant, Action<bool> done, Action<> notRewarded,
            Refusal refusal) {
    TKAdUtils::ShowRewardedVideo(
        placement,
        [grant = std::move(grant), done = std::move(done), notRewarded = std::move(notRewarded),
         refusal](bool rewarded) {
            // The grant has not run yet, so an ad without a reward leaves nothing to undo.
            if (!rewarded) return CallIfSet(notRewarded);
            if (Granted(grant(), refusal)) CallIfSet(done, true);
        },
        std::move(log));
}

}  // namespace UpgradeFlow
