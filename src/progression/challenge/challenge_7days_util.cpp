/*
 * Keeps the points of the seven-day challenge and answers whether the home screen shows its button
 * and badge. The Record functions write to the challenge record in the save, and most report the
 * change through LogTrackAddScore. CheckHomeStatus ties the rest together: it stops at a locked or
 * ended challenge, loads the config, counts the day and then looks for waiting claims. The end is
 * reported once, guarded by a flag in the user data. At program start the file also registers a
 * callback that counts watched adverts.
 */
#include "progression/challenge/challenge_7days_util.h"

#include <stdexcept>

#include "analytics/ads/ad_watch_count.h"
#include "data/challenge/challenge_7days.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "progression/quests/daily_quest_utils.h"

namespace Challenge7DaysUtil {

namespace {

constexpr int kLastWorld = 40;
// User data key that turns non-zero once the end report has been logged.
constexpr char kEndReportedKey[] = "track_challenge7_end";

// The challenge record, or null when there is no player or no record.
Challenge7Days* RecordOrNull() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->data->challenge_7days.Get() : nullptr;
}

bool IsUnlocked() {
    return FeatureGate::IsUnlocked(GameFeature::BeginnerChallenge);
}

// How many quests of one type are claimed and how many are complete. The two are counted apart, so
// a quest can be in both.
struct TypeCounts {
    int claimed = 0;
    int completed = 0;
};

TypeCounts CountQuests(const Challenge7DaysConfig& config, ChallengeQuestType type) {
    TypeCounts counts;
    for (const Challenge7DaysModel& quest : config.listModel) {
        if (quest.quest_type != type) continue;
        counts.claimed += DBHelper::IsChallengeQuestClaim(quest.c_uid);
        counts.completed += DBHelper::IsChallengeQuestComplete(quest);
    }
    return counts;
}

}  // namespace

// The points are set before the log call, which reads them back as the current score: 5 points
// plus 3 logs a score of 3 and a current score of 8.
void RecordAddChallengeQuest(ChallengeQuestType type, int amount) {
    Challenge7Days* record = RecordOrNull();
    if (!record) return;
    record->SetChallengePoint(type, record->GetChallengeQuestPoint(type) + amount);
    DBHelper::SaveProgress();
    LogTrackAddScore(type, amount);
}

// Replaces the points instead of adding. The old value is read first so that the log gets the
// difference: 4 to 7 logs 3, 7 to 7 logs nothing but still saves.
void RecordChallengeQuest(ChallengeQuestType type, int value) {
    Challenge7Days* record = RecordOrNull();
    if (!record) return;
    const int before = record->GetChallengeQuestPoint(type);
    record->SetChallengePoint(type, value);
    if (value != before) LogTrackAddScore(type, value - before);
    DBHelper::SaveProgress();
}

void ReGetReachLevel() {
    if (const auto gameData = DBHelper::GetGameData())
        RecordChallengeQuest(ChallengeQuestType::REACH_LEVEL, gameData->level);
}

void RecordTalentUpgrade() {
    if (!RecordOrNull()) return;
    // The -1 default makes a missing counter come out as 0 points; a stored 4 gives 5.
    RecordChallengeQuest(ChallengeQuestType::TALENT_UPGRADE, UserData::GetDataInt(UserData::UPGRADE_NUMBER, -1) + 1);
}

void RecordLoginChallenge(int day) {
    Challenge7Days* record = RecordOrNull();
    if (!record || day < 1 || day > 7 || !IsUnlocked()) return;
    record->SetLoginChallenge(day, true);
    // Counts the marked days afresh instead of adding one, so marking the same day twice changes
    // nothing: days 1 and 3 marked give 2 points.
    const auto days = std::ranges::count_if(record->login_day, [](const auto& entry) { return entry.second; });
    RecordChallengeQuest(ChallengeQuestType::LOGIN, static_cast<int>(days));
}

// With best world 6 not yet complete, 5 is recorded.
void CheckRecordCompleteWorld() {
    const int best = UserData::GetBestWorld();
    RecordCompleteWorld(UserData::IsWorldComplete(best) ? best : best - 1);
}

void RecordCompleteWorld(int world) {
    Challenge7Days* record = RecordOrNull();
    if (!record || world > kLastWorld) return;
    const int type = static_cast<int>(ChallengeQuestType::COMPLETE_WORLD);
    // With 5 stored, world 4 is ignored and 6 is written. Without a stored value the floor is 1,
    // so world 0 leaves no entry. The caller has to save; in RecordDay the ReGetReachLevel call
    // that follows does it.
    if (world >= record->challenge_point.GetOr(type, 1)) record->challenge_point[type] = world;
}

void ActiveChallenge() {
    Challenge7Days* record = RecordOrNull();
    if (!record || !IsUnlocked()) return;
    // Set before the save so that the start time is written with it.
    record->SetActiveTime();
    DBHelper::SaveProgress();
    TKGameLog::LogEvent("challenge7_start");
}

// Milestones are checked first and don't depend on the day. Quests count only up to today, so one
// completed ahead of its day raises no badge yet.
bool ShowChallengeNoti() {
    if (!IsUnlocked() || !RecordOrNull()) return false;
    const Challenge7DaysConfig quests = DBHelper::GetList7DaysChallengeConfig();
    const Challenge7DaysRewardConfig milestones = DBHelper::GetList7DaysChallengeRewardConfig();
    const int tokens = RecordOrNull()->challenge_token;
    if (std::ranges::any_of(milestones.listReward, [&](const Challenge7DaysRewardModel& milestone) {
            return milestone.token <= tokens && !DBHelper::IsChallengeRewardClaim(milestone.index);
        }))
        return true;
    const int today = DBHelper::GetCurrentDayChallenge();
    return std::ranges::any_of(quests.listModel, [&](const Challenge7DaysModel& quest) {
        return quest.day <= today && DBHelper::IsChallengeQuestComplete(quest) &&
               !DBHelper::IsChallengeQuestClaim(quest.c_uid);
    });
}

// Does nothing while the challenge is locked, has no record, still runs or was reported already.
// The report holds one entry per quest type plus two about the chests.
void CheckChallengeEnd() {
    if (!IsUnlocked() || !RecordOrNull() || !DBHelper::IsEndChallenge7Days() ||
        UserData::GetDataInt(kEndReportedKey) != 0)
        return;
    const Challenge7DaysConfig quests = DBHelper::GetList7DaysChallengeConfig();
    const Challenge7DaysRewardConfig milestones = DBHelper::GetList7DaysChallengeRewardConfig();
    LogParams report;
    for (const ChallengeQuestType type : EnumValues<ChallengeQuestType>()) {
        const TypeCounts counts = CountQuests(quests, type);
        // Claimed before completed: two claimed and three complete are written as "2|3".
        report.Add(EnumName(type), fmt::format("{}|{}", counts.claimed, counts.completed));
    }
    std::vector<std::string> claimed;
    claimed.reserve(milestones.listReward.size());
    // One digit per milestone in config order, so three with only the first claimed become
    // "1|0|0".
    for (const auto& milestone : milestones.listReward)
        claimed.push_back(DBHelper::IsChallengeRewardClaim(milestone.index) ? "1" : "0");
    report.Add("chest_claimed", StringUtils::Join(claimed, "|"));
    const int tokens = RecordOrNull()->challenge_token;
    // Searches from the end of the list, so with goals in rising order the highest one passed is
    // found; "0" stands for none.
    const auto passed = std::ranges::find_if(milestones.listReward | std::views::reverse,
                                             [&](const auto& milestone) { return milestone.token < tokens; });
    report.Add("chest_complete",
               passed == (milestones.listReward | std::views::reverse).end() ? "0" : std::to_string(passed->index));
    TKGameLog::LogEvent("challenge7_end", report);
    // Set after the report is sent; from then on the guard at the top ends each call.
    UserData::SetDataInt(kEndReportedKey, 1);
}

void LogTrackAddScore(ChallengeQuestType type, int amount) {
    // Points count on every gold gain: a bad quest row must cost the report its counts, not the grant.
    TypeCounts counts;
    // When the config throws, counts keeps its zeros and the event still goes out after the error
    // is logged.
    try {
        counts = CountQuests(DBHelper::GetList7DaysChallengeConfig(), type);
    } catch (const std::invalid_argument& error) {
        SimpleLog::LogError(error.what());
    }
    TKGameLog::LogEvent("challenge7_add_score", {{"quest_type", EnumName(type)},
                                                 {"current_day", DBHelper::GetCurrentDayChallenge()},
                                                 {"score", amount},
                                                 {"current_score", DBHelper::GetChallengeQuestPoint(type)},
                                                 {"level_claimed", counts.claimed},
                                                 {"level_completed", counts.completed}});
}

bool CheckEnded() {
    // Until it starts, its days count from the record's making: unlocked more than seven dates later, it never starts.
    if (!RecordOrNull() || !DBHelper::IsEndChallenge7Days()) return false;
    // The report goes out at most once, yet the answer stays true on later calls.
    CheckChallengeEnd();
    return true;
}

void RecordDay() {
    if (!DBHelper::IsInChallenge7Days()) return;
    const int day = DBHelper::GetCurrentDayChallenge();
    RecordLoginChallenge(day);
    // Comes before ReGetReachLevel, whose save then also covers the world points.
    CheckRecordCompleteWorld();
    ReGetReachLevel();
    if (DailyQuestUtils::CheckNewDailyQuest()) RecordLoginChallenge(day);
}

// The order matters: the config is loaded before the badge looks at quests, and the day is
// recorded first so that a login quest it completes already shows. A locked or ended challenge
// gives neither button nor badge.
HomeStatus CheckHomeStatus() {
    if (!IsUnlocked() || CheckEnded()) return {};
    Popup7DaysChallenge::LoadConfigStatic();
    RecordDay();
    return {true, ShowChallengeNoti()};
}

}  // namespace Challenge7DaysUtil

namespace {

// Registers the advert counter while the program's static objects are built. The comma expression
// only gives the constant a value, so that the call can stand at namespace scope; each run of the
// callback adds one WATCH_AD point.
[[maybe_unused]] const bool kAdWatchCount =
    (AdWatchCount::SetChallengeCounter(
         [] { Challenge7DaysUtil::RecordAddChallengeQuest(ChallengeQuestType::WATCH_AD, 1); }),
     true);

}  // namespace
