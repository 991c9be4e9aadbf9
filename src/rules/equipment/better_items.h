#pragma once

#include <string>

#include "engine/core/shared.h"

struct AlchemyStoneModel;
struct DBEquipment;
struct DBPlayerEquipment;
struct EquipmentModel;
enum class EquipmentSlot;

// The badges that tell the player something is better than what the loadout wears, or can be raised now. Each reads
// the owned items once per call.
namespace EquipmentUtils {

// True for an empty slot, a slot whose item is gone, or a slotted item of the same type and a lower rarity.
bool checkCanEquip(const EquipmentModel* item, EquipmentSlot slot, const DBPlayerEquipment& loadout);
bool checkCanEquip(const AlchemyStoneModel* stone, EquipmentSlot slot, const DBPlayerEquipment& loadout);
bool CanEquipEquipment(const EquipmentModel& item, const DBPlayerEquipment& loadout);
bool CanEquipEquipment(const EquipmentModel& item);
// A stone of a kind already worn may only replace that one.
bool CanEquipEquipment(const AlchemyStoneModel& stone, const DBPlayerEquipment& loadout);
bool CanEquipEquipment(const AlchemyStoneModel& stone);
// Some unworn item beats its slot.
bool CanEquipSome();
// Some worn item can be raised now, paid or for an ad; asking may put the free upgrade on offer.
bool CanUpgradeEquipment();

bool CanShowNew(const EquipmentModel& item);
inline bool CanShowAllNew() {
    return false;
}
inline bool CanShowOutFit() {
    return true;
}

// The catalogue row with exactly that name code, or none.
Shared<DBEquipment> IsEquipment(const std::string& nameCode);

}  // namespace EquipmentUtils
