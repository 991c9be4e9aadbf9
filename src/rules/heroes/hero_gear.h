#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "data/enums/hero_class.h"
#include "engine/core/shared.h"

struct AlchemyStoneModel;
struct DBPlayerEquipment;
struct EquipmentModel;
struct HeroModel;

// The player's gear split by whether the loadout wears it, and what the heroes are worth in it. Stones are not gear.
namespace HeroUtils {

// Normalised, with their perks.
std::vector<Shared<EquipmentModel>> GetListEquipments();
// As listed, without normalising, and with or without perks.
std::vector<Shared<EquipmentModel>> GetListEquipments(bool getPerkStat);
std::vector<Shared<EquipmentModel>> GetListEquipedEquipments();
std::vector<Shared<EquipmentModel>> GetListAlllEquipments();
bool IsEquipped(std::string_view uid, const DBPlayerEquipment& loadout);
// The stones whose uid is in no gear slot.
std::vector<Shared<AlchemyStoneModel>> GetListAlchemyStones();

// In the player's gear; 0 for a hero that is not unlocked.
float CalcCurrentPower(const HeroModel& hero);
// The strongest unlocked hero, the first of equals; none when no hero has any power.
std::pair<float, Shared<HeroModel>> FindCurrentBestHero();
// Each class of the unlocked heroes once, in roster order.
std::vector<HeroClass> GetUnlockedClass();

}  // namespace HeroUtils
