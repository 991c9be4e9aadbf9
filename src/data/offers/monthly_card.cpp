/*
 * Fills in what each card type pays and runs a card's clock. Unlock sets the start, the end and a
 * clean claim record; the time left, the status and the day number are then worked out from those
 * against the current time.
 */
#include "data/offers/monthly_card.h"

#include <algorithm>

#include "data/config/config_values.h"
#include "foundation/time/my_time_manager.h"

namespace {

constexpr int kCardDays = 30;

}  // namespace

// The number passed with each key is the fallback. A bonus that a type doesn't set keeps its
// default of 0, such as the normal card's stamina.
MonthlyCardModelConfig::MonthlyCardModelConfig(MonthlyCardType cardType) : m_CardType(cardType) {
    using DBHelper::GetConfigFloat;
    using DBHelper::GetConfigInt;
    if (cardType == MonthlyCardType::MonthlyCard) {
        m_PurchaseRewardRuby = GetConfigInt("monthly_card_purchase_reward", 500);
        m_DailyRewardRuby = GetConfigInt("monthly_card_daily_reward", 150);
        m_Bonus_PatrolEarning = GetConfigFloat("monthly_card_bonus_patrol_earnings", 0.05f);
        m_Bonus_QuickPatrols = GetConfigInt("monthly_card_bonus_quick_patrols", 1);
    } else if (cardType == MonthlyCardType::SuperMonthlyCard) {
        m_PurchaseRewardRuby = GetConfigInt("super_monthly_card_purchase_reward", 1200);
        m_DailyRewardRuby = GetConfigInt("super_monthly_card_daily_reward", 300);
        m_Bonus_PatrolEarning = GetConfigFloat("super_monthly_card_bonus_patrol_earnings", 0.1f);
        m_Bonus_QuickPatrols = GetConfigInt("super_monthly_card_bonus_quick_patrols", 3);
        m_Bonus_MaxStamina = GetConfigInt("super_monthly_card_bonus_max_stamina", 20);
        m_Bonus_S_Grade_Chance = GetConfigFloat("super_monthly_card_bonus_s_grade_chance", 2.0f);
    }
}

double MonthlyCardModel::GetTimeRemainBySecond() const {
    if (m_Status == MonthlyCardStatus::Unpurchased) return 0;
    return std::max(0.0, (m_TimeEnd - MyTimeManager::Now()).TotalSeconds());
}

MonthlyCardStatus MonthlyCardModel::UpdateStatus() {
    if (GetTimeRemainBySecond() <= 0) m_Status = MonthlyCardStatus::Unpurchased;
    return m_Status;
}

void MonthlyCardModel::Unlock() {
    m_TimeUnlock = MyTimeManager::Now();
    // Counted from now, so time left on a running card is not carried over.
    m_TimeEnd = m_TimeUnlock.AddDays(kCardDays);
    m_Status = MonthlyCardStatus::Purchased;
    // Below day 0, so the day of purchase can be claimed at once.
    m_LastDayClaim = -1;
    m_DaysClaimed.clear();
}

int MonthlyCardModel::GetCurrentDay() const {
    // Full days since the moment of purchase, not dates: a card bought at 18:00 reaches day 1 at
    // 18:00 the next day.
    return (MyTimeManager::Now() - m_TimeUnlock).Days();
}

int MonthlyCardModel::SetClaimTime() {
    m_LastDayClaim = GetCurrentDay();
    // Adds the day without looking for it in the list, so check that the claim is open before
    // calling.
    m_DaysClaimed.push_back(m_LastDayClaim);
    return m_LastDayClaim;
}
