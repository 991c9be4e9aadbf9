#pragma once

#include "engine/scene/component.h"

// Keeps a perk offer's column clear of the run's experience bar across the top of the screen: the column stays
// centred while it fits below the bar, and once it is too tall for that (a Remove Ads row under the rerolls on a
// short screen) its top padding grows just enough to hold it under the bar.
class OfferBelowBar : public Component {
public:
    void LateUpdate() override;

    // The screen's column, and how far from its top edge the bar ends, gap included.
    Ref<Node> m_Column;
    float m_BarBottom = 0;

private:
    // The column's own top padding, the least it takes.
    float m_LeastTop = -1;
};
