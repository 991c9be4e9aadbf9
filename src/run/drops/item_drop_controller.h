#pragma once

#include "data/enums/drop_types.h"
#include "data/rewards/drop_item_data.h"
#include "data/rewards/item_reward_data.h"
#include "engine/scene/component.h"

class HeroController;

// A pickup on the map: it waits until the hero comes near or a magnet calls it, then flies to the hero.
// TODO(run): the drop's flight out, its looks, its flight to the hero and what collecting it gives.
class ItemDropController : public Component {
public:
    // Falls out at `position`, carrying what the drop is worth.
    void DropItem(const DropItemData& data, Vec2 position, float /*scaleSpeed*/) {
        m_RewardData = ItemRewardData(data.type, data.count);
        m_RewardData.value = data.value;
        m_ChestFromBoss = data.isFromBoss;
        m_ChestNumber = data.chest_number;
        SetPosition(position);
    }
    void DropItem(const ItemRewardData& reward, Vec2 position, float /*scaleSpeed*/) {
        m_RewardData = reward;
        SetPosition(position);
    }
    // Starts the flight to the hero.
    void DoStartCollected() { FORCE_COLLECT = true; }
    // Vanishes with the collected animation.
    void DoAnimCollected() { SetActive(false); }
    void SetTarget(Ref<HeroController> hero) { m_Hero = std::move(hero); }

    ItemRewardData m_RewardData;
    ItemDropType m_ItemDropType = ItemDropType::Exp;
    EXPItem m_EXPType = EXPItem::None;
    GoldDropType m_GoldType = GoldDropType::None;
    RubyDropType m_RubyType = RubyDropType::None;
    bool FORCE_COLLECT = false;
    int m_ChestFromBoss = 0;
    int m_ChestNumber = 0;
    Ref<HeroController> m_Hero;
};
