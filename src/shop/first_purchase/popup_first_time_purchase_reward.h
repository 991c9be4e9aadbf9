#pragma once

#include <string>

#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class UiLabel;

// The gift for the first pack taken with money: before it the popup shows the gift and leads to the shop, after it
// the gift is claimed once, and then it is gone for good.
class PopupFirstTimePurchaseReward : public SingletonPopup<PopupFirstTimePurchaseReward> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupFirstTimePurchaseReward";
    static PopupFirstTimePurchaseReward& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupFirstTimePurchaseReward");
    }

    PopupFirstTimePurchaseReward() { m_CountsInHome = true; }

    void Show() override;
    void Hide() override;
    void UpdateUI();
    void UpdateText();
    void ClickClaim();
    void ClickGoToShop();

    std::string firstPurchaseBoxName = "FirstPurchaseReward";
    bool m_CanClaim = false;
    Ref<GachaBoxItem> m_GachaBoxItem;
    Ref<Node> m_BtnClaim, m_BtnGoToShop;
    Ref<UiLabel> m_LbTitle, m_LbDesc;

private:
    Task<> Claim();
};
