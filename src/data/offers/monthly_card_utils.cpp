/*
 * Joins the two saved cards with their configuration. Claims go by a card's stored status and last
 * claimed day, while the bonuses go by its time left and are summed afresh on each call.
 * UpdateMonthlyCardStatus brings the stored status in line with the clock.
 */
#include "data/offers/monthly_card_utils.h"

#include <algorithm>

#include "data/offers/monthly_card.h"
#include "data/save/progress.h"
#include "foundation/util/game_utils.h"

namespace MonthlyCardUtils {

namespace {

// Points into the loaded save, so changes through it change the player's card. Null without a save
// or card data.
MonthlyCardModel* Card(MonthlyCardType cardType) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data->monthly_card_data) return nullptr;
    MonthlyCardUserData& cards = *gameData->data->monthly_card_data;
    return cardType == MonthlyCardType::SuperMonthlyCard ? &cards.m_SuperMonthlyCard : &cards.m_MonthlyCard;
}

Shared<OfferData> Rubies(int ruby) {
    auto offer = MakeShared<OfferData>();
    offer->ruby = ruby;
    return offer;
}

// Goes by the time left and not by the status, which only turns when the card's popup is opened.
template <class Bonus>
Bonus SumOverRunningCards(Bonus MonthlyCardModelConfig::* bonus) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data->monthly_card_data) return 0;
    const MonthlyCardUserData& cards = *gameData->data->monthly_card_data;
    Bonus sum = 0;
    for (const MonthlyCardModel* card : {&cards.m_MonthlyCard, &cards.m_SuperMonthlyCard}) {
        // The configuration is read again for each running card. With the fallback values and both
        // cards running, quick patrols add up to 1 + 3 = 4.
        if (card->GetTimeRemainBySecond() > 0) sum += MonthlyCardModelConfig(card->m_CardType).*bonus;
    }
    return sum;
}

// The most stamina counts the running cards' bonus.
[[maybe_unused]] const bool kMaxStaminaBonus = (GameUtils::SetMaxStaminaBonus(&GetBonusMaxStamina), true);

}  // namespace

void UpdateMonthlyCardStatus() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data->monthly_card_data) return;
    gameData->data->monthly_card_data->m_MonthlyCard.UpdateStatus();
    gameData->data->monthly_card_data->m_SuperMonthlyCard.UpdateStatus();
    // Both cards are updated first, so one save covers them; it is made even when neither status
    // changed.
    DBHelper::SaveGameData(gameData);
}

bool CanClaimDailyReward(MonthlyCardType cardType) {
    const MonthlyCardModel* card = Card(cardType);
    // The status decides here and not the time left. Day 30 begins just as the card's 30 days run
    // out, so it can be claimed until the status is updated.
    if (!card || card->m_Status != MonthlyCardStatus::Purchased) return false;
    const int day = card->GetCurrentDay();
    // With a last claim on day 3 and today day 6, one claim is open; making it moves the last day
    // to 6, and days 4 and 5 are lost.
    return card->m_LastDayClaim < day && day < 31;
}

bool ShouldShowNoti() {
    return CanClaimDailyReward(MonthlyCardType::MonthlyCard) || CanClaimDailyReward(MonthlyCardType::SuperMonthlyCard);
}

Shared<OfferData> GetDailyReward(MonthlyCardType cardType) {
    return Rubies(GetMonthlyCardConfig(cardType).m_DailyRewardRuby);
}

Shared<OfferData> GetPurchasedReward(MonthlyCardType cardType) {
    return Rubies(GetMonthlyCardConfig(cardType).m_PurchaseRewardRuby);
}

MonthlyCardModelConfig GetMonthlyCardConfig(MonthlyCardType cardType) {
    return MonthlyCardModelConfig(cardType);
}

// Registered above by its address at program start, so a card bought later counts without
// registering again.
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
    // The sum is 0 when no running card has this bonus, and a factor of 0 would wipe out the
    // chance it multiplies; 1 leaves it unchanged.
    return std::max(1.0f, SumOverRunningCards(&MonthlyCardModelConfig::m_Bonus_S_Grade_Chance));
}

}  // namespace MonthlyCardUtils
