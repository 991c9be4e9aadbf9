#pragma once

#include <string>

struct EquipmentPerkModel;

// How a perk of gear, stones or an evolution reads: its localised text with its value filled in.
namespace EquipmentUtils {

// The "PerkEquipment" text "perk_desc_" + name code, with each "{value}" replaced.
std::string GetEquipmentPerkDesc(const EquipmentPerkModel& perk);
// Ratios of the percentage perks read as "5%"; every other value as a plain number.
std::string GetEquipmentPerkValueFormat(const std::string& nameCode, float value);

}  // namespace EquipmentUtils
