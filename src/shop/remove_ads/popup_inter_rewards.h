#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiLabel;
struct OfferData;

// A few rubies to thank the player for sitting through an interstitial, with a word on buying ad removal.
class PopupInterRewards : public SingletonPopup<PopupInterRewards> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Common/PopupInterRewards";

    static PopupInterRewards& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupInterRewards"); }

    static bool CanShow();
    // `next` gets true once the popup has gone, whether or not the rubies were taken.
    void ShowReward(const std::string& place, Action<bool> next);
    void ClickReceive();
    void OnClickRemoveAd();
    void Close();

    void OnEnable() override;
    void OnDestroy() override;

    Ref<Node> rewardHolder;
    Ref<UiLabel> txtBuyRemoveAdDesc;
    Ref<Node> btnRemoveAd;
    Action<bool> actionNext;
    Shared<OfferData> _offerData;
    std::string _location;

private:
    void UpdateRemoveAd();
};
