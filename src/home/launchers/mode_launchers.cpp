/*
 * Starts a run of any mode by walking one row of a table. Launch takes the row for the launcher,
 * picks what is played, tests the network, makes a last check and spends stamina; Open then writes
 * the run's parameters into the shared GameDataManager, counts the play and opens the scene. A
 * Start carries what each step found to the next. The steps that can refuse come before the
 * spending, so a refused start costs nothing, and the run is written only once the spending has
 * succeeded. Modes differ in their rows, not in Launch.
 */
#include "home/launchers/mode_launchers.h"

#include <stdexcept>

#include "analytics/log/home_log.h"
#include "backend/errors/error_mgr.h"
#include "backend/errors/internet_helper.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/challenge/challenge_mode.h"
#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/modes/mode_row.h"
#include "data/rewards/error_code.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/toast.h"
#include "foundation/text/world_scale.h"
#include "foundation/util/simple_log.h"
#include "home/header/ui_header.h"
#include "home/topup/popup_stamina.h"
#include "rules/facade/runs.h"
#include "run/modes/boss_raid/scene_boss_raid_mode.h"
#include "run/modes/endless/scene_endless_mode.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace ModeLaunchers {

namespace {

using Answer = Action<bool, int, BaseResponse>;

// Both kinds of gate ask with this one key, so challenges and events use it too.
constexpr char kInternetKey[] = "endless_require_internet";
constexpr int kEventStoryWorld = 333;

// Where a start needs the network.
enum class Gate { None, EndlessWorld, Always };

// What one start has found out on its way.
struct Start {
    // A challenge's index or an event's difficulty; the other picks ignore it.
    int param = 0;
    // Stays null after PickNothing, so the writers of those rows must not read it.
    Shared<DBWorldConfig> world;
    Shared<ChallengeMissionModel> challenge;
    Shared<DailyChallengeData> daily;
    // Set by the writers, not by the picks, because gold rush learns its world only while writing.
    // Stays 0 where a writer leaves it alone.
    int countedWorld = 0;
};

// The rows are filled by position, so a new field needs a value at the same place in each row of
// kRows. The gate stands ahead of pick here but is tested after it, since it may need the world
// that pick found.
struct Row {
    GameMode mode;
    bool logsHomeStart;
    Gate gate;
    // Finds what the run is played on; false stops the start without a word.
    bool (*pick)(Start&);
    // A check made before anything is spent; false stops the start.
    bool (*ready)(Start&);
    // Spends the stamina; none for a free mode.
    void (*spend)(const Start&, Answer);
    bool refreshesHeader;
    // Writes the run's parameters and sets the world that the play counts under.
    void (*write)(Start&, GameDataManager&);
    bool clearsSavedRun;
    int DBUserProperty::* counter;  // none: the play is not counted
    // Opens the run's scene; none while the mode's scene is not in the game.
    void (*open)();
    // Whether a failure while writing still opens a plain run of world 1.
    bool opensPlainRunOnError;
};

Shared<DBGameData> Game() {
    return DBHelper::GetGameData();
}

// With a best world of 5 and the fallback of 3, gold is scaled by 15.
float BestWorldGoldScale() {
    return static_cast<float>(UserData::GetBestWorld()) * DBHelper::GetConfigFloat("gold_rush_value_scale", 3);
}

void WriteStandard(GameDataManager& run, GameMode mode) {
    run.m_GameMode = mode;
    run.m_GameplayType = PlayType::Standard;
}

void WriteWorld(GameDataManager& run, const DBWorldConfig& world) {
    run.m_CurWorld = world.index;
    // A world without data gets a perk scale of 1.
    run.m_PerkScale = world.data ? world.data->perk_scale : 1;
}

// Picks.

bool PickCurrentWorld(Start& start) {
    // The current world is the one WriteStory last saved, so a story start returns to it.
    start.world = DBHelper::GetWorldByIndex(UserData::GetCurWorldID());
    if (!start.world) return false;
    SimpleLog::Log(fmt::format("Selected World ID: {}", start.world->index));
    return true;
}

bool PickChallenge(Start& start) {
    // Two lookups in a row: param leads to the challenge, and the challenge's m_ChapNumber to its
    // world. If either is missing, the start stops.
    start.challenge = DBHelper::GetChallengeMissionModelByIndex(start.param);
    if (!start.challenge) return false;
    start.world = DBHelper::GetWorldByIndex(start.challenge->m_ChapNumber);
    if (!start.world) return false;
    SimpleLog::Log(fmt::format("Selected Challenge World: {} number {}", start.challenge->m_ChapNumber,
                               start.challenge->m_MissionNumber));
    return true;
}

bool PickNothing(Start&) {
    return true;
}

bool PickEventStory(Start& start) {
    // Logged before the lookup, so the click is recorded even when the world is not found.
    TKGameLog::LogClickEventStory();
    start.world = DBHelper::GetWorldByIndex(kEventStoryWorld);
    return start.world != nullptr;
}

bool PickEventEndless(Start& start) {
    // The difficulty is given by its place or by its world; anything else plays the first.
    int world = 444;
    // A param of 1 or 445 gives 445, and 2 or 446 gives 446; 0, 444 or 7 stays at 444.
    if (start.param == 1 || start.param == 445) world = 445;
    if (start.param == 2 || start.param == 446) world = 446;
    TKGameLog::LogClickEventEndless();
    start.world = DBHelper::GetWorldByIndex(world);
    return start.world != nullptr;
}

// Checks before spending.

bool AlwaysReady(Start&) {
    // Fills the ready column for modes with nothing to check, because Launch calls ready without
    // testing it for null. Only spend and open may be left null.
    return true;
}

// A day whose challenge was never rolled, or was stored broken, is rolled again before any stamina goes, and the
// player presses again on the new one.
bool DailyChallengeReady(Start& start) {
    const Shared<DBGameData> game = Game();
    if (!game) return false;
    // Kept in the Start as well, since WriteDailyChallenge reads the map, the advantage and the
    // disadvantage from it.
    start.daily = game->data->GetDailyChallengeData();
    if (start.daily->Validate()) return true;
    start.daily->ResetData();
    DBHelper::SaveGameData(game);
    return false;
}

// Spending.

void SpendStoryMission(const Start& start, Answer answer) {
    APIHelper::StartMission(*start.world, std::move(answer));
}

void SpendDailyChallenge(const Start&, Answer answer) {
    APIHelper::StartDailyChallenge(std::move(answer));
}

void SpendEndless(const Start&, Answer answer) {
    APIHelper::StartEndlessMode(std::move(answer));
}

void SpendEventStory(const Start& start, Answer answer) {
    // Events name a stamina key of their own, which the story's call above does not pass.
    APIHelper::StartMission(*start.world, "event_story_stamina", std::move(answer));
}

void SpendEventEndless(const Start& start, Answer answer) {
    APIHelper::StartMission(*start.world, "event_endless_stamina", std::move(answer));
}

// Run parameters.

void WriteStory(Start& start, GameDataManager& run) {
    // World 4, for example, is played with a gold scale of 4, saved as the current world and
    // counted under 4.
    const int index = start.world->index;
    WriteStandard(run, GameMode::StoryMode);
    WriteWorld(run, *start.world);
    run.m_WorldScale = MyUtils::GetWorldScale(index);
    run.m_GoldScale = static_cast<float>(index);
    UserData::SaveCurWorldID(index, true);
    start.countedWorld = index;
}

void WriteDailyChallenge(Start& start, GameDataManager& run) {
    WriteStandard(run, GameMode::DailyChallenge);
    // The map comes from the day's challenge, while the world and gold scales follow the player's
    // best world, so an early map still keeps pace with a strong player.
    run.m_CurWorld = start.daily->challenge_map;
    run.m_WorldScale = MyUtils::GetBestWorldScale();
    run.m_GoldScale = BestWorldGoldScale();
    run.m_PerkScale = 1;
    run.m_DailyChallengeAdvantage = start.daily->advantage;
    run.m_DailyChallengeDisadvantage = start.daily->disadvantage;
    // The day's play is used up only by a run that opens; it is saved with the count below.
    ++Game()->data->daily_challenge_play_time;
    start.countedWorld = start.daily->challenge_map;
}

void WriteTrial(Start& start, GameDataManager& run) {
    // Like the story, but the current world is not saved and countedWorld is not set, as this
    // mode's row counts no play.
    WriteStandard(run, GameMode::TrialMode);
    WriteWorld(run, *start.world);
    run.m_WorldScale = MyUtils::GetWorldScale(start.world->index);
    run.m_GoldScale = static_cast<float>(start.world->index);
}

void WriteChallenge(Start& start, GameDataManager& run) {
    WriteStandard(run, GameMode::Challenge);
    WriteWorld(run, *start.world);
    run.m_WorldScale = MyUtils::GetWorldScaleChallenge(start.world->index);
    // The run gets its own copy, so it does not share the model that the lookup returned.
    run.m_CurrentChallengeModel = MakeShared<ChallengeMissionModel>(*start.challenge);
    start.countedWorld = start.world->index;
}

void WriteGoldRush(Start& start, GameDataManager& run) {
    WriteStandard(run, GameMode::GoldRush);
    run.m_CurWorld = Random::Range(1, 4);
    run.m_GoldScale = BestWorldGoldScale();
    run.m_WorldScale = MyUtils::GetBestWorldScale();
    run.m_PerkScale = 1;
    // Read back from the run rather than rolled again, so the play is counted under the world that
    // is really played.
    start.countedWorld = run.m_CurWorld;
}

void WriteBossRaid(Start& start, GameDataManager& run) {
    WriteStandard(run, GameMode::BossRaid);
    run.m_CurWorld = 1;
    run.m_WorldScale = MyUtils::GetBestWorldScale();
    run.m_PerkScale = 1;
    start.countedWorld = 1;
}

void WriteEndless(Start&, GameDataManager& run) {
    WriteStandard(run, GameMode::Endless);
    run.m_PerkScale = 1;
    run.m_GoldScale = 1;
}

void WriteEventStory(Start& start, GameDataManager& run) {
    WriteStandard(run, GameMode::EventStory);
    run.m_CurWorld = start.world->index;
}

void WriteEventEndless(Start& start, GameDataManager& run) {
    run.m_GameMode = GameMode::EndlessEvent;
    run.m_CurWorld = start.world->index;
}

void OpenStoryScene() {
    // The wrapper gives Open the argument-free form that the row needs. Several modes share this
    // scene and the call does not name the mode, so m_GameMode has to be written first.
    SceneStoryMode::Open(false);
}

void OpenEndless() {
    SceneEndlessMode::Open(false);
}

void OpenBossRaid() {
    SceneBossRaidMode::Open(false);
}

// A null member pointer must not be applied to an object; Open tests the counter before it calls
// CountPlay.
constexpr int DBUserProperty::* kNotCounted = nullptr;

// clang-format off
// In the order of ModeLauncher.
constexpr Row kRows[] = {
    // mode                      log    gate                pick              ready                spend                header write                clear  counter                                       open            plain run
    {GameMode::StoryMode,       true,  Gate::EndlessWorld, PickCurrentWorld, AlwaysReady,         SpendStoryMission,   true,  WriteStory,          true,  &DBUserProperty::play_story_mode_count,       OpenStoryScene, true},
    {GameMode::DailyChallenge,  true,  Gate::EndlessWorld, PickCurrentWorld, DailyChallengeReady, SpendDailyChallenge, true,  WriteDailyChallenge, true,  &DBUserProperty::play_daily_challenge_count,  OpenStoryScene, true},
    {GameMode::TrialMode,       true,  Gate::EndlessWorld, PickCurrentWorld, AlwaysReady,         nullptr,             true,  WriteTrial,          true,  kNotCounted,                                  OpenStoryScene, false},
    {GameMode::Challenge,       true,  Gate::Always,       PickChallenge,    AlwaysReady,         nullptr,             true,  WriteChallenge,      true,  &DBUserProperty::play_challenge_mode_count,   OpenStoryScene, false},
    {GameMode::GoldRush,        true,  Gate::None,         PickNothing,      AlwaysReady,         nullptr,             true,  WriteGoldRush,       true,  &DBUserProperty::play_gold_rush_mode_count,   OpenStoryScene, false},
    {GameMode::BossRaid,        true,  Gate::None,         PickNothing,      AlwaysReady,         nullptr,             true,  WriteBossRaid,       true,  &DBUserProperty::play_boss_raid_mode_count,   OpenBossRaid,   false},
    {GameMode::Endless,         true,  Gate::None,         PickNothing,      AlwaysReady,         SpendEndless,        true,  WriteEndless,        true,  &DBUserProperty::play_endless_count,          OpenEndless,    false},
    {GameMode::EventStory,      false, Gate::Always,       PickEventStory,   AlwaysReady,         SpendEventStory,     false, WriteEventStory,     false, kNotCounted,                                  OpenStoryScene, false},
    {GameMode::EndlessEvent,    false, Gate::Always,       PickEventEndless, AlwaysReady,         SpendEventEndless,   false, WriteEventEndless,   false, kNotCounted,                                  OpenStoryScene, false},
};
// clang-format on

bool PassesGate(const Row& row, const Start& start) {
    // A story world of type "endless" needs the network and other types do not. With no world
    // picked, EndlessWorld asks for nothing.
    const bool needsNetwork =
        row.gate == Gate::Always || (row.gate == Gate::EndlessWorld && start.world && start.world->type == "endless");
    return !needsNetwork || InternetHelper::CanPlayWithNoInternet(kInternetKey);
}

void CountPlay(const Row& row, const Start& start) {
    GamePlayerPrefs::SetInt("pref_click_play_count", GamePlayerPrefs::GetInt("pref_click_play_count", 0) + 1);
    const Shared<DBGameData> game = Game();
    // The unary star binds before .*, so this takes the row's field out of the object that data
    // points to and raises it by one.
    ++(*game->data.*row.counter);
    // Modes with floors keep one count with no world; the others keep one for each mode and world,
    // such as story in world 4.
    const Shared<GamePlayCountModel> plays = ModeRows::Of(row.mode).floors
                                                 ? game->data->GetGamePlayCountEndless()
                                                 : game->data->GetGamePlayCount(row.mode, start.countedWorld);
    ++plays->m_PlayCount;
    DBHelper::SaveGameData(game);
    // Queued last, when the counts are raised and the save is written.
    TaskCreator::AddTaskUpdateGameData();
}

// Takes its own copy of the Start, because the writer changes it.
void Open(const Row& row, Start start) {
    GameDataManager& run = GameDataManager::getInstance();
    try {
        if (row.refreshesHeader) UIHeader::getInstance().UpdateUI();
        row.write(start, run);
        if (row.clearsSavedRun) run.ClearMissionData();
        // Has to follow the writer, which sets the countedWorld used here.
        if (row.counter) CountPlay(row, start);
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
        if (!row.opensPlainRunOnError) return;
        // The failure may have come halfway through the writing, so the mode, world and scales are
        // all set again. A failed trial has already returned above and opens nothing.
        WriteStandard(run, row.mode);
        run.m_CurWorld = 1;
        run.m_WorldScale = run.m_GoldScale = run.m_PerkScale = 1;
    }
    // Stands outside the try, so a failure while opening is not caught here and does not lead to
    // the plain run.
    row.open();
}

}  // namespace

void ShowStartError(const BaseResponse& response) {
    // Too little stamina brings up the stamina popup instead of an error message.
    if (response.error_code == ErrorCode::STAMINA_NOT_ENOUGH) return PopupStamina::Show("", {});
    ErrorMgr::ShowError(&response);
}

void Launch(ModeLauncher launcher, int param) {
    // The launcher's value is the index, so a new launcher needs its row at the same place in
    // kRows.
    const Row& row = kRows[static_cast<size_t>(launcher)];
    if (row.logsHomeStart) TKGameLog::LogClickHomeStart();
    if (!row.open) return Toast::ShowComingSoon();
    Start start{.param = param};
    if (!row.pick(start)) return;
    if (!PassesGate(row, start)) return Toast::ShowNoInternet("require_internet");
    if (!row.ready(start)) return;
    // A free mode opens at once, within this call; the others wait for the answer.
    if (!row.spend) return Open(row, std::move(start));
    // The row can be held by reference because kRows lasts as long as the program. The Start is a
    // local, so it is copied for an answer that may come after Launch has returned.
    row.spend(start, [&row, start](bool success, int, BaseResponse response) {
        if (!success) return ShowStartError(response);
        Open(row, start);
    });
}

}  // namespace ModeLaunchers
