/*
 * Draws a horizontal row of fixed-size reward cells and keeps it in step with the entries in Data.
 * Describe ties the list to the adapter and routes the list's fill event to Fill, which draws one
 * entry into one cell. The methods that change the entries end in Refresh, which gives the list
 * the new count. Data is public, but a direct write to it does not tell the list anything by
 * itself.
 */
#include "rewards/widgets/reward_list.h"

#include "data/rewards/item_reward_data.h"
#include "engine/ui/ui_list.h"
#include "foundation/kit/kit.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

constexpr float kRetrieveDelay = 0.5f;
constexpr float kCellSize = 104;

// An entry whose reward is still on its way shows an empty place.
View RewardCell() {
    return View("Cell").Add(View("Views").Cover().Add(Instance(ItemReward::kTemplate).Named("ItemReward")),
                            Socket().Named("Empty").Cover().Hidden());
}

}  // namespace

void ItemRewardItemViewsHolder::CollectViews() {
    if (const Ref<Node> found = GetNode().FindChild("Views/ItemReward")) itemReward = found->Get<ItemReward>();
}

View ItemRewardHorizontalListAdapter::Describe(ItemRewardHorizontalListAdapter& adapter) {
    return List({.size = {kCellSize, kCellSize}, .gap = 10, .padding = 8},
                RewardCell().With<ItemRewardItemViewsHolder>(), UiScroll::Direction::Horizontal)
        .Into(adapter.m_List)
        .On(&UiList::m_OnFill, adapter, &ItemRewardHorizontalListAdapter::Fill);
}

// Entries given before the list started are kept.
void ItemRewardHorizontalListAdapter::OnStart() {
    Refresh();
    if (onInitComplete) onInitComplete();
}

void ItemRewardHorizontalListAdapter::Fill(Node& cell, int index) {
    const Ref<ItemRewardItemViewsHolder> holder = cell.Get<ItemRewardItemViewsHolder>();
    // The index is tested against Data as it is now, so a fill for an entry that no longer exists
    // leaves the cell alone.
    if (!holder || !holder->itemReward || index < 0 || index >= static_cast<int>(Data.size())) return;
    const Shared<ItemRewardData>& reward = Data[index].rewardData;
    // Cells are reused, so both the reward and the "Empty" place are switched on every fill;
    // otherwise a cell would keep the look of its previous entry.
    holder->itemReward->SetActive(static_cast<bool>(reward));
    if (const Ref<Node> empty = cell.FindChild("Empty")) empty->SetActive(!reward);
    if (!reward) return;
    holder->itemReward->data = *reward;
    holder->itemReward->UpdateUI(false);
}

void ItemRewardHorizontalListAdapter::SetItems(std::vector<ItemRewardItemModel> items) {
    Data = std::move(items);
    Refresh();
}

void ItemRewardHorizontalListAdapter::AddItemsAt(int index, std::vector<ItemRewardItemModel> items) {
    // With 5 entries, index 9 becomes 5 and appends, and index -2 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    Data.insert(Data.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    Refresh();
}

void ItemRewardHorizontalListAdapter::RemoveItemsFrom(int index, int count) {
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    // The index is clamped first because this limit depends on it: with 5 entries, index 3 and
    // count 10 remove 2.
    count = std::clamp(count, 0, static_cast<int>(Data.size()) - index);
    Data.erase(Data.begin() + index, Data.begin() + index + count);
    Refresh();
}

void ItemRewardHorizontalListAdapter::RetrieveDataAndUpdate(int count) {
    Invoke("RetrieveDataAndUpdate", kRetrieveDelay,
           [this, count] { OnDataRetrieved(std::vector<ItemRewardItemModel>(std::max(0, count))); });
}

void ItemRewardHorizontalListAdapter::OnDataRetrieved(std::vector<ItemRewardItemModel> newItems) {
    // The end is measured when the entries arrive, not when they were asked for, so changes made
    // during the delay are respected.
    AddItemsAt(static_cast<int>(Data.size()), std::move(newItems));
}

void ItemRewardHorizontalListAdapter::Refresh() {
    // Without a list the entries simply wait in Data until a later Refresh, such as the one in
    // OnStart.
    if (m_List) m_List->SetCount(static_cast<int>(Data.size()));
}
