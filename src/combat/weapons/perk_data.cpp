/*
 * Reads one number from a perk's data: no perk or no data gives the fallback, but a missing key
 * gives 0 in OrZero and the fallback in IfPositive, which also replaces stored values of 0 or
 * less.
 */
#include "combat/weapons/perk_data.h"

#include "data/catalogue/perks/perk_model.h"

float PerkData::OrZero(const PerkModel* perk, std::string_view key, float fallback) {
    if (!perk || perk->m_Data.empty()) return fallback;
    const float* value = perk->m_Data.Find(std::string(key));
    return value ? *value : 0;
}

float PerkData::IfPositive(const PerkModel* perk, std::string_view key, float fallback) {
    if (!perk || perk->m_Data.empty()) return fallback;
    const float* value = perk->m_Data.Find(std::string(key));
    return value && *value > 0 ? *value : fallback;
}
