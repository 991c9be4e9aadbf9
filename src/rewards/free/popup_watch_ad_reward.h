#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

struct OfferData;

// The offer of a bonus for an ad. It cannot be closed for a moment, so that a hurried tap does not turn it down.
class PopupWatchAdReward : public SingletonPopup<PopupWatchAdReward> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/WatchAdReward/PopupWatchAdReward";

    static PopupWatchAdReward& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupWatchAdReward"); }

    using SingletonPopup::Show;
    // `next` learns whether the ad was watched through.
    void Show(const std::string& placement, const Shared<OfferData>& reward, Action<bool> next);
    void ClickAd();
    void ClickHide();
    void ClickOutside();

    Ref<Node> listRewardHolder, buttonX;
    Action<bool> WatchRewardNextAction;
    std::string location;
    bool enableClose = false;

private:
    void Finish(bool watched);
    Routine AllowCloseLater();
};
