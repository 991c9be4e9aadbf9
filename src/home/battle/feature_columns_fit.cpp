/*
 * Shrinks the pictures and gaps of the feature columns until the columns fit under the offers.
 * Every LateUpdate collects the buttons of each column afresh, works out the column's height at
 * full size, lets Fit turn the excess into a picture size and a gap, and applies the smallest
 * result to all columns. Sizes are written only when they differ from the last ones applied.
 */
#include "home/battle/feature_columns_fit.h"

#include <algorithm>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

// Walks nested layouts too. Three shown buttons and a shown group of two more give 4 entries with
// 3 gaps, plus 1 gap inside the group: 5 pictures and 4 gaps.
void FeatureColumnsFit::Collect(Node& column, Side& side) {
    UiLayout* layout = column.Get<UiLayout>().Get();
    if (!layout) return;
    side.layouts.push_back(layout);
    int shown = 0;
    for (Node* child : column.Children()) {
        if (UiRect::Of(*child).IgnoresLayout()) continue;
        if (child->IsActiveSelf()) ++shown;
        if (!child->Get<UiButton>()) {
            if (child->IsActiveSelf()) Collect(*child, side);
            continue;
        }
        if (const Ref<Node> picture = child->FindChild("Icon")) {
            side.pictures.push_back(&UiRect::Of(*picture));
            if (child->IsActiveSelf()) ++side.shown;
        }
    }
    // The lower bound keeps a column with nothing shown from counting as minus one gap.
    side.gaps += std::max(0, shown - 1);
}

// For 5 pictures, 4 gaps and 125 too much, the pictures give 105 and the gaps 20, so 63 and 9. For
// 200 too much they give 105, then 40, then 55 more: 52 and 4.
std::pair<float, float> FeatureColumnsFit::Fit(const Side& side, float over) {
    if (over <= 0 || side.shown == 0) return {kPicture, kGap};
    const float count = static_cast<float>(side.shown);
    const float gaps = static_cast<float>(side.gaps);
    // A quarter off the pictures first, then the gaps down to their least, then the pictures again.
    const float picturesFirst = std::min(over, count * kPicture / 4);
    over -= picturesFirst;
    const float gapsTaken = gaps > 0 ? std::min(over, gaps * (kGap - kLeastGap)) : 0;
    over -= gapsTaken;
    const float picture = kPicture - (picturesFirst + over) / count;
    return {std::max(kLeastPicture, picture), gaps > 0 ? kGap - gapsTaken / gaps : kGap};
}

void FeatureColumnsFit::LateUpdate() {
    if (!m_Offers) return;
    const float room =
        UiRect::Of(GetNode()).Height() - m_TopMargin - UiRect::Of(*m_Offers).Height() - m_OffersGap - m_BottomMargin;
    std::vector<Side> sides;
    float picture = kPicture, gap = kGap;
    for (const Ref<Node>& column : m_Columns) {
        if (!column) continue;
        Side& side = sides.emplace_back();
        Collect(*column, side);
        // Its height with every picture and gap at full size.
        const float full = UiRect::Of(*column).Height() + static_cast<float>(side.shown) * (kPicture - m_Picture) +
                           static_cast<float>(side.gaps) * (kGap - m_Gap);
        // Measuring at full size keeps the result steady: 600 high at 63 and 9 counts as 725, so a
        // room of 600 gives 63 and 9 again.
        const auto [fitPicture, fitGap] = Fit(side, full - room);
        picture = std::min(picture, fitPicture);
        gap = std::min(gap, fitGap);
    }
    if (picture == m_Picture && gap == m_Gap) return;
    m_Picture = picture;
    m_Gap = gap;
    for (const Side& side : sides) {
        for (UiRect* rect : side.pictures) rect->SetSize({picture, picture});
        for (UiLayout* layout : side.layouts) {
            UiLayoutStyle style = layout->Style();
            style.gap = gap;
            layout->SetStyle(style);
        }
    }
}
