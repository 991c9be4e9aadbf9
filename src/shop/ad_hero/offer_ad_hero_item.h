#pragma once

#include "engine/scene/component.h"
#include "shop/offers/offer_countdown.h"

class UiImage;
class UiLabel;

// The ad-hero offer's button at home: the portrait of the hero on offer and its time left, counted down each minute;
// hidden while the offer cannot show.
class OfferAdHeroItem : public Component {
public:
    void UpdateUI();
    void UpdateUI(bool canShow);
    void UpdateTime();
    void OnClickItem();

    Ref<UiImage> m_Portrait;
    Ref<UiLabel> m_LbTimeRemain;

private:
    OfferCountdown m_Countdown;
};
