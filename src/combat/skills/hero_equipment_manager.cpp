#include "combat/skills/hero_equipment_manager.h"

// TODO(combat): the working skin, and attachments made from the asset's picture.

void HeroEquipmentManager::EquipSlot(const EquipAsset&, std::string_view) {}
