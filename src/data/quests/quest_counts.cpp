/*
 * Passes each report of what the player did to the function registered for it, so that the
 * reporting code need not depend on the quests or events that count it. The two records are filled
 * separately, one for quests and one for events, and both must be in place before the first
 * report.
 */
#include "data/quests/quest_counts.h"

namespace QuestCounts {

namespace {

// Set once each, before main, by progression and by events.
constinit Quests gQuests;
// Constant initialisation sets the pointers to null before any dynamic initialiser runs, so an
// early Register is not overwritten.
constinit Events gEvents;

}  // namespace

// Replaces the whole record, so a member left out becomes null again.
void Register(const Quests& quests) {
    gQuests = quests;
}

void Register(const Events& events) {
    gEvents = events;
}

// Like the functions below, this calls the pointer without a test, so its member must have been
// registered.
void Challenge(ChallengeQuestType type, int amount) {
    gQuests.challenge(type, amount);
}

void ChallengeReached(ChallengeQuestType type, int value) {
    gQuests.challengeReached(type, value);
}

void Daily(DailyQuestVariable variable, int amount) {
    gQuests.daily(variable, amount);
}

void Weekly(WeeklyQuestVariable variable, int amount) {
    gQuests.weekly(variable, amount);
}

void Achievement(GameAchievementVariable variable, int amount) {
    gQuests.achievement(variable, amount);
}

void Tasks(const std::vector<TaskModel>& tasks) {
    gQuests.tasks(tasks);
}

void ClearedWorld(int world) {
    gQuests.clearedWorld(world);
}

void EquipmentLevel(int level) {
    gQuests.equipmentLevel(level);
}

void SeasonQuest(SeasonEventQuestType type, int amount) {
    gEvents.seasonQuest(type, amount);
}

void SeasonDaily(SeasonEventDailyQuestType type, int amount) {
    gEvents.seasonDaily(type, amount);
}

void MiniDaily(MiniEventDailyQuestType type, int amount) {
    gEvents.miniDaily(type, amount);
}

}  // namespace QuestCounts
