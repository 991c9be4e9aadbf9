/*
 * Decides which season runs, draws the daily tasks, judges what can be claimed and moves the save
 * from one season to the next. CheckAndResetBattlePass drives this: it compares the stored season
 * with GetRunningSeason, then either starts a season through ResetBP, keeps an ended one for its
 * rewards, or refreshes the daily tasks and ad-paid skips. The shared state is the saved progress
 * (season, tokens, purchases, drawn tasks) together with claim marks kept under separate user data
 * keys. Most checks read the stored season from there, so bp_season has to be right before they
 * are called.
 */
#include "data/battle_pass/battle_pass_utils.h"

#include "data/battle_pass/battle_pass.h"
#include "data/calendar/game_day.h"
#include "data/catalogue/equipment/equipment_stat.h"
#include "data/config/config_values.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/save/account.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/string_utils.h"

namespace BattlePassUtils {

namespace {

// Works on whole achievement types, so every achievement of the type loses its completion and its
// notice, whether or not its task was in the last draw.
void ResetAchievements(std::string_view type) {
    AchievementUtils::ClearAchievement(type);
    for (const auto& achievement : DBHelper::GetListAchievementByType(type)) {
        AchievementUtils::ResetAchievementComplete(achievement->achieveId);
        AchievementUtils::SetNoti(achievement->achieveId, 0);
    }
}

// The level `offset` places on from the first one that the tokens have not reached.
Shared<DBBattlePassReward> LevelNear(int tokens, int season, int offset) {
    const auto levels = DBHelper::GetListBPReward(season);
    if (levels.empty()) return nullptr;
    // The strict comparison puts a player with exactly a level's tokens on that level. With levels
    // at 0, 100 and 200, 100 tokens find index 2 as unreached: offset -1 gives the level at 100,
    // offset 0 the one at 200. At 250 tokens the search ends at index 3, and both offsets are held
    // to index 2. The rows must rise by token for this to work.
    const auto unreached = std::ranges::find_if(levels, [&](const auto& level) { return level->token > tokens; });
    return levels[std::clamp<std::ptrdiff_t>(unreached - levels.begin() + offset, 0, std::ssize(levels) - 1)];
}

}  // namespace

// The first matching row in table order wins. The start instant belongs to the season and the end
// instant does not, so of two seasons that meet at one instant just one runs. With none running,
// the number comes from the last row, even a hidden one, and is 0 for an empty table.
RunningSeason GetRunningSeason() {
    const DateTime now = WallClock::UtcNow();
    int last = 0;
    for (const auto& row : DBHelper::GetListBPSeasons()) {
        if (row->show >= 1 && row->start_date <= now && now < row->end_date) return {true, row->season};
        last = row->season;
    }
    return {false, last};
}

bool CanUnlockTask(const DBBattlePassTask& task) {
    const auto season = DBHelper::GetBPSeason(DBHelper::Progress().bp_season);
    // Days are counted with their fraction from the start instant: a season that starts on the 1st
    // at 00:00 opens a task with dul 2 on the 3rd at 00:00, and one with dul 0 at once. A stored
    // season without a row opens nothing.
    return season && (WallClock::UtcNow() - season->start_date).TotalDays() >= task.dul;
}

// The old tasks' achievements are reset before the new draw, so a task drawn again starts afresh.
// The seed is made of the player, the season and the daily frame, so while the program runs a
// second draw in the same frame starts from the same seed.
void ResetBPDailyTask(int) {
    ResetAchievements("PassDaily");
    DBUserProperty& progress = DBHelper::Progress();
    std::vector<std::string>& drawn = progress.bp_daily_tasks;
    drawn.clear();

    auto pool = DBHelper::GetListDBBattlePassTaskForType(progress.bp_season, "daily");
    const int wanted = DBHelper::GetConfigInt("num_bp_daily_task", 3);
    // A pool smaller than the wanted number is taken whole. From here on the other branch can
    // count on at least `wanted` tasks, so its loop never picks from an empty pool.
    if (std::ssize(pool) < wanted) {
        for (const auto& task : pool) drawn.push_back(task->action);
    } else {
        for (const auto& task : DBHelper::GetListDBBattlePassTaskForType(progress.bp_season, "always"))
            drawn.push_back(task->action);
        // A stream of the player's own for the frame, so that drawing the tasks at the home never changes how a
        // seeded run plays.
        RandomStream draw(std::hash<std::string>{}(
            fmt::format("{}_{}_{}", DBHelper::GetPlayerId(), progress.bp_season, GetDailyFrameKey())));
        for (int i = 0; i < wanted; ++i) {
            const auto pick = pool.begin() + draw.Range(0, static_cast<int>(pool.size()));
            drawn.push_back((*pick)->action);
            // Removing the pick keeps a row from being drawn twice; `pool` is a local list, so the
            // table is untouched.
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

int GetCurrentBPLevel() {
    const DBUserProperty& progress = DBHelper::Progress();
    const auto level = GetCurrentReward(progress.bp_token, progress.bp_season);
    // Level 1 stands in when the season has no levels. Tokens below the first level still give
    // that first level's number.
    return level ? level->rewardId : 1;
}

}  // namespace BattlePassUtils

namespace BattlePassUtils {

namespace {

// The track is written as its enum number, so renumbering BPRewardType would attach saved marks to
// other tracks.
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

// A reward text such as "a:50:b" pays 50. A missing achievement, a text without ":" or an
// unreadable number pays 0.
int GetTokenCount(const DBBattlePassTask& task) {
    const auto achievement = DBHelper::GetAchievement(task.action);
    if (!achievement) return 0;
    const std::vector<std::string> fields = StringUtils::Split(achievement->gachabox, ':');
    return fields.size() < 2 ? 0 : StringUtils::TryParseInt(fields[1]).value_or(0);
}

std::string GetSeasonKey(int season) {
    const auto row = DBHelper::GetBPSeason(season);
    if (!row) return "bp_";
    const DateTime start = row->start_date;
    // Month and day are not padded: 5 March 2024 gives "bp_2024_3_5". IsPurchasedFor compares
    // saved purchases with this text, so changing a season's start_date makes passes already
    // bought for it stop matching.
    return fmt::format("bp_{}_{}_{}", start.Year(), start.Month(), start.Day());
}

std::string GetCurrentBPTaskFrame(std::string_view type) {
    if (type == "daily") return GetDailyFrameKey();
    return GetSeasonKey(GetRunningSeason().season);
}

}  // namespace BattlePassUtils

namespace BattlePassUtils {

namespace {

// The daily frames are counted in blocks of hours from this instant.
const DateTime kFrameEpoch{2000, 1, 1};
// The day on which the ad-paid skips were last refilled.
const std::string kAdSkipDayKey = "battle_pass_time";

// A bought track only needs its purchase text to be non-empty; which season the text names is not
// compared here, unlike in IsPurchasedFor.
bool HasTrack(const DBBattlePassReward& reward, BPRewardType type) {
    switch (type) {
        case BPRewardType::Normal:
            return !reward.box_normal.empty();
        case BPRewardType::Premium:
            return !reward.box_bp.empty() && !DBHelper::Progress().bp_purchase.empty();
        case BPRewardType::Premium2:
            return !reward.data.empty() && !DBHelper::Progress().bp_purchase2.empty();
    }
    return false;
}

// The caller passes the mark to test, IsClaim or IsReClaim, and the rest of the rule is shared.
// Neither check looks at the other mark.
bool CanTake(const DBBattlePassReward& reward, BPRewardType type,
             bool (*isMarked)(const DBBattlePassReward&, BPRewardType)) {
    return HasTrack(reward, type) && OnEnableReward(reward) && !isMarked(reward, type);
}

// A pass belongs to the season that it was bought in. While an ended season stays stored for its rewards, its pass
// still holds for them: no pass can be bought meanwhile (the popup sells only for a running stored season).
bool IsPurchasedFor(const std::string& purchase) {
    return !purchase.empty() && purchase == GetSeasonKey(DBHelper::Progress().bp_season);
}

bool HasReadyTask(const std::vector<Shared<DBBattlePassTask>>& tasks) {
    return std::ranges::any_of(tasks, [](const auto& task) {
        return AchievementUtils::CheckAchievementSuccess(task->action) &&
               !AchievementUtils::GetAchievementComplete(task->action);
    });
}

}  // namespace

bool IsSeasonRunning(int season) {
    const auto row = DBHelper::GetBPSeason(season);
    const DateTime now = WallClock::UtcNow();
    return row && row->show > 0 && row->start_date <= now && now < row->end_date;
}

bool CheckBattlePassSeason(int bpseason) {
    const auto row = DBHelper::GetBPSeason(bpseason);
    return row && row->show > 0;
}

std::string GetDailyFrameKey() {
    const int hours = DBHelper::GetConfigInt("bp_daily_time_frame", 6);
    // A frame length of 0 would divide by zero below; the fixed key instead means that the frame
    // never changes.
    if (hours == 0) return "h_0";
    const auto elapsed = static_cast<int64_t>((WallClock::UtcNow() - kFrameEpoch).TotalHours());
    // Both divisions drop the remainder: with 6-hour frames, 13.5 hours after the epoch count as
    // 13 and give "h_2". The frames thus turn at 00, 06, 12 and 18 UTC.
    return fmt::format("h_{}", elapsed / hours);
}

bool IsPurchasedBP() {
    return IsPurchasedFor(DBHelper::Progress().bp_purchase);
}

bool IsPurchasedBP2() {
    return IsPurchasedFor(DBHelper::Progress().bp_purchase2);
}

bool OnEnableReward(const DBBattlePassReward& reward) {
    return DBHelper::Progress().bp_token >= reward.token;
}

bool CanClaim(const DBBattlePassReward& reward, BPRewardType type) {
    return CanTake(reward, type, IsClaim);
}

bool CanReClaim(const DBBattlePassReward& reward, BPRewardType type) {
    return CanTake(reward, type, IsReClaim);
}

int GetLastRewardPoint(int currentSeason) {
    const auto levels = DBHelper::GetListBPReward(currentSeason);
    // Relies on the rows rising by token, which makes the last one the highest.
    return levels.empty() ? 0 : levels.back()->token;
}

// CanClaim reads the tokens and purchases of the save, so the answer is meaningful only for the
// stored season.
bool HasPendingReward(int season) {
    return std::ranges::any_of(DBHelper::GetListBPReward(season), [](const auto& level) {
        return std::ranges::any_of(EnumValues<BPRewardType>(),
                                   [&](BPRewardType type) { return CanClaim(*level, type); });
    });
}

bool HasPendingTask(int season) {
    // Asking for the daily list draws tasks, and saves, when none are drawn yet.
    return HasReadyTask(DBHelper::GetListBPTask(season, "daily")) ||
           HasReadyTask(DBHelper::GetListBPTask(season, "season"));
}

void ResetBPSeasonTask(int) {
    ResetAchievements("PassSeason");
}

void ResetBPReward(int season) {
    // The marks name no season, so a later season's level of the same number would read as taken.
    for (const auto& level : DBHelper::GetListBPReward(season)) {
        for (const BPRewardType type : EnumValues<BPRewardType>()) {
            SetClaim(*level, type, 0);
            SetReClaim(*level, type, 0);
        }
    }
}

void ResetBP(DBGameData& gameData, int season) {
    DBUserProperty& progress = *gameData.data;
    progress.bp_purchase.clear();
    progress.bp_purchase2.clear();
    progress.bp_token = 0;
    // Has to be set before ResetBPDailyTask, which ignores its argument and draws for the season
    // in Progress(). For the same reason gameData must be the save that Progress() reads.
    progress.bp_season = season;
    progress.bp_boost = {};
    progress.bp_ad_skip = GetBattlePassAdSkip();
    ResetBPReward(season);
    ResetBPDailyTask(season);
    ResetBPSeasonTask(season);
}

// Does not check for rewards still to claim, so unlike the roll-over it drops them.
void ForceResetBattlePass(DBGameData& gameData, int nowSeason) {
    ResetBP(gameData, nowSeason);
}

int GetBattlePassAdSkip() {
    return DBHelper::GetConfigInt("battle_pass_ad_skip", 3);
}

void CheckAndResetFreeAdPass() {
    // Unused skips do not carry over, because the count is set and not added to. CheckNewDay saves
    // the date before the count changes, so the save below is what stores the refill.
    if (GameDay::CheckNewDay(kAdSkipDayKey)) DBHelper::Progress().bp_ad_skip = GetBattlePassAdSkip();
    DBHelper::SaveProgress();
}

void CheckAndRestDailyTask() {
    const std::string frame = GetCurrentBPTaskFrame("daily");
    DBUserProperty& progress = DBHelper::Progress();
    // HasPendingTask covers season tasks too, so a finished but unclaimed one also holds the daily
    // draw back. The stored frame then stays old, and the next call tries again.
    if (frame == progress.bp_daily_frame || HasPendingTask(GetRunningSeason().season)) return;
    ResetBPDailyTask(progress.bp_season);
    // Set after the draw has made its own save, so it is stored by the caller's next one.
    progress.bp_daily_frame = frame;
}

// With season 4 stored, 5 running and a reward of 4 unclaimed, the save stays on 4 without boosts;
// the first call after the last claim moves it to 5. The pending check must come before ResetBP,
// which wipes the tokens, purchases and marks that it reads. Daily refreshes begin with the next
// call after a season has been started.
void CheckAndResetBattlePass() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    DBUserProperty& progress = *gameData->data;
    const auto [running, season] = GetRunningSeason();
    const int stored = progress.bp_season;
    if (stored < 1) {
        ResetBP(*gameData, season);
    } else if (stored != season) {
        // Boosts end with their season, even when the season itself is kept for its rewards.
        progress.bp_boost = {};
        // An ended season with rewards still to claim stays until they are claimed.
        if (!HasPendingReward(stored)) ResetBP(*gameData, season);
    } else if (running) {
        CheckAndRestDailyTask();
        CheckAndResetFreeAdPass();
    } else {
        progress.bp_boost = {};
    }
    DBHelper::SaveGameData(gameData);
}

std::vector<EquipmentStat> GetBattlePassStat() {
    std::vector<EquipmentStat> stats;
    for (const auto& [name, value] : DBHelper::Progress().bp_boost) {
        // A saved name that is no ItemStatType is passed over, as is a boost of 0 or less.
        const auto type = ParseEnum<ItemStatType>(name);
        if (type && value > 0) stats.push_back({*type, value});
    }
    return stats;
}

}  // namespace BattlePassUtils
