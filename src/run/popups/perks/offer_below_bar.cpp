/*
 * Works out, each frame, the top padding that puts the column's centred content at the bar's lower
 * edge.
 */
#include "run/popups/perks/offer_below_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

void OfferBelowBar::LateUpdate() {
    UiLayout* layout = m_Column ? m_Column->Get<UiLayout>().Get() : nullptr;
    if (!layout) return;
    UiLayoutStyle style = layout->Style();
    if (m_LeastTop < 0) m_LeastTop = style.padding.top;
    UiRect& rect = UiRect::Of(*m_Column);
    // With height 1000, bottom padding 20, content 800 and the bar ending at 100, the padding
    // becomes 200 - 1000 + 20 + 800 = 20.
    const float content = layout->MeasureHeight(rect.Width()) - style.padding.top - style.padding.bottom;
    // Centred between its paddings, the content's top lies (top + height - bottom - content) / 2 down.
    const float top =
        std::clamp(2 * m_BarBottom - rect.Height() + style.padding.bottom + content, m_LeastTop, m_BarBottom);
    // Skips changes under half a unit, so the style isn't set again every frame.
    if (std::abs(top - style.padding.top) < 0.5f) return;
    style.padding.top = top;
    layout->SetStyle(style);
}
