#pragma once

#include "foundation/singletons/singleton_popup.h"

class UiLabel;
class UiSlider;

// Event tokens for gems: a count from 1 to the purchase limit on a slider with plus and minus, and its price. The wheel
// and the lottery open it when a play finds no token. It stays open after a purchase, which the reward shows.
class PopupSeasonEventSpinBuyToken : public SingletonPopup<PopupSeasonEventSpinBuyToken> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/PopupSeasonEventSpinBuyToken";

    static PopupSeasonEventSpinBuyToken& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupSeasonEventSpinBuyToken");
    }

    PopupSeasonEventSpinBuyToken() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }
    void Show() override;
    void UpdateUI();
    void OnClickAddToken();
    void OnClickSubToken();
    void OnSliderChange(float value);
    void OnClickBuy();

    Ref<UiSlider> slider;
    Ref<UiLabel> txtTitle, txtDesc, txtBuyCount, txtPrice;
    bool first_load = true;
    int tokenPrice = 100;
    int currentBuyCount = 1;
    int buy_limit = 100;
};
