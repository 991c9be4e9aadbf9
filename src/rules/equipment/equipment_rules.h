#pragma once

#include "data/enums/equipment_type.h"
#include "rules/equipment/upgrade_requirement.h"
#include "rules/frame/responses.h"

struct AlchemyStoneModel;
struct DBPlayerEquipment;
struct EquipmentModel;

// What the player does with one item: wear it, take it off, scrap it, take it back to level 1, trade it for a lower
// rarity, or upgrade it. The screens pass items read from the database a moment before, and the requirement that they
// have just computed, which the upgrades trust.
struct ScrapResponse : BaseRewardResponse {};
// Their receipts carry the refund and the item as it now is.
struct LevelDownData : BaseRewardData {};
struct DowngradeData : BaseRewardData {};
using LevelDownResponse = DataResponse<LevelDownData>;
using DowngradeResponse = DataResponse<DowngradeData>;

namespace OfflineLogic {

// A piece goes into the slot of its type, and whatever was there is no longer worn.
BaseResponse DoEquip(const EquipmentModel& item);
// The screen has decided that the stone may go into that slot.
BaseResponse DoEquip(const AlchemyStoneModel& stone, AlchemySlotType slot);
BaseResponse DoUnEquip(const EquipmentModel& item);
BaseResponse DoUnEquip(const AlchemyStoneModel& stone);
// Empties the first slot that holds the uid, in memory only. False when none does.
bool ClearEquipment(DBPlayerEquipment& loadout, const std::string& uid);

// The refund of the item's levels with a roll of its rarity's scrap table; every piece and stone of the roll is kept.
ScrapResponse DoScrap(const EquipmentModel& item);
// Refused, with no reason, for an item at level 1.
LevelDownResponse DoLevelDownEquipment(const EquipmentModel& item);
DowngradeResponse DoDowngradeEquipment(const EquipmentModel& item);

// Paid, or free after an ad when the requirement offers that; the free one wins when both are possible.
BaseResponse DoUpgradeEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& item);
// As many levels as the requirement found payable. Never free.
BaseResponse DoUpgradeMaxEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& item);

}  // namespace OfflineLogic
