#pragma once

#include "engine/scene/component.h"
#include "shop/offers/offer_countdown.h"

class UiImage;
class UiLabel;

// The merge offer's button at home: the worn weapon on its rarity's frame and the offer's time left, counted down each
// minute; hidden while the offer cannot show.
class OfferMergeItem : public Component {
public:
    void UpdateUI();
    void UpdateTime();
    void OnClickItem();

    Ref<UiImage> m_Frame, m_Picture;
    Ref<UiLabel> m_LbTimeRemain;

private:
    int m_Rarity = 0;
    OfferCountdown m_Countdown;
};
