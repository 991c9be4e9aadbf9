/*
 * Opens mini events, tells whether they run, and feeds and checks their daily quests and chests.
 * The name code made from the event type is the key to its config, its progress and its time
 * window. SetActiveEvent creates the progress and the window together; the checks then read the
 * window through WindowOf, and a closed window stops logins and scores although the progress stays
 * stored. Changes are made on the shared game data in memory and written by one save at the end of
 * each operation.
 */
#include "data/mini_event/mini_event_utils.h"

#include "data/config/config_values.h"
#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_events.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/timed_events/shown_quest_score.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"

namespace MiniEventUtils {

namespace {

// Null when there is no game data or the event was never opened. The pointer leads into the game
// data's own map, so use it at once and do not keep it.
const MiniEventWindow* WindowOf(MiniEventType type) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    return gameData ? gameData->data->mini_event_time.Find(GetMiniEventNameCode(type)) : nullptr;
}

DateTime EndOf(const MiniEventWindow& window) {
    return window.Start() + window.Duration();
}

int QuestCount(std::string_view difficulty) {
    // "easy" reads the key mini_event_daily_quest_easy_count, with 5 as the fallback.
    return DBHelper::GetConfigInt(fmt::format("mini_event_daily_quest_{}_count", difficulty), 5);
}

}  // namespace

std::string GetMiniEventNameCode(MiniEventType type) {
    // WhackAMole becomes "mini_event_whackamole". Stored progress and config rows are found by
    // this text, so renaming an enum member cuts it off from both.
    return "mini_event_" + StringUtils::ToLower(EnumName(type));
}

void SetActiveEvent(MiniEventType type) {
    const std::string eventName = GetMiniEventNameCode(type);
    const auto config = DBHelper::GetMiniEventConfigByNameCode(eventName);
    if (!config) return;
    const int minutes = MyUtils::ParseTime(config->mini_event_duration);
    // A missing config or a duration of 0 leaves before anything is touched, so the previous
    // window and progress remain.
    if (minutes == 0) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    DBUserProperty& progress = *gameData->data;
    // A fresh object drops the last window's counts, claims and offer purchases, so each opening
    // starts from nothing.
    progress.mini_event_data[eventName] = MakeShared<MiniEventData>();
    // The duration is in minutes: "7d" makes a window of 10080.
    progress.mini_event_time[eventName] = MiniEventWindow(MyTimeManager::Now(), TimeSpan::FromMinutes(minutes));
    ActiveEvent(type);
    DBHelper::SaveGameData(gameData);
}

// Replaces the game's own counters, so tokens and score from an earlier window are gone. Types
// without such counters change nothing. It does not save; SetActiveEvent does so afterwards.
void ActiveEvent(MiniEventType type) {
    DBUserProperty& progress = *DBHelper::GetGameData()->data;
    if (type == MiniEventType::Monopoly) progress.mini_event_monopoly_data = MakeShared<MonopolyData>();
    if (type == MiniEventType::WhackAMole) progress.mini_event_whackamole_data = MakeShared<WhackAMoleData>();
}

bool CheckMiniEventAvailable(MiniEventType type) {
    const MiniEventWindow* window = WindowOf(type);
    if (!window) return false;
    const DateTime now = MyTimeManager::Now();
    // Both ends count as open.
    return window->Start() <= now && now <= EndOf(*window);
}

bool CheckCanReopenMiniEvent(MiniEventType type) {
    const MiniEventWindow* window = WindowOf(type);
    // An event that was never opened has nothing to wait for.
    if (!window) return true;
    const int days = GetMiniEventReopenTime();
    // The wait runs from the end of the window, not its start: with 3 days, one that ends on
    // Monday at noon may reopen from Thursday at noon. A setting below 1 turns reopening off.
    return days >= 1 && MyTimeManager::Now() >= EndOf(*window).AddDays(days);
}

int GetMiniEventReopenTime() {
    return DBHelper::GetConfigInt("mini_event_reopen_time_in_days", 3);
}

int GetMiniEventDailyAdPlay() {
    return DBHelper::GetConfigInt("mini_event_ad_play", 3);
}

std::string GetTimeRemainInString(MiniEventType type) {
    std::string label = LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common);
    const MiniEventWindow* window = WindowOf(type);
    // Without a window the label stands alone, with no colon or time.
    if (!window) return label;
    // The cast drops a started minute, so 59.9 minutes show as 59.
    const auto minutes = static_cast<int>((EndOf(*window) - MyTimeManager::Now()).TotalMinutes());
    return label + ": " + MyUtils::FormatTimeDayOrHour(minutes);
}

void RecordLoginMiniEvent(MiniEventType type, int day) {
    const std::string eventName = GetMiniEventNameCode(type);
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(eventName);
    // Progress outlives its window, so having it is not enough: the window must be open too.
    if (!progress || !CheckMiniEventAvailable(type)) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // The login comes before the draws because it renews the day's quests; drawn earlier, they
    // would be cleared again.
    progress->SetLogin(day, true);
    // The drawing function that does not save is used here, so the single save below covers the
    // login and both draws.
    for (const std::string difficulty : {"easy", "hard"})
        DBHelper::InitListMiniEventDailyQuestModel(*gameData, eventName, difficulty, QuestCount(difficulty));
    DBHelper::SaveGameData(gameData);
}

void RecordAddDailyQuestScore(MiniEventDailyQuestType type, int points) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return;
    // One action counts in every open event at once, not just in the first that has a matching
    // quest.
    for (const MiniEventType event : EnumValues<MiniEventType>()) {
        if (!CheckMiniEventAvailable(event)) continue;
        const std::string eventName = GetMiniEventNameCode(event);
        const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(eventName);
        if (!progress) continue;
        // The type is passed by name because the rows keep their `variable` as text.
        ScoreShownQuests(*progress, DBHelper::GetListDBMiniEventDailyQuest(eventName), EnumName(type), points,
                         [&](const DBMiniEventDailyQuest& quest, int) { LogTrackDailyAddScore(quest, points); });
    }
    DBHelper::SaveGameData(gameData);
}

void LogTrackDailyAddScore(const DBMiniEventDailyQuest& quest, int points) {
    // Progress is looked up afresh, so current_score is what the quest holds when this runs, and 0
    // when the event has no progress.
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(quest.mini_event_name_code);
    TKGameLog::LogEvent(
        "mini_event_a_score",
        {{"event_name", quest.mini_event_name_code},
         {"quest_type", quest.variable},
         {"score", std::to_string(points)},
         {"current_score", std::to_string(progress ? progress->GetDailyQuestPoint(quest.questId) : 0)}});
}

bool CanClaimAnyQuest(MiniEventType type) {
    if (!CheckMiniEventAvailable(type)) return false;
    const std::string eventName = GetMiniEventNameCode(type);
    int claimed = 0;
    for (const std::string difficulty : {"easy", "hard"}) {
        // This check is not read-only: fetching the list draws the day's quests if there are none
        // yet, and saves the game.
        for (const MiniEventDailyQuestModel& quest :
             DBHelper::GetListMiniEventDailyQuestModel(eventName, difficulty, QuestCount(difficulty))) {
            // An unclaimed Login quest is ready whatever its points; any other needs its goal, so
            // 10 of 10 is enough.
            if (quest.is_claimed) {
                ++claimed;
            } else if (quest.quest_type == MiniEventDailyQuestType::Login || quest.point >= quest.goal) {
                return true;
            }
        }
    }
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(eventName);
    // Reached when no single quest is ready. The special achievement is then the last thing to
    // claim, and it needs the full number: with 5 easy and 5 hard quests, all 10 claimed.
    return claimed == QuestCount("easy") + QuestCount("hard") && progress && !progress->is_claimed_special_achievement;
}

bool CanClainAnyRewardChest(MiniEventType type) {
    if (!CheckMiniEventAvailable(type)) return false;
    const int points = DBHelper::GetPlayerMiniEventRewardPoint(type);
    const std::string progressCategory = EnumName(MiniEventRewardCategory::Progress);
    return std::ranges::any_of(DBHelper::GetListMiniEventRewards(GetMiniEventNameCode(type)), [&](const auto& chest) {
        // Chests of other categories, such as WhackAMoleSmashPoint, are passed over. Case is
        // ignored in the category, and a goal equal to the points is reached.
        return StringUtils::ToLower(chest->category) == StringUtils::ToLower(progressCategory) &&
               chest->goal <= points && !DBHelper::IsMiniEventRewardChestClaim(type, chest->index);
    });
}

bool IsBoughtX2MiniEventOffer(MiniEventType type) {
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(GetMiniEventNameCode(type));
    // The mark lives in the window's progress, so it lasts until SetActiveEvent replaces that
    // progress, even past the window's end.
    return progress && progress->buy_x2_offer > 0;
}

}  // namespace MiniEventUtils
