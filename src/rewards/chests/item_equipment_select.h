#pragma once

#include "data/rewards/item_reward_data_config.h"
#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class ItemReward;
class UiGroup;

// Plain; chosen, with a check mark; or dimmed with a lock while another one is chosen.
GV_ENUM(ItemEquipmentSelectStatus, Default, OnSelect, OnLock);

// One possible pick of a select chest.
class ItemEquipmentSelect : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Items/ItemEquipmentSelect";

    void SetItem(const ItemRewardDataConfig& pick);
    void SetStatus(ItemEquipmentSelectStatus status);
    ItemEquipmentSelectStatus Status() const { return m_Status; }
    void Click();

    ItemRewardDataConfig m_ItemRewardData;
    Action<ItemEquipmentSelect&> m_OnClick;
    Ref<ItemReward> m_Icon;
    Ref<Node> m_Check, m_Lock;
    Ref<UiGroup> m_Group;

private:
    ItemEquipmentSelectStatus m_Status = ItemEquipmentSelectStatus::Default;
};
