/*
 * Turns a finished run into changes to the save: each finisher counts the result, updates what its
 * mode tracks, grants the bundle where there is one, then saves and answers. The modes with a
 * bundle are described by a constant Finisher, which GrantRun and Finish read, while the gold rush
 * and the boss raid share FinishDailyMode. All of them work on the one DBGameData from DBHelper
 * and expect it to be loaded. FinishTogether wraps any of them so that their writes succeed or
 * fail as one.
 */
#include "rules/runs/run_results.h"

#include "analytics/tracking/game_tracking.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/challenge/challenge_mode.h"
#include "data/challenge/daily_challenge_data.h"
#include "data/endless/endless_data.h"
#include "data/enums/game_mode.h"
#include "data/enums/time_mode.h"
#include "data/offers/offer_triggers.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/db_user_property_records.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "rules/field/state/run_launch.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"
#include "rules/runs/daily_event_utils.h"
#include "rules/runs/daily_mode_utils.h"

namespace OfflineLogic {

namespace {

using LimitedOfferUtils::TriggerType;

// What tells one mode's ending from another's.
struct Finisher {
    GameMode mode;
    const char* location;
    bool worldInData;  // the grant's custom data names the world
    // False only empties the answer: the reward is still granted and saved.
    bool answerWithReward;
};

constexpr Finisher kStory{GameMode::StoryMode, "story_battle", true, true};
constexpr Finisher kGoldRush{GameMode::GoldRush, "gold_rush_battle", false, true};
constexpr Finisher kBossRaid{GameMode::BossRaid, "boss_raid_battle", false, true};
constexpr Finisher kEvent{GameMode::Event, "event_battle", true, true};
constexpr Finisher kDailyChallenge{GameMode::DailyChallenge, "daily_challenge_battle", true, false};
constexpr Finisher kEndless{GameMode::Endless, "finish_endless", false, false};

// The run's play count of its mode and chapter, and the lifetime counters.
void CountResult(const Shared<DBGameData>& gameData, GameMode mode, int chapter, bool won) {
    // Wins and losses are kept per mode and chapter. Nothing is saved here, so a finisher has to
    // save after calling this.
    GamePlayCountModel& count = *gameData->data->GetGamePlayCount(mode, chapter);
    if (won) {
        GameTracking::TrackWinCount(gameData);
        ++count.m_WinCount;
    } else {
        GameTracking::TrackGameOver(gameData);
        ++count.m_LoseCount;
    }
}

// The finisher's location is the source named for the grant. For world 7 a story run adds item_id
// "7", while a gold rush run sends no custom data.
Shared<BaseRewardData> GrantRun(const Finisher& finisher, const Shared<DBGameData>& gameData, int world,
                                const Shared<OfferData>& bundle) {
    EventParams data;
    if (finisher.worldInData) data["item_id"] = std::to_string(world);
    return GetReward(bundle, gameData, finisher.location, data);
}

// Saves, queues and answers.
BaseRewardResponse Finish(const Finisher& finisher, const Shared<DBGameData>& gameData,
                          const Shared<BaseRewardData>& reward) {
    // The grant is saved before the update task is queued, so state that belongs to the run must
    // be changed before Finish is called.
    SaveGranted(gameData, reward);
    TaskCreator::AddTaskUpdateGameData();
    return DoneWith(finisher.answerWithReward ? reward : nullptr);
}

// The caller reads `bestWorldBefore` ahead of any change that the run makes, so that a win which
// moves the best world on is still compared with the old one.
void RecordStoryStreaks(DBGameData& gameData, int world, bool won, int bestWorldBefore) {
    DBUserProperty& progress = *gameData.data;
    if (won) {
        progress.AddWinCount(world);
        LimitedOfferUtils::RecordTrigger(gameData, TriggerType::Win, world);
        // Read after AddWinCount, so the trigger gets the streak as this win leaves it; the losing
        // branch does the same with its own streak.
        LimitedOfferUtils::RecordTrigger(gameData, TriggerType::WinSeri, progress.count_seri_win);
        // Only a win in the furthest world finishes a chapter: with a best world of 5, winning
        // world 3 again records Win and WinSeri but not FinishChap.
        if (world == bestWorldBefore) LimitedOfferUtils::RecordTrigger(gameData, TriggerType::FinishChap, world);
    } else {
        progress.AddLoseCount(world);
        LimitedOfferUtils::RecordTrigger(gameData, TriggerType::Lose, world);
        LimitedOfferUtils::RecordTrigger(gameData, TriggerType::LoseSeri, progress.count_seri_lose);
    }
}

// `startsOfType` is the event's own counter, so one body serves both daily modes. The launch
// record says whether the run was free, paid by an advert or by rubies, which picks the count that
// is logged.
BaseRewardResponse FinishDailyMode(const Finisher& finisher, bool won, const Shared<OfferData>& bundle,
                                   const RunLaunch& run, int maxStarts, int (*startsOfType)(DailyEventRunType)) {
    const auto gameData = DBHelper::GetGameData();
    CountResult(gameData, finisher.mode, run.m_CurWorld, won);
    GameTracking::TrackGameplayCount(gameData);
    const auto reward = GrantRun(finisher, gameData, run.m_CurWorld, bundle);
    SaveGranted(gameData, reward);
    TaskCreator::AddTaskUpdateGameData();
    // The count of starts of this run's type goes into the log both as the start count and as the
    // total.
    const int starts = startsOfType(run.m_DailyRunType);
    DailyEventUtils::LogTrackEndDailyEvent(finisher.mode, EnumName(run.m_DailyRunType), starts, maxStarts, starts,
                                           won ? "win" : "lose");
    return DoneWith(reward);
}

// The floor decides and time only breaks a tie: floor 12 in 300 s beats floor 12 in 280 s, but
// loses to floor 13 in 10 s. An equal run is not better, so the earlier one stays.
bool IsBetterRun(const EndlessHighScore& best, int floor, float time) {
    return floor > best.floor || (floor == best.floor && time > best.time_play);
}

}  // namespace

// An empty answer from `finish` is passed on as it is. Only a DatabaseError becomes a refusal;
// other exceptions leave through to the caller.
std::optional<BaseRewardResponse> FinishTogether(const std::function<std::optional<BaseRewardResponse>()>& finish) {
    std::optional<BaseRewardResponse> response;
    try {
        DBService::getInstance().AllOrNothing([&] {
            response = finish();
            // The saved game waits a moment before it is written, which would leave it out of the others.
            DBHelper::PersitGameData();
        });
    } catch (const DatabaseError& error) {
        Log::Warning("The run's result is not saved: {}", error.what());
        // The finish has already changed the copy in memory by now, so that copy is dropped to
        // keep it from outliving the failed write. The refusal is built afresh because `response`
        // may already hold the finish's success.
        DBHelper::ClearCache();
        return RefusedAs<BaseRewardResponse>(Refused(ErrorCode::NOT_SAVED));
    }
    return response;
}

// A mode that is not listed gives no cap, and FinishWorld then records the survived time
// unchanged.
std::optional<float> TimeModeCap(TimeMode timeMode) {
    switch (timeMode) {
        case TimeMode::Minutes15:
            return 900.0f;
        case TimeMode::Minutes8:
            return 480.0f;
        case TimeMode::Minutes3:
            return 180.0f;
        case TimeMode::Minutes6:
            return 360.0f;
        case TimeMode::Minutes9:
            return 540.0f;
        default:
            return std::nullopt;
    }
}

BaseRewardResponse FinishWorld(bool won, const RoomModel& mission, float timeSurvived,
                               const Shared<OfferData>& bundle) {
    const auto gameData = DBHelper::GetGameData();
    const int world = mission.m_WorldID;
    // Has to be read before SetWorldLevelComplete below, since the chapter trigger compares
    // against the best world from before this run.
    const int bestWorldBefore = UserData::GetBestWorld();
    CountResult(gameData, GameMode::StoryMode, world, won);
    RecordStoryStreaks(*gameData, world, won, bestWorldBefore);
    gameData->data->AddPlayCountByLevel(gameData->level);
    GameTracking::TrackGameplayCount(gameData);
    const auto reward = GrantRun(kStory, gameData, world, bundle);

    // A win records the full length even when the clock stopped short: in a 15-minute mission a
    // win at 870 s gives 900, a loss at 500 s stays 500, and a loss at 905 s is cut to 900.
    if (const auto cap = TimeModeCap(mission.m_TimeMode); cap && (won || timeSurvived >= *cap)) timeSurvived = *cap;
    // A world without a row is not one of the story's, so its time is not recorded.
    const auto config = DBHelper::GetWorldByIndex(world);
    if (config && config->type == "story") {
        // The cast drops the fraction, so 412.9 s is recorded as 412.
        UserData::SetWorldLevelComplete(world, static_cast<int>(timeSurvived), won);
        UserData::SetPlayStoryModeCount();
    }
    return Finish(kStory, gameData, reward);
}

// Takes no bundle, since nothing is granted here: it saves with SaveChanged, queues no update task
// and answers without a reward.
BaseRewardResponse FinishChallenge(bool won, const ChallengeMissionModel& mission) {
    const auto gameData = DBHelper::GetGameData();
    CountResult(gameData, GameMode::Challenge, mission.m_ChapNumber, won);
    GameTracking::TrackGameplayCount(gameData);
    auto result = MakeShared<PlayerChallengeMission>();
    // The result gets its own clone, so the stored mission does not depend on the caller's object.
    result->m_MissionData = mission.Clone();
    result->m_IsComplete = won ? 1 : 0;
    gameData->data->UpdateChallengeMissions(result);
    UserData::SetPlayChallengeModeCount();
    SaveChanged(gameData);
    return DoneWith(nullptr);
}

BaseRewardResponse FinishGoldRush(bool won, const Shared<OfferData>& bundle, const RunLaunch& run) {
    // The maximum joins the free and the advert plays, while the count passed along covers just
    // the type that started this run.
    return FinishDailyMode(kGoldRush, won, bundle, run, GoldMineUtils::GetGoldMineMaxStartCount(),
                           GoldMineUtils::GetGoldMineStartCountByType);
}

BaseRewardResponse FinishBossRaid(bool won, const Shared<OfferData>& bundle, const RunLaunch& run) {
    return FinishDailyMode(kBossRaid, won, bundle, run, BossRaidUtils::GetBossRaidMaxStartCount(),
                           BossRaidUtils::GetBossRaidStartCountByType);
}

BaseRewardResponse FinishEvent(bool won, const RoomModel& mission, const Shared<OfferData>& bundle, bool fullStars,
                               const RunLaunch& run) {
    const auto gameData = DBHelper::GetGameData();
    const int world = mission.m_WorldID;
    CountResult(gameData, GameMode::Event, world, won);
    gameData->data->AddPlayCountByLevel(gameData->level);
    // Season progress moves only for a won defense run, and only when the save holds season data;
    // other event runs still count, grant and save.
    if (run.m_GameplayType == PlayType::Defense && won && gameData->data->season_event_data) {
        SeasonEventData& season = *gameData->data->season_event_data;
        // A win always raises the first counter, the second only with full stars: a full-star win
        // on Normal adds one to both normal_defense_win_count and normal_3_stars.
        const auto raise = [&](int& wins, int& stars) {
            ++wins;
            if (fullStars) ++stars;
        };
        // These are the counters that RefundSeasonEventEnd sets to zero, so a new difficulty needs
        // its pair there too.
        switch (run.m_EventDifficult) {
            case EventDifficult::Easy:
                raise(season.easy_defense_win_count, season.easy_3_stars);
                break;
            case EventDifficult::Normal:
                raise(season.normal_defense_win_count, season.normal_3_stars);
                break;
            case EventDifficult::Hard:
                raise(season.hard_defense_play_count, season.hard_3_stars);
                break;
        }
    }
    GameTracking::TrackGameplayCount(gameData);
    return Finish(kEvent, gameData, GrantRun(kEvent, gameData, world, bundle));
}

BaseRewardResponse FinishDailyChallenge(bool won, const RoomModel& mission, int roundsSurvived,
                                        const Shared<OfferData>& bundle) {
    const auto gameData = DBHelper::GetGameData();
    const int world = mission.m_WorldID;
    CountResult(gameData, GameMode::DailyChallenge, world, won);
    GameTracking::TrackGameplayCount(gameData);
    DailyChallengeData& daily = *gameData->data->GetDailyChallengeData();
    // Overwrites the last attempt's value, even a higher one. A loss after 2 rounds stores 2,
    // while a win stores 3 whatever `roundsSurvived` says.
    daily.roundCleared = roundsSurvived;
    if (won) {
        daily.roundCleared = 3;
        ++gameData->data->daily_challenge_cleared;
    }
    return Finish(kDailyChallenge, gameData, GrantRun(kDailyChallenge, gameData, world, bundle));
}

BaseRewardResponse FinishEndless(int roundsSurvived, float timeSurvived, const Shared<OfferData>& bundle) {
    const auto gameData = DBHelper::GetGameData();
    // The world is 0 as a filler: kEndless has `worldInData` off, so GrantRun never reads it.
    const auto reward = GrantRun(kEndless, gameData, 0, bundle);
    // The season's best run: a worse one leaves it, though every run is still sent.
    EndlessHighScore& best = gameData->data->GetEndlessData()->local_high_score;
    if (IsBetterRun(best, roundsSurvived, timeSurvived)) {
        // Time and floor change together, so the record always describes one single run. Finish
        // saves it along with the reward.
        best.time_play = timeSurvived;
        best.floor = roundsSurvived;
    }
    // Gets this run's own figures, not the best ones, and comes on top of the update task that
    // Finish queues.
    TaskCreator::AddTaskCreateEndlessMatch(roundsSurvived, timeSurvived);
    return Finish(kEndless, gameData, reward);
}

}  // namespace OfflineLogic
