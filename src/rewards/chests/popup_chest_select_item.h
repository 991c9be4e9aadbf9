#pragma once

#include "data/rewards/item_reward_data_config.h"
#include "data/save/chest_select_item_type.h"
#include "engine/async/task.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class ItemEquipmentSelect;
class ItemReward;
class UiLabel;

// A select chest: the player picks one item of its rarity from the whole catalogue of gear or of stones. The pick is
// granted, one chest is used up, and the gain is revealed.
class PopupChestSelectItem : public SingletonPopup<PopupChestSelectItem> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Home/PopupChestSelectItem";

    static PopupChestSelectItem& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupChestSelectItem");
    }

    // `chestItem` is the inventory's entry: its rarity, whether it is an S chest, and how many are held. Without
    // `canOpen` the list is only shown.
    void Show(ChestSelectItemType chestType, const ItemRewardData& chestItem, bool canOpen);
    void Show() override;
    void Hide() override;
    void OnSelectItem(ItemEquipmentSelect& widget);
    void OnClickSelectItem();

    std::vector<ItemRewardDataConfig> m_ListItemsData;
    ChestSelectItemType m_Type{};
    ItemRewardData m_ChestItem;
    bool m_CanOpen = false;
    Prefab<ItemEquipmentSelect> m_PrefabItemEquipmentSelect;
    std::vector<Ref<ItemEquipmentSelect>> m_ListItems;
    Ref<ItemEquipmentSelect> m_CurItemSelected;
    Ref<ItemReward> m_CurChest;
    Ref<Node> m_PanelItems;
    Ref<Node> m_BtnSelect;
    Ref<UiLabel> txtMsg;

private:
    void LoadData();
    void UpdateUI();
    Task<> DoOpenSelectedItem();
};
