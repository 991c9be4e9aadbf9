#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/shared.h"

struct DBAlchemyStone;
struct DBEquipment;

// Even draws from the equipment and stone catalogues. A draw answers none when there is nothing to draw from.
namespace EquipmentUtils {

// An empty `slot` stands for all six.
std::vector<Shared<DBEquipment>> GetEquipmentOfSlot(int special, const std::string& slot);
// Keeps to `slot` unless the catalogue has no such piece for it: another slot is better than a lost reward.
Shared<DBEquipment> GetRandomEquipment(int special, const std::string& slot = {});

// The catalogue type that "alchemy_atk" or "alchemy_hp" stands for.
std::optional<int> StoneTypeOfKind(const std::string& kind);
// Case is ignored, and any other kind stands for every stone.
std::vector<Shared<DBAlchemyStone>> GetAlchemyStonesOfKind(const std::string& kind);
Shared<DBAlchemyStone> GetRandomAlchemyStone(const std::string& kind);

}  // namespace EquipmentUtils
