/*
 * Puts drops on the field: experience, gold, rubies, pickups and rolled rewards. Each kind goes
 * through SpawnDrop, which makes a node from the template and enters its controller in
 * m_ListItemDrops, the list that magnets and clearing work from. The caller then sets tier and
 * look where the kind has them, and DropItem comes last to start the drop with its reward data.
 */
#include "data/rewards/drop_item_data.h"
#include "data/rewards/item_drop_config.h"
#include "data/rewards/offer_data.h"
#include "enemies/units/enemy_controller.h"
#include "rules/loot/gacha_manager.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/drops/pickup_looks.h"
#include "run/hud/exp_item_controller.h"
#include "run/scene/in_game_base.h"

// Null when the template is empty, no node comes back or the node has no controller; such a node
// is not listed. The caller does not own the result and should use it at once.
ItemDropController* InGameBase::SpawnDrop(const Prefab<>& prefab, Vec2 position) {
    if (!prefab) return nullptr;
    const Ref<Node> node = prefab.Spawn(position, 0, &InGameManager::GetItemDropParent());
    const Ref<ItemDropController> drop = node ? node->Get<ItemDropController>() : Ref<ItemDropController>();
    if (!drop) return nullptr;
    m_ListItemDrops.emplace_back(drop);
    return drop.Get();
}

void InGameBase::SpawnEXPDrop(EXPItem item, const DropItemData& data, Vec2 position, float scaleSpeed) {
    // The tier and the reward data come separately and must agree; data of another type drops
    // nothing.
    if (IS_ENDED_GAME || item == EXPItem::None || data.type != RewardType::exp) return;
    if (ItemDropController* drop = SpawnDrop(m_PrefabEXP, position)) {
        // Tier and picture are set before DropItem, since a node from the pool may still carry
        // those of its last use.
        drop->m_EXPType = item;
        if (const Ref<EXPItemController> look = drop->GetNode().Get<EXPItemController>()) look->SetEXPImage(item);
        drop->DropItem(data, position, scaleSpeed);
    }
}

void InGameBase::SpawnGoldDrop(GoldDropType item, const DropItemData& data, Vec2 position, float scaleSpeed) {
    // Gold still drops after the game has ended, unlike experience and rubies.
    if (item == GoldDropType::None || data.type != RewardType::gold) return;
    if (ItemDropController* drop = SpawnDrop(m_PrefabGold, position)) {
        drop->m_GoldType = item;
        if (const Ref<GoldItemController> look = drop->GetNode().Get<GoldItemController>()) look->SetGoldImage(item);
        drop->DropItem(data, position, scaleSpeed);
    }
}

void InGameBase::SpawnRubyDrop(RubyDropType item, const DropItemData& data, Vec2 position, float scaleSpeed) {
    if (IS_ENDED_GAME || item == RubyDropType::None || data.type != RewardType::ruby) return;
    if (ItemDropController* drop = SpawnDrop(m_PrefabRuby, position)) {
        drop->m_RubyType = item;
        if (const Ref<RubyItemController> look = drop->GetNode().Get<RubyItemController>()) look->SetRubyImage(item);
        drop->DropItem(data, position, scaleSpeed);
    }
}

const Prefab<>& InGameBase::ItemDropPrefab(RewardType type) const {
    switch (type) {
        case RewardType::health_kit:
            return m_PrefabHealthKitDrop;
        case RewardType::bomb:
            return m_PrefabBomb;
        case RewardType::perk_chest:
            return m_PrefabPerkChest;
        case RewardType::gold_chest:
            return m_PrefabGoldChest;
        case RewardType::gold_magnet:
            return m_PrefabGoldMagnet;
        case RewardType::season_event_token:
            return m_PrefabEventToken;
        // Types without a case of their own get the magnet template, so a new pickup type needs a
        // case here to look like itself.
        default:
            return m_PrefabMagnet;
    }
}

void InGameBase::SpawnItemDrop(const DropItemData& data, const EnemyController* enemy, Vec2 position,
                               float scaleSpeed) {
    // The drop depends on its enemy still being active; a null enemy drops nothing. The overload
    // below has no such condition.
    if (enemy && enemy->IsActive()) SpawnItemDrop(data, position, scaleSpeed);
}

void InGameBase::SpawnItemDrop(const DropItemData& data, Vec2 position, float scaleSpeed) {
    if (ItemDropController* drop = SpawnDrop(ItemDropPrefab(data.type), position)) {
        drop->DropItem(data, position, scaleSpeed);
    }
}

void InGameBase::SpawnItemRewardDrop(const ItemDropConfig* config, Vec2 position, float scaleSpeed) {
    if (!config || IS_ENDED_GAME) return;
    // The box is rolled once by the config's tag, and a roll that gives nothing ends here.
    const Shared<OfferData> rolled = GachaManager::OpenGachaBox(config->tag, 1, 0, nullptr, 1);
    if (!rolled) return;
    for (const ItemRewardData& item : rolled->GetListItems()) {
        // Each rolled item becomes a drop of its own, so a box with three items puts three at the
        // same position.
        if (ItemDropController* drop = SpawnDrop(m_PrefabItemReward, position)) {
            drop->DropItem(item, position, scaleSpeed);
        }
    }
}
