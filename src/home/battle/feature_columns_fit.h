#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

class UiLayout;
class UiRect;

// Keeps the feature buttons on both sides of the Battle tab between the offers along its top and its bottom edge,
// however many features a player has open and however short the screen: when the columns would be taller than that
// room, their pictures shrink, the same on both sides, and then the gaps between them; the captions keep their size.
class FeatureColumnsFit : public Component {
public:
    static constexpr float kPicture = 84, kLeastPicture = 48;
    static constexpr float kGap = 14, kLeastGap = 4;

    void LateUpdate() override;

    // The offers' row along the top, and the two columns, each pinned to the bottom edge.
    Ref<Node> m_Offers;
    std::vector<Ref<Node>> m_Columns;
    // Room kept above the offers, between them and the columns, and below the columns.
    float m_TopMargin = 0, m_OffersGap = 12, m_BottomMargin = 0;

private:
    struct Side {
        // Of every button, shown or not, so that one that shows later is of a size with the others.
        std::vector<UiRect*> pictures;
        std::vector<UiLayout*> layouts;
        int shown = 0, gaps = 0;
    };

    static void Collect(Node& column, Side& side);
    // The picture and the gap at which the side fits `room`, with `over` too much at full size.
    static std::pair<float, float> Fit(const Side& side, float over);

    float m_Picture = kPicture, m_Gap = kGap;
};
