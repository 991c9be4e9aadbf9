/*
 * Draws random gear and stones by narrowing a catalogue list to a slot or kind and then picking
 * one entry of what is left.
 */
#include "rules/equipment/random_gear.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "engine/core/random.h"
#include "foundation/util/string_utils.h"

namespace EquipmentUtils {

std::vector<Shared<DBEquipment>> GetEquipmentOfSlot(int special, const std::string& slot) {
    std::vector<Shared<DBEquipment>> pieces = DBHelper::GetEquipmentBySpecial(special);
    if (!slot.empty()) std::erase_if(pieces, [&](const auto& piece) { return piece->type != slot; });
    return pieces;
}

Shared<DBEquipment> GetRandomEquipment(int special, const std::string& slot) {
    std::vector<Shared<DBEquipment>> pieces = GetEquipmentOfSlot(special, slot);
    // The second lookup drops the slot but keeps `special`, so the answer is null only when the
    // catalogue has no piece at all for that `special`.
    if (pieces.empty()) pieces = DBHelper::GetEquipmentBySpecial(special);
    return pieces.empty() ? nullptr : Random::Pick(pieces);
}

// The match is exact, so callers with mixed case must lower it first, as GetAlchemyStonesOfKind
// does.
std::optional<int> StoneTypeOfKind(const std::string& kind) {
    if (kind == "alchemy_atk") return 0;
    if (kind == "alchemy_hp") return 1;
    return std::nullopt;
}

std::vector<Shared<DBAlchemyStone>> GetAlchemyStonesOfKind(const std::string& kind) {
    std::vector<Shared<DBAlchemyStone>> stones = DBHelper::GetListAlchemyStones();
    // The condition tests whether there is a type, not its value, so type 0 filters like type 1.
    if (const std::optional<int> type = StoneTypeOfKind(StringUtils::ToLower(kind))) {
        std::erase_if(stones, [&](const auto& stone) { return stone->type != *type; });
    }
    return stones;
}

Shared<DBAlchemyStone> GetRandomAlchemyStone(const std::string& kind) {
    const std::vector<Shared<DBAlchemyStone>> stones = GetAlchemyStonesOfKind(kind);
    return stones.empty() ? nullptr : Random::Pick(stones);
}

}  // namespace EquipmentUtils
