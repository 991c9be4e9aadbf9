#include "data/catalogue/equipment/item_order.h"

#include "foundation/util/string_utils.h"

// Only the name is lower-cased: "OldSword" at rarity 2 gives "oldsword_2".
std::string ItemOrder::MergeKey(const std::string& nameCode, int rarity) {
    return StringUtils::ToLower(nameCode) + "_" + std::to_string(rarity);
}
