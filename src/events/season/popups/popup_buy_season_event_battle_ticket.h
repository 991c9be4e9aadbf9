#pragma once

#include "foundation/singletons/singleton_popup.h"

class UiLabel;
class UiSlider;

// Battle tickets for gems, once the day's battles are played: a count from 1 to the day's battles, and its price.
// A purchase leaves exactly that many battles for today.
class PopupBuySeasonEventBattleTicket : public SingletonPopup<PopupBuySeasonEventBattleTicket> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/PopupBuySeasonEventBattleTicket";

    static PopupBuySeasonEventBattleTicket& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupBuySeasonEventBattleTicket");
    }

    PopupBuySeasonEventBattleTicket() {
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
    int tokenPrice = 0;
    int currentBuyCount = 1;
    int buy_limit = 100;
};
