#pragma once

#include "engine/scene/component.h"
#include "foundation/kit/view.h"

class LimitedOfferButton;
class OfferAdHeroItem;
class OfferMergeItem;
class UiLabel;

// The offers' buttons at home, in a row below the header: each shows while its offer can be taken, and the home
// refreshes them all with its feature check, which runs whenever a popup over it closes.
class OfferColumn : public Component {
public:
    static kit::View Describe();

    // Which buttons show.
    void Refresh();
    // The growth fund's dot, which home sets on the server's time.
    void ShowGrowthFundNoti();

    Ref<OfferAdHeroItem> m_AdHero;
    Ref<OfferMergeItem> m_Merge;
    Ref<LimitedOfferButton> m_Limited;
    // The gold offer gives way to the ad-hero offer.
    Ref<Node> m_Gold;
    Ref<UiLabel> m_GoldTime;
    // The growth fund, once its feature opens, with a dot while a reached rung waits.
    Ref<Node> m_GrowthFund, m_GrowthFundNoti;
    // The running season's offer, while a pack of it is left to buy.
    Ref<Node> m_SeasonEventOffer;
};
