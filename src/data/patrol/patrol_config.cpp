/*
 * Turns a patrol level into its reward by taking the table row and raising its amounts by the
 * patrol's bonus rate and, for gold and experience, by the monthly cards' bonus as well.
 */
#include "data/patrol/patrol_config.h"

#include "data/enums/item_rarity.h"
#include "data/offers/monthly_card_utils.h"
#include "data/rewards/offer_data.h"
#include "engine/core/math.h"

namespace {

// Fractions are dropped: 10 with a bonus of 0.25 gives 12.
int WithBonus(int amount, float bonus) {
    return TruncateToInt((1 + bonus) * static_cast<float>(amount));
}

}  // namespace

Shared<OfferData> PatrolConfig::GetPatrolReward(int level, float bonusPatrolRate) const {
    if (level < 1 || level > std::ssize(list_config)) return nullptr;
    const PatrolConfigData& row = list_config[level - 1];
    const float cardBonus = MonthlyCardUtils::GetBonusPatrolEarning();

    Shared<OfferData> reward = MakeShared<OfferData>();
    // The bonuses multiply, with a truncation after each. Gold of 10 with 0.25 and then a card
    // bonus of 1 goes to 12 and then 24, not 25.
    reward->gold = WithBonus(WithBonus(row.patrol_gold, bonusPatrolRate), cardBonus);
    reward->exp = WithBonus(WithBonus(row.patrol_exp, bonusPatrolRate), cardBonus);
    reward->hero_material = WithBonus(row.patrol_hero_material, bonusPatrolRate);
    reward->material["random"] = WithBonus(row.patrol_material, bonusPatrolRate);
    if (row.patrol_equipment > 0) {
        EquipmentItem& piece = reward->equipments.emplace_back();
        piece.level = 1;
        piece.rarity = static_cast<int>(ItemRarity::Common);
    }
    return reward;
}
