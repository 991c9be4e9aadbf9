/*
 * Builds the template's row and keeps its stars and lock in two refs, through which SetData shows
 * the stars for an index and hides the lock once unlocked.
 */
#include "loadout/equipment/item_star_info.h"

#include "foundation/kit/kit.h"

void ItemStarInfo::SetData(int index, bool unlocked) {
    if (m_ImgLock) m_ImgLock->SetActive(!unlocked);
    if (m_Stars) kit::ShowStars(*m_Stars, index);
}

namespace {

using namespace kit;

void BuildItemStarInfo(ItemStarInfo& row) {
    Compose(row, Row({.gap = 10, .padding = {12, 4, 12, 4}}, Stars(0, 5, 28).Named("Stars").Into(row.m_Stars),
                     Spacer().Grow(), Icon(icons::kLock, 30).Named("Lock").Into(row.m_ImgLock))
                     .Height(38)
                     .FillWidth());
}

}  // namespace

GV_TEMPLATE(ItemStarInfo::kTemplate, BuildItemStarInfo);
