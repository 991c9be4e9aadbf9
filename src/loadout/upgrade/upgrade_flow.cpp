#include "loadout/upgrade/upgrade_flow.h"

#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/error_mgr.h"

namespace UpgradeFlow {

void Paid(const Grant& grant, const Action<bool>& done) {
    const BaseResponse response = grant();
    if (response.success != 1) return ErrorMgr::ShowError(&response);
    CallIfSet(done, false);
}

void FreeAd(const std::string& placement, LogParams log, Grant grant, Action<bool> done, Action<> notRewarded) {
    TKAdUtils::ShowRewardedVideo(
        placement,
        [grant = std::move(grant), done = std::move(done), notRewarded = std::move(notRewarded)](bool rewarded) {
            if (!rewarded) return CallIfSet(notRewarded);
            const BaseResponse response = grant();
            if (response.success != 1) return ErrorMgr::ShowError(&response);
            CallIfSet(done, true);
        },
        std::move(log));
}

}  // namespace UpgradeFlow
