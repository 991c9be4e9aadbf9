#pragma once

#include <string_view>
#include <vector>

#include "engine/core/shared.h"

struct DBPlayerEquipment;
struct EquipmentModel;

// The player's gear split by whether the loadout wears it. Stones are not gear.
namespace HeroUtils {

// Normalised, with their perks.
std::vector<Shared<EquipmentModel>> GetListEquipments();
// As listed, without normalising, and with or without perks.
std::vector<Shared<EquipmentModel>> GetListEquipments(bool getPerkStat);
std::vector<Shared<EquipmentModel>> GetListEquipedEquipments();
std::vector<Shared<EquipmentModel>> GetListAlllEquipments();
bool IsEquipped(std::string_view uid, const DBPlayerEquipment& loadout);

}  // namespace HeroUtils
