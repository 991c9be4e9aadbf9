#pragma once

#include <utility>
#include <vector>

#include "engine/core/shared.h"

struct AlchemyStoneModel;
struct EquipmentPerkModel;

// A stone owns the perk of every rarity step up to its own. Its flat attack or health perks add up to its main stat,
// and those that are no stat bonus at all are shown as extras.
namespace GameUtils {

// What the perk adds to the main stat.
float GetAlchemyStatFromPerk(const Shared<EquipmentPerkModel>& perk);
float GetMainAlchemyStats(const AlchemyStoneModel& stone);

// Whether the perk is an extra.
bool VerifyAlchemyPerk(const Shared<EquipmentPerkModel>& perk);
using StonePerk = std::pair<Shared<AlchemyStoneModel>, Shared<EquipmentPerkModel>>;
std::vector<StonePerk> GetAlchemyPerksModel(const Shared<AlchemyStoneModel>& stone);

}  // namespace GameUtils
