/*
 * Works out what a merge consumes and whether the player owns enough for one. RequireFor holds the
 * rules by rarity, and both the input and the output view of a merge read them from there. For the
 * check over all items, the owned pieces are first counted into two maps, by name and by slot, and
 * CheckCanFuse then tests each item against them. The remaining functions pass gear or stone lists
 * to shared counting helpers.
 */
#include "rules/equipment/merge_requirement.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "foundation/util/string_utils.h"
#include "rules/heroes/hero_gear.h"

namespace EquipmentUtils {

namespace {

using Require = EquipmentMergeInputRequire;

// The count covers the materials only; the main item comes on top of it.
Require SameName(int count, ItemRarity rarity) {
    return {.m_RequireSameNameCode = true, .m_NumberMaterial = count, .m_ItemRarity = rarity};
}
Require SameSlot(int count, ItemRarity rarity) {
    return {.m_RequireSameNameCode = false, .m_NumberMaterial = count, .m_ItemRarity = rarity};
}

// The rarity is that of the main item. An Epic_1 piece takes two plain Epic pieces of its type,
// whereas an Epic_2 piece takes one more Epic_2 with the same name code.
Require RequireFor(int rarity) {
    using enum ItemRarity;
    switch (static_cast<ItemRarity>(rarity)) {
        case Epic:
            return SameSlot(1, Epic);
        case Epic_1:
            return SameSlot(2, Epic);
        case Epic_2:
            return SameName(1, Epic_2);
        case Legendary:
        case Legendary_1:
        case Legendary_2:
            return SameSlot(1, Legendary);
        case Legendary_3:
            return SameName(1, Legendary_3);
        default:
            // Every other rarity needs two more of the same name and rarity, three alike in total.
            return SameName(2, static_cast<ItemRarity>(rarity));
    }
}

template <class Key>
MergeCounts OwnedCounts(Key key) {
    MergeCounts counts;
    for (const auto& item : DBHelper::GetListPlayerEquipmentItems(false)) {
        if (item) key(*item, counts);
    }
    return counts;
}

}  // namespace

EquipmentMergeInputRequire GetEquipmentMergeRequireForInput(const EquipmentModel* main) {
    // With no main item chosen, the rule for Common applies: two of the same name.
    return RequireFor(main ? main->m_Rarity : static_cast<int>(ItemRarity::Common));
}

EquipmentMergeInputRequire GetEquipmentMergeRequireForOutput(const EquipmentModel& result) {
    // Relies on a merge raising the rarity number by exactly one, so the rule is that of the
    // rarity just below the result.
    return RequireFor(result.m_Rarity - 1);
}

// Compares kind and rarity but not the uid, so a plain Epic main item passes as its own material
// unless the caller leaves it out.
bool CheckIsMergeMaterialForEquipment(const EquipmentModel& main, const EquipmentMergeInputRequire& require,
                                      const EquipmentModel& candidate) {
    const bool sameKind =
        require.m_RequireSameNameCode ? candidate.m_NameCode == main.m_NameCode : candidate.m_Type == main.m_Type;
    return sameKind && candidate.m_Rarity == static_cast<int>(require.m_ItemRarity);
}

std::string SlotKey(EquipmentType type, int rarity) {
    return StringUtils::ToLower(EnumName(type)) + "_" + std::to_string(rarity);
}

MergeCounts GetEquipmentCountByNameCodeAndRarity() {
    return OwnedCounts([](const EquipmentModel& item, MergeCounts& counts) {
        // Pieces flagged as merge material are left out here, but the count by slot includes them.
        if (!item.m_IsMergeMaterial) ++counts[ItemOrder::MergeKey(item.m_NameCode, item.m_Rarity)];
    });
}

MergeCounts GetEquipmentCountBySlotAndRarity() {
    return OwnedCounts(
        [](const EquipmentModel& item, MergeCounts& counts) { ++counts[SlotKey(item.m_Type, item.m_Rarity)]; });
}

bool CheckCanFuse(const EquipmentModel& item, const MergeCounts& byName, const MergeCounts& bySlot) {
    const Require require = GetEquipmentMergeRequireForInput(&item);
    if (require.m_RequireSameNameCode) {
        // The item is in the count itself, hence the minus one: three copies leave 2, which meets
        // a need of 2.
        return byName.GetOr(ItemOrder::MergeKey(item.m_NameCode, item.m_Rarity)) - 1 >= require.m_NumberMaterial;
    }
    const int materialRarity = static_cast<int>(require.m_ItemRarity);
    // The item is subtracted only if it has the material's rarity. An Epic among two Epics of its
    // type leaves 1, enough for its need of 1; an Epic_1 subtracts nothing and needs both.
    const int count = bySlot.GetOr(SlotKey(item.m_Type, materialRarity)) - (item.m_Rarity == materialRarity ? 1 : 0);
    return count >= require.m_NumberMaterial;
}

bool CheckCanFuse() {
    // Both maps are built once before the loop, so testing an item costs lookups and not another
    // pass over everything owned.
    const MergeCounts byName = GetEquipmentCountByNameCodeAndRarity();
    const MergeCounts bySlot = GetEquipmentCountBySlotAndRarity();
    for (const auto& item : HeroUtils::GetListEquipments()) {
        if (CheckCanFuse(*item, byName, bySlot)) return true;
    }
    return false;
}

MergeCounts GetEquipmentCount(const std::vector<Shared<EquipmentModel>>& items) {
    return CountByMergeKey(items);
}

MergeCounts GetAlchemyStoneCount(const std::vector<Shared<AlchemyStoneModel>>& stones) {
    return CountByMergeKey(stones);
}

MergeCounts GetAlchemyStoneCount() {
    return CountByMergeKey(DBHelper::GetListPlayerAlchemyItems());
}

bool GetEquipmentCountAndCheckCanFuse(const std::vector<Shared<EquipmentModel>>& items) {
    return HasThreeOfAKind(items);
}

bool GetEquipmentCountAndCheckCanFuse() {
    return HasThreeOfAKind(DBHelper::GetListPlayerEquipmentItems(false));
}

bool GetAlchemyStoneCountAndCheckCanFuse(const std::vector<Shared<AlchemyStoneModel>>& stones) {
    return HasThreeOfAKind(stones);
}

std::pair<bool, MergeCounts> GetEquipmentCountAndCheckCanFuse_ForMergeAll(
    const std::vector<Shared<EquipmentModel>>& items) {
    return CountForMergeAll(items);
}

std::pair<bool, MergeCounts> GetAlchemyStoneCountAndCheckCanFuse_ForMergeAll(
    const std::vector<Shared<AlchemyStoneModel>>& stones) {
    return CountForMergeAll(stones);
}

}  // namespace EquipmentUtils
