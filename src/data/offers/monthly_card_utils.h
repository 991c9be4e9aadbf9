#pragma once

#include "data/offers/monthly_card.h"
#include "data/rewards/offer_data.h"
#include "engine/core/shared.h"

// The player's two monthly cards: their daily claims, their badge, and what the running ones add up to.
namespace MonthlyCardUtils {

// Ends the cards whose time has run out, and saves.
void UpdateMonthlyCardStatus();
// A bought card's reward can be claimed once on each of its days 0 to 30, never for a day already passed.
bool CanClaimDailyReward(MonthlyCardType cardType);
bool ShouldShowNoti();
Shared<OfferData> GetDailyReward(MonthlyCardType cardType);
Shared<OfferData> GetPurchasedReward(MonthlyCardType cardType);
MonthlyCardModelConfig GetMonthlyCardConfig(MonthlyCardType cardType);

int GetBonusMaxStamina();
float GetBonusPatrolEarning();
int GetBonusQuickPatrol();
// A factor, at least 1.
float GetBonusSGradeChance();

}  // namespace MonthlyCardUtils
