#pragma once

#include <vector>

#include "data/rewards/item_reward_data.h"
#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"

class DailyQuestTab;
class ItemReward;

// The player's bag of countable things: chest keys, revive tokens, hero material, runes, hero shards, the select
// chests and the upgrade materials, under three tabs. A select chest opens from here into the pick-one chest popup.
class PopupInventory : public SingletonPopup<PopupInventory> {
public:
    GV_NESTED_ENUM(Tab, None = -1, Consumables, Items, All);

    static PopupInventory& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Home/PopupInventory", "PopupInventory");
    }
    PopupInventory() { m_CountsInHome = true; }

    void Show() override;
    void Hide() override;
    void ShowTab(Tab tab, bool force);
    void LoadData();
    void LoadListItems();
    void UpdateListItems();
    void UpdateUITab(Tab tab);
    void CheckNoti();
    void OnClickItem(ItemReward& item);
    void OnUpdateMoney();

    Tab currentTab = Tab::None;
    std::vector<ItemRewardData> m_ListItemsData;
    std::vector<Ref<DailyQuestTab>> listTab;
    std::vector<Ref<ItemReward>> m_ListItems;
    Ref<Node> m_PanelItems;
    Ref<DailyQuestTab> m_TabConsumable;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Whether the bag holds something to open, for the red dots of the inventory button and its Consumables tab.
class InventoryMgr {
public:
    static InventoryMgr& getInstance();
    bool HasConsumableItem() const;
};
