/*
 * Declares the gear and hero calls that answer with a return value, or with a task for the two
 * asynchronous fusions, so the caller reads the outcome from the record instead of passing a
 * callback.
 */
#pragma once

#include <span>

#include "data/enums/equipment_type.h"
#include "engine/async/task.h"
#include "rules/equipment/equipment_rules.h"
#include "rules/fusion/fusion.h"
#include "rules/heroes/hero_rules.h"

// Declaring the names is enough, since the models are taken only by reference or inside Shared;
// code that builds or reads one needs its full definition.
struct AlchemyStoneModel;
struct EquipmentModel;
struct HeroModel;

// Heroes, gear and stones, as the device's rules answer: the record itself.
namespace APIHelper {

LevelUpHeroResponse LevelUpHero(const HeroModel& heroModel);
BaseResponse DoEquip(const EquipmentModel& model);
BaseResponse DoEquip(const AlchemyStoneModel& model, AlchemySlotType alchemySlot);
BaseResponse DoUnEquip(const EquipmentModel& model);
BaseResponse DoUnEquip(const AlchemyStoneModel& model);
BaseResponse DoUpgradeEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& model);
BaseResponse DoUpgradeMaxEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& model);
ScrapResponse DoScrap(const EquipmentModel& model);
// The span only views the caller's array of pointers, and its element type decides between gear
// and stones.
FuseResponse DoFuse(std::span<const Shared<EquipmentModel>> models);
FuseResponse DoFuse(std::span<const Shared<AlchemyStoneModel>> models);
FuseAllResponse DoFuseAll();
FuseAllResponse DoFuseAlchemyAll();
Task<FuseAllResponse> DoFuseAllAsync();
Task<FuseAllResponse> DoFuseAllAlchemyAsync();
LevelDownResponse DoLevelDown(const EquipmentModel& model);
DowngradeResponse DoDowngrade(const EquipmentModel& model);

}  // namespace APIHelper
