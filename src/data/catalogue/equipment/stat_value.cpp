/*
 * Finds a base value by using the rarity's number as an index, so the array must keep the order of
 * ItemRarity.
 */
#include "data/catalogue/equipment/stat_value.h"

#include <array>

float StatValue::GetStatValueByRarity(ItemRarity rarity) const {
    const std::array steps{common,    uncommon,   rare,       epic,       epic1,   epic2,
                           legendary, legendary1, legendary2, legendary3, mythical};
    // A negative rarity turns into a huge unsigned number, so the one check below covers both
    // ends.
    const auto step = static_cast<size_t>(rarity);
    return step < steps.size() ? steps[step] : 0;
}
