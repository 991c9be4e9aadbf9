/*
 * Answers whether a list of equipment or alchemy stones holds a group that can be fused, leaving
 * the counting to EquipmentUtils. The list checks run inside one guard, which logs a
 * std::exception and turns it into a negative answer. CanFuseListEquipment and CanFuseListAlchemy
 * may reorder the caller's vector, while the merge-all and _Alt checks take it const.
 * CanFuseEquipment asks EquipmentUtils directly, outside the guard.
 */
#include <algorithm>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "foundation/log/tk_game_log.h"
#include "rules/equipment/merge_requirement.h"
#include "rules/fusion/fusion.h"

namespace OfflineLogic {

namespace {

// A check that fails answers false: a badge is not worth a crash.
template <class Check>
auto Guarded(Check check, decltype(check()) fallback) {
    // Only std::exception and its descendants are caught; anything else thrown still reaches the
    // caller.
    try {
        return check();
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
        return fallback;
    }
}

// Sorts for merging by `counts`, and answers whether the first item's group can fuse.
template <class Item>
bool FirstGroupFuses(std::vector<Shared<Item>>& items, const MergeCounts& counts) {
    // The empty test must come first, because front() below needs at least one item.
    if (counts.empty() || items.empty()) return false;
    EquipmentUtils::SortForMerging(items, counts);
    // Only the group that the sort put in front is judged, and it needs three: a count of 3
    // passes, a count of 2 does not.
    return counts.GetOr(ItemOrder::MergeKey(items.front()->m_NameCode, items.front()->m_Rarity)) > 2;
}

}  // namespace

std::pair<bool, MergeCounts> CanFuseListEquipment_ForMergeAll(const std::vector<Shared<EquipmentModel>>& items) {
    return Guarded([&] { return EquipmentUtils::GetEquipmentCountAndCheckCanFuse_ForMergeAll(items); },
                   std::pair<bool, MergeCounts>());
}

std::pair<bool, MergeCounts> CanFuseListAlchemy_ForMergeAll(const std::vector<Shared<AlchemyStoneModel>>& stones) {
    return Guarded([&] { return EquipmentUtils::GetAlchemyStoneCountAndCheckCanFuse_ForMergeAll(stones); },
                   std::pair<bool, MergeCounts>());
}

bool CanFuseListEquipment(std::vector<Shared<EquipmentModel>>& items) {
    return Guarded([&] { return FirstGroupFuses(items, EquipmentUtils::GetEquipmentCount(items)); }, false);
}

bool CanFuseListAlchemy(std::vector<Shared<AlchemyStoneModel>>& stones) {
    return Guarded([&] { return FirstGroupFuses(stones, EquipmentUtils::GetAlchemyStoneCount()); }, false);
}

bool CanFuseListEquipment_Alt(const std::vector<Shared<EquipmentModel>>& items) {
    return Guarded([&] { return EquipmentUtils::GetEquipmentCountAndCheckCanFuse(items); }, false);
}

bool CanFuseListAlchemy_Alt(const std::vector<Shared<AlchemyStoneModel>>& stones) {
    return Guarded([&] { return EquipmentUtils::GetAlchemyStoneCountAndCheckCanFuse(stones); }, false);
}

bool CanFuseEquipment() {
    return EquipmentUtils::CheckCanFuse();
}

bool CanFuseAlchemy() {
    // A local list, so the sort disturbs no caller. The fetch runs before the guard starts, so an
    // exception from it is not turned into false.
    std::vector<Shared<AlchemyStoneModel>> stones = DBHelper::GetListPlayerAlchemyItems();
    return CanFuseListAlchemy(stones);
}

}  // namespace OfflineLogic
