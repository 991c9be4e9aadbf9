/*
 * Works out where the player stands on the pass's track, draws the daily missions and keeps the
 * marks of claimed levels. The current level, the next one and the level number all come from
 * LevelNear, and the claim marks all share one key format. Two seasons are in play and may differ:
 * the one saved in the progress, used for levels' numbers, mission unlocks and the daily draw, and
 * the one that the clock finds running, used for the season's frame key.
 */
#include "progression/battle_pass/battle_pass_utils.h"

#include "data/battle_pass/battle_pass.h"
#include "data/config/config_values.h"
#include "data/quests/achievements.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/string_utils.h"
#include "progression/achievements/achievement_utils.h"

namespace BattlePassUtils {

namespace {

// Clears the type as a whole, then the completion and the notice of each achievement in it, so
// that missions drawn anew start from nothing.
void ResetAchievements(std::string_view type) {
    AchievementUtils::ClearAchievement(type);
    for (const auto& achievement : DBHelper::GetListAchievementByType(type)) {
        AchievementUtils::ResetAchievementComplete(achievement->achieveId);
        AchievementUtils::SetNoti(achievement->achieveId, 0);
    }
}

// The level `offset` places on from the first one that the tokens have not reached.
Shared<DBBattlePassReward> LevelNear(int tokens, int season, int offset) {
    // The search needs the levels in rising order of token. With thresholds 0, 100 and 250 and 120
    // tokens, the first unreached is index 2: offset -1 gives the level at 100, offset 0 the one
    // at 250.
    const auto levels = DBHelper::GetListBPReward(season);
    if (levels.empty()) return nullptr;
    const auto unreached = std::ranges::find_if(levels, [&](const auto& level) { return level->token > tokens; });
    // With 300 tokens nothing is unreached and the search ends at index 3; the clamp brings offset
    // 0 back to 2, so the current and the next level are then the same.
    return levels[std::clamp<std::ptrdiff_t>(unreached - levels.begin() + offset, 0, std::ssize(levels) - 1)];
}

}  // namespace

RunningSeason GetRunningSeason() {
    const DateTime now = WallClock::UtcNow();
    int last = 0;
    for (const auto& row : DBHelper::GetListBPSeasons()) {
        // The end is exclusive, so where one season starts the moment another ends, only the later
        // one matches.
        if (row->show >= 1 && row->start_date <= now && now < row->end_date) return {true, row->season};
        last = row->season;
    }
    return {false, last};
}

// Counts from the start of the saved season, not of the running one; a dul of 3 opens the task
// three days in. Without a season row the task stays locked.
bool CanUnlockTask(const DBBattlePassTask& task) {
    const auto season = DBHelper::GetBPSeason(DBHelper::Progress().bp_season);
    return season && (WallClock::UtcNow() - season->start_date).TotalDays() >= task.dul;
}

void ResetBPDailyTask(int) {
    ResetAchievements("PassDaily");
    DBUserProperty& progress = DBHelper::Progress();
    std::vector<std::string>& drawn = progress.bp_daily_tasks;
    // drawn refers to the saved list itself, so the old draw is gone from here on and the new one
    // is kept by the save at the end.
    drawn.clear();

    auto pool = DBHelper::GetListDBBattlePassTaskForType(progress.bp_season, "daily");
    const int wanted = DBHelper::GetConfigInt("num_bp_daily_task", 3);
    // A pool smaller than the wanted number is taken whole and without the "always" tasks.
    // Otherwise those come on top of the draw: two of them and a wanted 3 make five.
    if (std::ssize(pool) < wanted) {
        for (const auto& task : pool) drawn.push_back(task->action);
    } else {
        for (const auto& task : DBHelper::GetListDBBattlePassTaskForType(progress.bp_season, "always"))
            drawn.push_back(task->action);
        for (int i = 0; i < wanted; ++i) {
            const auto pick = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
            drawn.push_back((*pick)->action);
            // Erasing keeps a task from being drawn twice, and comes after the push because it
            // invalidates pick. The pool is a local copy.
            pool.erase(pick);
        }
    }
    DBHelper::SaveProgress();
}

Shared<DBBattlePassReward> GetCurrentReward(int currentToken, int currentSeason) {
    return LevelNear(currentToken, currentSeason, -1);
}

Shared<DBBattlePassReward> GetNextReward(int currentToken, int currentSeason) {
    return LevelNear(currentToken, currentSeason, 0);
}

// Answers the level's rewardId, not its place in the list, and 1 when the season has no levels.
int GetCurrentBPLevel() {
    const DBUserProperty& progress = DBHelper::Progress();
    const auto level = GetCurrentReward(progress.bp_token, progress.bp_season);
    return level ? level->rewardId : 1;
}

}  // namespace BattlePassUtils

namespace BattlePassUtils {

namespace {

// Reward 12 on track number 1 gives "bpr_12_1". The track's number is part of saved keys, so
// renumbering BPRewardType would detach the marks already stored.
std::string MarkKey(std::string_view prefix, const DBBattlePassReward& reward, BPRewardType type) {
    return fmt::format("{}{}_{}", prefix, reward.rewardId, static_cast<int>(type));
}

void SetMark(const std::string& key, int value) {
    if (value == 0) {
        UserData::ClearKey(key);
    } else {
        UserData::SetDataInt(key, value);
    }
}

}  // namespace

bool IsClaim(const DBBattlePassReward& reward, BPRewardType type) {
    return UserData::GetDataInt(MarkKey("bpr_", reward, type)) > 0;
}

void SetClaim(const DBBattlePassReward& reward, BPRewardType type, int value) {
    SetMark(MarkKey("bpr_", reward, type), value);
}

bool IsReClaim(const DBBattlePassReward& reward, BPRewardType type) {
    return UserData::GetDataInt(MarkKey("bpra_", reward, type)) > 0;
}

void SetReClaim(const DBBattlePassReward& reward, BPRewardType type, int value) {
    SetMark(MarkKey("bpra_", reward, type), value);
}

// "a:50:b" pays 50; a missing achievement, a text without ":" or a part that is no number pays 0.
int GetTokenCount(const DBBattlePassTask& task) {
    const auto achievement = DBHelper::GetAchievement(task.action);
    if (!achievement) return 0;
    const std::vector<std::string> fields = StringUtils::Split(achievement->gachabox, ':');
    return fields.size() < 2 ? 0 : StringUtils::TryParseInt(fields[1]).value_or(0);
}

std::string GetCurrentBPTaskFrame(std::string_view type) {
    if (type == "daily") return DBHelper::Progress().bp_daily_frame;
    const auto season = DBHelper::GetBPSeason(GetRunningSeason().season);
    if (!season) return "bp_";
    const DateTime start = season->start_date;
    // Month and day are not padded, so month 3, day 5 ends the key in "_3_5". Moving a season's
    // start date changes its key.
    return fmt::format("bp_{}_{}_{}", start.Year(), start.Month(), start.Day());
}

}  // namespace BattlePassUtils
