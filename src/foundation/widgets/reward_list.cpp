/*
 * Keeps a row of rewards and draws them in a horizontal list. Describe builds the list, stores it
 * in m_List and connects its fill event to Fill, which draws the entry of Data at the index it is
 * given. The methods that change entries edit Data first and then call Refresh, which tells the
 * list the new count. RetrieveDataAndUpdate adds blank entries after a delay, through
 * OnDataRetrieved and AddItemsAt.
 */
#include "foundation/widgets/reward_list.h"

#include "data/rewards/item_reward_data.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_list.h"
#include "foundation/kit/kit.h"
#include "foundation/text/number_format.h"

using namespace kit;

namespace {

constexpr float kRetrieveDelay = 0.5f;
constexpr float kCellSize = 104;

// The reward cell. TODO(rewards): a copy of the ItemReward template, which draws the reward's icon, frame and count.
View RewardCell() {
    // The node names are a contract: CollectViews looks up "Views/ItemReward" and Fill looks up
    // "Empty". "Empty" starts hidden and is shown for an entry without a reward.
    return View("Cell").Add(View("Views").Cover().Add(Slot(Tone::Reward).Named("ItemReward").Cover()),
                            Socket().Named("Empty").Cover().Hidden());
}

// The kit's picture of a currency, and a gift for any other reward.
Sprite StandInIcon(RewardType type) {
    switch (type) {
        case RewardType::gold:
            return Sprite::Load(icons::kGold);
        case RewardType::ruby:
            return Sprite::Load(icons::kRuby);
        case RewardType::stamina:
            return Sprite::Load(icons::kStamina);
        // A reward type without a case of its own still gets a picture.
        default:
            return Sprite::Load(icons::kGift);
    }
}

}  // namespace

void ItemRewardItemViewsHolder::CollectViews() {
    // Fill draws nothing in a cell whose holder has not found this node.
    itemReward = GetNode().FindChild("Views/ItemReward");
}

View ItemRewardHorizontalListAdapter::Describe(ItemRewardHorizontalListAdapter& adapter) {
    // The cell size, gap and padding are fixed here, and each cell carries the holder that Fill
    // asks for.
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
    // The index is checked against Data because the list holds just a count, not the entries
    // themselves.
    if (!holder || !holder->itemReward || index < 0 || index >= static_cast<int>(Data.size())) return;
    const Shared<ItemRewardData>& reward = Data[index].rewardData;
    // An entry whose reward is still on its way shows an empty place.
    holder->itemReward->SetActive(static_cast<bool>(reward));
    // Both nodes are set either way, never just switched on, so a cell filled a second time does
    // not keep the state of its former entry.
    if (const Ref<Node> empty = cell.FindChild("Empty")) empty->SetActive(!reward);
    if (!reward) return;
    // TODO(rewards): ItemReward::data = reward and ItemReward::UpdateUI(false) draw the whole cell.
    reward->Normalize();
    if (const Ref<Node> icon = holder->itemReward->FindDescendant("Icon")) {
        icon->Require<UiImage>().SetSprite(StandInIcon(reward->type));
    }
    if (const Ref<UiLabel> count = holder->itemReward->GetInChildren<UiLabel>(Inactive::Include)) {
        // A hidden count is written as empty text, which also clears a number left by an earlier
        // fill.
        count->SetText(reward->hide_count ? "" : AbbrevationUtils::AbbreviateNumber(reward->count));
    }
}

void ItemRewardHorizontalListAdapter::SetItems(std::vector<ItemRewardItemModel> items) {
    Data = std::move(items);
    Refresh();
}

void ItemRewardHorizontalListAdapter::AddItemsAt(int index, std::vector<ItemRewardItemModel> items) {
    // An index out of range is pulled to the nearest end: with 3 entries, 9 becomes 3 and appends,
    // and -1 becomes 0 and puts the items in front.
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    // The items are moved, not copied, as the vector was taken by value and is not used again.
    Data.insert(Data.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    Refresh();
}

void ItemRewardHorizontalListAdapter::RemoveItemsFrom(int index, int count) {
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    // The index is limited first, so the room left cannot be negative. With 4 entries, index 2 and
    // count 5 remove the last 2; a negative count removes none.
    count = std::clamp(count, 0, static_cast<int>(Data.size()) - index);
    Data.erase(Data.begin() + index, Data.begin() + index + count);
    Refresh();
}

void ItemRewardHorizontalListAdapter::RetrieveDataAndUpdate(int count) {
    // A negative count is raised to 0, since as a vector size it would turn into a huge number.
    Invoke("RetrieveDataAndUpdate", kRetrieveDelay,
           [this, count] { OnDataRetrieved(std::vector<ItemRewardItemModel>(std::max(0, count))); });
}

void ItemRewardHorizontalListAdapter::OnDataRetrieved(std::vector<ItemRewardItemModel> newItems) {
    // The end is worked out when the entries arrive, so changes made to Data during the delay are
    // taken into account.
    AddItemsAt(static_cast<int>(Data.size()), std::move(newItems));
}

void ItemRewardHorizontalListAdapter::Refresh() {
    // Before Describe has supplied a list, the change stays in Data alone; the Refresh in OnStart
    // passes it on.
    if (m_List) m_List->SetCount(static_cast<int>(Data.size()));
}
