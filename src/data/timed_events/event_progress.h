#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ordered_map.h"

// What the season event and every mini event remember alike: logins, offers bought, check-ins and the quests of the
// day. Each lists these among its own stored fields.
struct EventProgress {
    OrderedMap<int, bool> daily_login;  // by event day, counted from 1
    int last_day_login = 0;
    int login_count = 0;
    OrderedMap<std::string, int> offer_buy_count;

    // A quest with an entry is in play today, even after it was swapped out of the shown lists.
    OrderedMap<std::string, int> daily_quest_progress_n;
    std::vector<std::string> list_daily_quest_claimed;
    std::vector<std::string> list_showed_easy_quest;
    std::vector<std::string> list_showed_hard_quest;
    bool is_claimed_special_achievement = false;  // the reward for finishing all of today's quests

    std::vector<int> list_claimed_checkin_daily;
    std::vector<int> list_claimed_checkin_sum;

    int GetDailyQuestPoint(const std::string& questId) const { return daily_quest_progress_n.GetOr(questId); }
    void SetDailyQuest(const std::string& questId, int point) { daily_quest_progress_n[questId] = point; }
    bool IsDailyQuestClaimed(const std::string& questId) const;
    void ClaimDailyQuest(const std::string& questId);
    void ResetDailyQuest();
    // Today's list for "easy" or "hard"; null for any other difficulty.
    std::vector<std::string>* ShownQuests(std::string_view difficulty);

    int CountLoginDays() const;
    void ClaimCheckinDaily(int day);
    void ClaimCheckinSum(int day);

protected:
    // Marks the day and clears yesterday's quests. A day that is already known becomes true whatever `value` says.
    void BeginDay(int day, bool value);
};
