/*
 * Keeps an event's claims, logins and daily quests in step: a claim is recorded once however often
 * it is made, and beginning a day wipes the quests of the one before.
 */
#include "data/timed_events/event_progress.h"

#include "data/timed_events/id_list.h"

bool EventProgress::IsDailyQuestClaimed(const std::string& questId) const {
    return IdList::Has(list_daily_quest_claimed, questId);
}

void EventProgress::ClaimDailyQuest(const std::string& questId) {
    IdList::AddOnce(list_daily_quest_claimed, questId);
}

void EventProgress::ResetDailyQuest() {
    daily_quest_progress_n.clear();
    list_daily_quest_claimed.clear();
    // An empty shown list is what makes DailyQuestDraw::Today draw new quests.
    list_showed_easy_quest.clear();
    list_showed_hard_quest.clear();
    is_claimed_special_achievement = false;
}

std::vector<std::string>* EventProgress::ShownQuests(std::string_view difficulty) {
    if (difficulty == "easy") return &list_showed_easy_quest;
    if (difficulty == "hard") return &list_showed_hard_quest;
    return nullptr;
}

void EventProgress::ClaimCheckinDaily(int day) {
    IdList::AddOnce(list_claimed_checkin_daily, day);
}

void EventProgress::ClaimCheckinSum(int day) {
    IdList::AddOnce(list_claimed_checkin_sum, day);
}

int EventProgress::CountLoginDays() const {
    return static_cast<int>(std::ranges::count_if(daily_login, [](const auto& day) { return day.second; }));
}

void EventProgress::BeginDay(int day, bool value) {
    // `contains` runs before the insertion, so it sees earlier calls only: day 3 begun with false
    // stores false, and begun again stores true.
    daily_login.insert_or_assign(day, value || daily_login.contains(day));
    // Counted after the day is stored, so that today is included.
    login_count = CountLoginDays();
    last_day_login = day;
    ResetDailyQuest();
}
