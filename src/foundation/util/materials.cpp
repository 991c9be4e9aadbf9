/*
 * Reads and changes the counts of materials and elements in the player's record, and formats
 * materials for logs. Materials are keyed by their name code, elements by a key built from their
 * number. Both adders go through AddTo, which keeps the counts in range.
 */
#include "foundation/util/materials.h"

#include "data/enums/equipment_type.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "foundation/util/string_utils.h"

namespace {

// Element 3 is stored under "element_3"; readers and writers must share this key.
std::string ElementKey(int element) {
    return fmt::format("element_{}", element);
}

// Adds in 64 bits and then clamps, so a large sum stops at INT32_MAX instead of overflowing. A
// negative amount takes away: 3 and -5 give 0.
void AddTo(int& count, int amount) {
    count = static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, INT32_MAX));
}

}  // namespace

namespace MyUtils {

int GetMaterial(const DBGameData& gameData, const std::string& nameCode) {
    return gameData.data->material.GetOr(nameCode);
}

void AddMaterial(DBGameData& gameData, const std::string& nameCode, int amount) {
    AddTo(gameData.data->material[nameCode], amount);
}

int GetElement(const DBGameData& gameData, int element) {
    return gameData.data->element.GetOr(ElementKey(element));
}

void AddElement(DBGameData& gameData, int element, int amount) {
    AddTo(gameData.data->element[ElementKey(element)], amount);
}

void SetElement(DBGameData& gameData, int element, int amount) {
    gameData.data->element[ElementKey(element)] = std::max(0, amount);
}

std::string GetMaterialString(const OrderedMap<std::string, int>& materials) {
    // Doubled braces are how fmt prints a single one.
    return fmt::format("{{Weapon: {}, Helmet: {}, Armor: {}, Belt: {}, Boots: {}, Gloves: {}}}",
                       materials.GetOr("weapon"), materials.GetOr("helmet"), materials.GetOr("armor"),
                       materials.GetOr("belt"), materials.GetOr("boots"), materials.GetOr("gloves"));
}

std::string GetMaterialString(EquipmentType equipmentType, int amount) {
    // This range check relies on the order of the enum, from weapon to boots. A type outside it
    // prints without a name, as "{: 3}".
    const bool hasMaterial = equipmentType >= EquipmentType::weapon && equipmentType <= EquipmentType::boots;
    return fmt::format("{{{}: {}}}", hasMaterial ? StringCase::FirstCharToUpper(EnumName(equipmentType)) : "", amount);
}

}  // namespace MyUtils
