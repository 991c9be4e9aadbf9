#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

struct ItemRewardData;
class ItemReward;
class UiList;

namespace kit {
class View;
}

// One entry of a reward list: none while its reward is still on its way.
struct ItemRewardItemModel {
    Shared<ItemRewardData> rewardData;
};

// The cell of a reward list, which finds its reward at "Views/ItemReward".
class ItemRewardItemViewsHolder : public Component {
public:
    Ref<ItemReward> itemReward;

    void OnCreate() override { CollectViews(); }
    void CollectViews();
};

// A horizontal row of reward cells over a recycling list: only the cells in view exist. Each change of the entries
// redraws what is in view.
class ItemRewardHorizontalListAdapter : public Component {
public:
    std::vector<ItemRewardItemModel> Data;
    Action<> onInitComplete;

    // A row of reward icons.
    static kit::View Describe(ItemRewardHorizontalListAdapter& adapter);

    void OnStart() override;

    void SetItems(std::vector<ItemRewardItemModel> items);
    void AddItemsAt(int index, std::vector<ItemRewardItemModel> items);
    void RemoveItemsFrom(int index, int count);
    // Appends `count` entries without rewards half a game second later, as a page that is still loading.
    void RetrieveDataAndUpdate(int count);
    void OnDataRetrieved(std::vector<ItemRewardItemModel> newItems);

    Ref<UiList> m_List;

private:
    void Fill(Node& cell, int index);
    void Refresh();
};
