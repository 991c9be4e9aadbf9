#pragma once

#include <string>

#include "analytics/ads/rewarded_request.h"
#include "foundation/singletons/singleton_object.h"

// The long-lived object on which the ad facade's waits run, so that they outlive the screen that asked.
class AdUtils : public SingletonObject<AdUtils> {
public:
    static AdUtils& getInstance() { return SingletonObject::getInstance("AdUtils"); }

    // Asks again while no ad is ready, in real time; the loading popup stays up meanwhile.
    Routine RetryRewarded(Shared<RewardedRequest> request);
    // Coming back to the app after a while may show an interstitial.
    void OnApplicationPause(bool paused) override;
};
