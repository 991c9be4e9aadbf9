#pragma once

#include <span>
#include <vector>

#include "data/catalogue/equipment/item_order.h"
#include "engine/async/task.h"
#include "rules/frame/responses.h"

struct AlchemyStoneModel;
struct DBPlayerAlchemyStoneItem;
struct DBPlayerEquipmentItem;
struct EquipmentModel;

// Fusion turns three owned items into one of the next rarity: a chosen set, or everything below Epic that comes in
// threes, cascading (nine Common items of one name end as one Rare). Gear and stones fuse the same way. The chosen
// fuses trust the merge screen's choice of inputs; worn inputs leave their slots empty.
struct FuseData : BaseRewardData {
    Shared<DBPlayerEquipmentItem> new_item;
    Shared<DBPlayerAlchemyStoneItem> new_alchemy_item;
};
using FuseResponse = DataResponse<FuseData>;
// Lists only the items that the call made and did not consume again.
struct FuseAllData : BaseRewardData {};
using FuseAllResponse = DataResponse<FuseAllData>;

namespace OfflineLogic {

// The first item is the main one, whose name the result takes; an empty material slot is skipped.
FuseResponse DoFuse(std::span<const Shared<EquipmentModel>> items);
// Three stones; the result takes the first one's name.
FuseResponse DoFuse(std::span<const Shared<AlchemyStoneModel>> stones);

// Everything below Epic that comes in threes of one name and rarity. Refused with NOT_ENOUGH_MERGE_EQUIPMENT when
// nothing fuses. These write every row at the end.
FuseAllResponse DoFuseAll();
FuseAllResponse DoFuseAllAlchemy();
// The same, writing each fused item off the main thread before going on; no other rule may run until they finish.
Task<FuseAllResponse> DoFuseAllAsync();
Task<FuseAllResponse> DoFuseAllAlchemyAsync();

// Checks for the merge buttons and badges. A failure inside one answers false.
// Whether some name and rarity up to Rare comes three times, with the counts of those rarities.
std::pair<bool, MergeCounts> CanFuseListEquipment_ForMergeAll(const std::vector<Shared<EquipmentModel>>& items);
std::pair<bool, MergeCounts> CanFuseListAlchemy_ForMergeAll(const std::vector<Shared<AlchemyStoneModel>>& stones);
// Sorts the list for merging, the largest group first, and answers whether that group can fuse.
bool CanFuseListEquipment(std::vector<Shared<EquipmentModel>>& items);
// Groups by all the stones that the player holds, not only those of the list.
bool CanFuseListAlchemy(std::vector<Shared<AlchemyStoneModel>>& stones);
// Whether some name and rarity comes three times.
bool CanFuseListEquipment_Alt(const std::vector<Shared<EquipmentModel>>& items);
bool CanFuseListAlchemy_Alt(const std::vector<Shared<AlchemyStoneModel>>& stones);
// Whether some unworn item can be merged by its merge requirement.
bool CanFuseEquipment();
bool CanFuseAlchemy();

}  // namespace OfflineLogic
