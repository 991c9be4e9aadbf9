/*
 * Shows one of four badge nodes and writes the rank's text; each setter hides all four first, so a
 * reused badge keeps nothing of its last rank.
 */
#include "home/league/endless_rank_num_item.h"

#include <string>

#include "engine/ui/ui_label.h"

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void EndlessRankNumItem::ResetUI() {
    for (const Ref<Node>& badge : {top1, top2, top3, topOther}) Show(badge, false);
}

void EndlessRankNumItem::SetRank(int n) {
    // Zero and negative ranks count as unranked and get the dash.
    if (n < 1) return SetEmptyRank();
    ResetUI();
    Show(n == 1 ? top1 : n == 2 ? top2 : n == 3 ? top3 : topOther, true);
    if (m_TextRank) m_TextRank->SetText(std::to_string(n));
}

void EndlessRankNumItem::SetEmptyRank() {
    ResetUI();
    Show(topOther, true);
    if (m_TextRank) m_TextRank->SetText("-");
}

void EndlessRankNumItem::SetInfiniteRank() {
    ResetUI();
    Show(topOther, true);
    if (m_TextRank) m_TextRank->SetText("\u221e");
}
