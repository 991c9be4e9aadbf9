#pragma once

#include "engine/scene/component.h"
#include "shop/offers/offer_countdown.h"

class UiLabel;

// The limited offers' button at home: shown while the feature is open and an offer is listed, with the time left of
// the one that runs out first; a tap is home's press on it.
class LimitedOfferButton : public Component {
public:
    void UpdateUI();

    Ref<UiLabel> m_LbTimeRemain;

private:
    OfferCountdown m_Countdown;
};
