#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

GV_ENUM(MonthlyCardType, MonthlyCard, SuperMonthlyCard);
GV_ENUM(MonthlyCardStatus, Unpurchased, Purchased);

// What a monthly card gives, read from the configuration when it is made.
struct MonthlyCardModelConfig {
    explicit MonthlyCardModelConfig(MonthlyCardType cardType);

    MonthlyCardType m_CardType;
    int m_PurchaseRewardRuby = 0;
    int m_DailyRewardRuby = 0;
    float m_Bonus_PatrolEarning = 0;  // a fraction
    int m_Bonus_QuickPatrols = 0;
    int m_Bonus_MaxStamina = 0;
    float m_Bonus_S_Grade_Chance = 0;  // a factor
};

// One of the player's monthly cards. It runs for 30 days from its purchase.
struct MonthlyCardModel {
    MonthlyCardType m_CardType = MonthlyCardType::MonthlyCard;
    DateTime m_TimeUnlock;
    DateTime m_TimeEnd;
    MonthlyCardStatus m_Status = MonthlyCardStatus::Unpurchased;
    int m_LastDayClaim = -1;
    std::vector<int> m_DaysClaimed;

    GV_FIELDS(m_CardType, m_TimeUnlock, m_TimeEnd, m_Status, m_LastDayClaim, m_DaysClaimed);

    double GetTimeRemainBySecond() const;
    // Ends a card whose time has run out.
    MonthlyCardStatus UpdateStatus();
    void Unlock();
    // The day of the purchase is day 0.
    int GetCurrentDay() const;
    // Marks today as claimed, and returns its number.
    int SetClaimTime();
};

struct MonthlyCardUserData {
    MonthlyCardModel m_MonthlyCard;
    MonthlyCardModel m_SuperMonthlyCard;

    GV_FIELDS(m_MonthlyCard, m_SuperMonthlyCard);

    MonthlyCardUserData() { m_SuperMonthlyCard.m_CardType = MonthlyCardType::SuperMonthlyCard; }
};
