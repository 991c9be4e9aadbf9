/*
 * Sorts the perks of a stone's owned rarity steps into a main stat total and a list of extras.
 * Both walks share OwnedSteps for their range.
 */
#include "foundation/util/alchemy_perks.h"

#include "data/catalogue/alchemy/alchemy_stone_model.h"

namespace {

// Counts the owned steps from step 0: rarity 2 gives 3, and -1 or below gives 0. A stone without a
// perk list also gives 0, so the loops never touch a null list.
int OwnedSteps(const AlchemyStoneModel& stone) {
    return stone.m_ListPerks ? std::clamp(stone.m_Rarity, -1, ListEquipmentPerkModel::kStepCount - 1) + 1 : 0;
}

bool IsFlatBonus(const EquipmentPerkModel& perk) {
    return perk.namecode == "BonusATKFlat" || perk.namecode == "BonusHPFlat";
}

}  // namespace

namespace GameUtils {

float GetAlchemyStatFromPerk(const Shared<EquipmentPerkModel>& perk) {
    return perk && IsFlatBonus(*perk) ? perk->value : 0;
}

float GetMainAlchemyStats(const AlchemyStoneModel& stone) {
    float total = 0;
    for (int step = 0; step < OwnedSteps(stone); ++step)
        total += GetAlchemyStatFromPerk(stone.m_ListPerks->AtStep(step));
    return total;
}

// BonusATK and BonusHP are left out here and add nothing to the main stat either.
bool VerifyAlchemyPerk(const Shared<EquipmentPerkModel>& perk) {
    return perk && !IsFlatBonus(*perk) && perk->namecode != "BonusATK" && perk->namecode != "BonusHP";
}

std::vector<StonePerk> GetAlchemyPerksModel(const Shared<AlchemyStoneModel>& stone) {
    std::vector<StonePerk> extras;
    for (int step = 0; step < OwnedSteps(*stone); ++step) {
        const Shared<EquipmentPerkModel>& perk = stone->m_ListPerks->AtStep(step);
        if (VerifyAlchemyPerk(perk)) extras.emplace_back(stone, perk);
    }
    return extras;
}

}  // namespace GameUtils
