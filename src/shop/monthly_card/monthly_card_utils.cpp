#include "shop/monthly_card/monthly_card_utils.h"

#include <algorithm>

#include "data/offers/monthly_card.h"
#include "data/save/progress.h"

// TODO(shop): the status update, the daily claims and their badge.
namespace MonthlyCardUtils {

namespace {

// Goes by the time left and not by the status, which only turns when the card's popup is opened.
template <class Bonus>
Bonus SumOverRunningCards(Bonus MonthlyCardModelConfig::* bonus) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data->monthly_card_data) return 0;
    const MonthlyCardUserData& cards = *gameData->data->monthly_card_data;
    Bonus sum = 0;
    for (const MonthlyCardModel* card : {&cards.m_MonthlyCard, &cards.m_SuperMonthlyCard}) {
        if (card->GetTimeRemainBySecond() > 0) sum += MonthlyCardModelConfig(card->m_CardType).*bonus;
    }
    return sum;
}

}  // namespace

int GetBonusMaxStamina() {
    return SumOverRunningCards(&MonthlyCardModelConfig::m_Bonus_MaxStamina);
}

float GetBonusPatrolEarning() {
    return SumOverRunningCards(&MonthlyCardModelConfig::m_Bonus_PatrolEarning);
}

int GetBonusQuickPatrol() {
    return SumOverRunningCards(&MonthlyCardModelConfig::m_Bonus_QuickPatrols);
}

float GetBonusSGradeChance() {
    return std::max(1.0f, SumOverRunningCards(&MonthlyCardModelConfig::m_Bonus_S_Grade_Chance));
}

}  // namespace MonthlyCardUtils
