/*
 * Keeps the league's rows in Data and tells the list only how many there are. The list then asks
 * for each cell through m_OnFill, and Fill writes the row of that index into the cell's line.
 * SetItems, AddItemsAt and RemoveItemsFrom end in Refresh, which keeps the count in step with
 * Data; code that changes Data directly gets no redraw.
 */
#include "home/league/endless_rank_item_list_adapter.h"

#include <algorithm>

#include "engine/ui/ui_list.h"
#include "foundation/kit/kit.h"
#include "home/league/endless_rank_item.h"

using namespace kit;

namespace {

constexpr float kLineHeight = 150;

}  // namespace

void EndlessRankItemListItemViewsHolder::CollectViews() {
    // The path follows the names "Views" and "EndlessRankItem" given in Describe; renaming either
    // leaves rankItem unset and Fill skips the cell.
    if (const Ref<Node> found = GetNode().FindChild("Views/EndlessRankItem")) rankItem = found->Get<EndlessRankItem>();
}

View EndlessRankItemListAdapter::Describe(EndlessRankItemListAdapter& adapter) {
    return List({.size = {0, kLineHeight}, .gap = 10, .padding = 8},
                View("Cell")
                    .Add(View("Views").Cover().Add(
                        Instance(EndlessRankItem::kTemplate).Named("EndlessRankItem").Cover()))
                    .With<EndlessRankItemListItemViewsHolder>())
        .Into(adapter.m_List)
        .On(&UiList::m_OnFill, adapter, &EndlessRankItemListAdapter::Fill);
}

void EndlessRankItemListAdapter::OnStart() {
    // Set before the callback, so a caller who finds it true may load at once and others wait for
    // onInitComplete.
    m_Initialised = true;
    Refresh();
    if (onInitComplete) onInitComplete();
}

void EndlessRankItemListAdapter::Fill(Node& cell, int index) {
    const Ref<EndlessRankItemListItemViewsHolder> holder = cell.Get<EndlessRankItemListItemViewsHolder>();
    if (!holder || !holder->rankItem || index < 0 || index >= static_cast<int>(Data.size())) return;
    holder->rankItem->SetupData(&Data[index].rankingData);
}

void EndlessRankItemListAdapter::SetItems(std::vector<EndlessRankItemListItemModel> items) {
    Data = std::move(items);
    Refresh();
}

void EndlessRankItemListAdapter::AddItemsAt(int index, std::vector<EndlessRankItemListItemModel> items) {
    // A negative index inserts at the front, one past the end appends.
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    Data.insert(Data.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    Refresh();
}

void EndlessRankItemListAdapter::RemoveItemsFrom(int index, int count) {
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    // Clamped after the index, as it depends on it: with 10 rows, index 8 and count 5 remove the
    // last 2.
    count = std::clamp(count, 0, static_cast<int>(Data.size()) - index);
    Data.erase(Data.begin() + index, Data.begin() + index + count);
    Refresh();
}

void EndlessRankItemListAdapter::Refresh() {
    if (m_List) m_List->SetCount(static_cast<int>(Data.size()));
}
