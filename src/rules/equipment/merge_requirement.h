#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/equipment/item_order.h"
#include "data/enums/equipment_type.h"
#include "data/enums/item_rarity.h"
#include "engine/core/shared.h"

struct AlchemyStoneModel;
struct EquipmentModel;

// Which items a merge takes. The merged item is one rarity above the highest of those it consumes.
namespace EquipmentUtils {

// What a merge needs besides its main item.
struct EquipmentMergeInputRequire {
    bool m_RequireSameNameCode = true;  // else any item of the main item's slot
    int m_NumberMaterial = 2;
    ItemRarity m_ItemRarity = ItemRarity::Common;
};

// No item stands for a Common one.
EquipmentMergeInputRequire GetEquipmentMergeRequireForInput(const EquipmentModel* main);
// The merge that made this item.
EquipmentMergeInputRequire GetEquipmentMergeRequireForOutput(const EquipmentModel& result);
// Whether `candidate` can be one of the materials. The main item itself, worn items and tokens are not excluded here.
bool CheckIsMergeMaterialForEquipment(const EquipmentModel& main, const EquipmentMergeInputRequire& require,
                                      const EquipmentModel& candidate);

// "weapon_3" for an Epic weapon.
std::string SlotKey(EquipmentType type, int rarity);
// By MergeKey over every owned item, worn ones included, tokens left out.
MergeCounts GetEquipmentCountByNameCodeAndRarity();
// By SlotKey over every owned item, tokens included.
MergeCounts GetEquipmentCountBySlotAndRarity();

// Whether the player owns the materials of a merge of `item`, which does not count as its own material.
bool CheckCanFuse(const EquipmentModel& item, const MergeCounts& byName, const MergeCounts& bySlot);
// Whether some item that nobody wears could be merged now.
bool CheckCanFuse();

// Counts by MergeKey, of gear or stones alike.
template <class Item>
MergeCounts CountByMergeKey(const std::vector<Shared<Item>>& items, ItemRarity highest = ItemRarity::Exalted) {
    MergeCounts counts;
    for (const auto& item : items) {
        if (item && item->m_Rarity <= static_cast<int>(highest))
            ++counts[ItemOrder::MergeKey(item->m_NameCode, item->m_Rarity)];
    }
    return counts;
}
// Equal items together, the largest group first. Not stable.
template <class Item>
void SortForMerging(std::vector<Shared<Item>>& items, const MergeCounts& counts) {
    std::sort(items.begin(), items.end(),
              [&](const auto& a, const auto& b) { return ItemOrder::ForMerging(*a, *b, counts) < 0; });
}
// Whether three of the list share a MergeKey.
template <class Item>
bool HasThreeOfAKind(const std::vector<Shared<Item>>& items) {
    MergeCounts counts;
    for (const auto& item : items) {
        if (item && ++counts[ItemOrder::MergeKey(item->m_NameCode, item->m_Rarity)] >= 3) return true;
    }
    return false;
}
// Only items up to Rare count: the merge of everything stops there. The flag says whether some key counts 3.
template <class Item>
std::pair<bool, MergeCounts> CountForMergeAll(const std::vector<Shared<Item>>& items) {
    MergeCounts counts = CountByMergeKey(items, ItemRarity::Rare);
    const bool canFuse = std::ranges::any_of(counts, [](const auto& entry) { return entry.second >= 3; });
    return {canFuse, std::move(counts)};
}

MergeCounts GetEquipmentCount(const std::vector<Shared<EquipmentModel>>& items);
MergeCounts GetAlchemyStoneCount(const std::vector<Shared<AlchemyStoneModel>>& stones);
// Over all the player's stones.
MergeCounts GetAlchemyStoneCount();
bool GetEquipmentCountAndCheckCanFuse(const std::vector<Shared<EquipmentModel>>& items);
bool GetEquipmentCountAndCheckCanFuse();
bool GetAlchemyStoneCountAndCheckCanFuse(const std::vector<Shared<AlchemyStoneModel>>& stones);
std::pair<bool, MergeCounts> GetEquipmentCountAndCheckCanFuse_ForMergeAll(
    const std::vector<Shared<EquipmentModel>>& items);
std::pair<bool, MergeCounts> GetAlchemyStoneCountAndCheckCanFuse_ForMergeAll(
    const std::vector<Shared<AlchemyStoneModel>>& stones);

}  // namespace EquipmentUtils
