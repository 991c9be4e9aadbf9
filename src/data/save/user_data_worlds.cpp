/*
 * Tracks how far the player has come in the story and event worlds, and which world is selected.
 * The end of a run goes through SetWorldLevelComplete, which stores the world's best time, then
 * moves the best world on or reports the new best, and may select the next world. Event worlds
 * keep their best level per difficulty under separate keys. Story progress ignores worlds numbered
 * from kFirstSpecialWorld up.
 */
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/pref_keys.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "engine/core/services.h"
#include "foundation/log/progress_log.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/world_scale.h"
#include "foundation/util/string_utils.h"
#include "platform/preferences.h"

namespace UserData {

namespace {

// Set once, before main, by the analytics.
constinit UserData::SegmentCheck gSegmentCheck = nullptr;

// Endless and event worlds are numbered from here.
constexpr int kFirstSpecialWorld = 1000;
constexpr int kEventDifficulties = 3;

// World 3 gives "World3.Times". The saved progress hangs on this exact text, so another format
// would lose it.
std::string WorldTimeKey(int world) {
    return StringUtils::Format(WORLD_LEVEL, world);
}

std::string EventRoomKey(int worldId, int difficulty) {
    return fmt::format("World{}.{}.Times", worldId, difficulty);
}

void ReportBestRoom(int world, int time, const std::string& room) {
    TKGameLog::SetFirebaseUserProperty("best_time", room);
    TKGameLog::LogChangeBestRoom(world, time, room);
}

// BEST_TIME belongs to the best world alone, so it starts again at 0 when a new world opens. The
// other worlds' times stay under their own keys.
void SetBestChapter(int world, int time, const std::string& room) {
    SetDataInt(BEST_TIME, time);
    TKGameLog::SetFirebaseUserProperty("best_chapter_pve", room);
    ReportBestRoom(world, time, room);
}

}  // namespace

int GetBestWorld() {
    return DBHelper::GetUserPropertyInt(BEST_WORLD, 1);
}

void SetBestWorld(int world) {
    SetDataInt(BEST_WORLD, world);
}

// The best world is open but not yet complete: with a best of 4, worlds 1 to 3 are complete.
bool IsWorldComplete(int world) {
    return world < GetBestWorld();
}

bool CanPlayWorld(int worldIndex) {
    const auto world = DBHelper::GetWorldByIndex(worldIndex);
    return world && world->type == "story";
}

int GetWorldLevelComplete(int world) {
    return GetDataInt(WorldTimeKey(world));
}

int GetBestTimeCurrentWorld() {
    return GetDataInt(BEST_TIME);
}

// The furthest room is stored as "world_level", and missing parts count as 0. Pairs compare by
// world first: after "3_12", room 13 of world 3 and room 0 of world 4 both count as further, while
// room 20 of world 2 does not.
void UpdateNextRoom(int world, int level) {
    if (world >= kFirstSpecialWorld || level < 0) return;
    const std::vector<std::string> stored = StringUtils::Split(GetDataString(BEST_WORLD_TIME), '_');
    const auto number = [&](size_t index) {
        return index < stored.size() ? StringUtils::TryParseInt(stored[index]).value_or(0) : 0;
    };
    if (std::pair(number(0), number(1)) < std::pair(world, level)) SetBestWorldRoom(world, level);
}

// Stores whatever it is given, even a nearer room; the comparison is done in UpdateNextRoom.
void SetBestWorldRoom(int world, int time) {
    const std::string room = fmt::format("{}_{}", world, time);
    SetDataString(BEST_WORLD_TIME, room);
    ReportBestRoom(world, time, room);
}

void SetWorldLevelComplete(int world, int timeSurvived, bool isComplete) {
    if (world >= kFirstSpecialWorld || timeSurvived < 1) return;
    // This has to come before the best-world branch below, which reads the time back to report it.
    if (timeSurvived > GetWorldLevelComplete(world)) SetDataInt(WorldTimeKey(world), timeSurvived);

    const int bestWorld = GetDataInt(BEST_WORLD);
    // Replaying an earlier world can improve that world's own time, but moves neither the best
    // world nor the selection.
    if (world < bestWorld) return;
    if (isComplete) {
        // Completing world 4 as the best one makes 5 the best world, sets the best time to 0,
        // reports room "5_00" and selects 5. The selection comes last because it runs the segment
        // check, which then sees the new progress.
        const int next = world + 1;
        SetBestWorld(next);
        Services::Get<Preferences>().SetInt(GamePlayerPrefs::UNLOCK_NEW_WORLD, 1);
        SetBestChapter(next, 0, fmt::format("{}_00", next));
        SaveCurWorldID(next, true);
    } else if (world == bestWorld) {
        const int bestTime = GetWorldLevelComplete(world);
        SetBestChapter(world, bestTime, fmt::format("{}_{}", world, bestTime));
    }
}

void SetSegmentCheck(SegmentCheck check) {
    gSegmentCheck = check;
}

void SaveCurWorldID(int worldId, bool reCalcUserSegment) {
    SetDataInt(KEY_CUR_WORLD, worldId);
    auto world = DBHelper::GetWorldByIndex(worldId);
    if (!world) {
        worldId = 1;
        world = DBHelper::GetWorldByIndex(worldId);
    }
    // An event world leaves the story selection alone, so GetCurWorldID still returns the story
    // choice afterwards. An index with no world falls back to world 1 for this step.
    if (world && (world->type == "story" || world->type == "endless")) SaveStoryID(worldId);
    if (reCalcUserSegment && gSegmentCheck) gSegmentCheck();
}

int GetCurWorldID() {
    const int lastWorld = GameUtils::GetMaxWorldAvail();
    const int bestWorld = GetBestWorld();
    int world = GetDataInt(KEY_WORLD_STORY, 1);
    // Changes the result and the save together, which means that reading the selection may write
    // it. No segment check is asked for.
    const auto correctTo = [&](int playable) {
        world = playable;
        SaveCurWorldID(playable);
    };
    if (world > lastWorld) world = bestWorld > lastWorld ? kFirstSpecialWorld : bestWorld;
    if (world < 1) correctTo(1);
    // With a best world of 4 and a last world of 10, a saved 7 becomes 4. The check against the
    // last world follows, since the best world may itself lie beyond it.
    if (world > bestWorld) correctTo(bestWorld);
    if (world > lastWorld) correctTo(lastWorld);
    return world;
}

void SaveStoryID(int worldId) {
    SetDataInt(KEY_WORLD_STORY, worldId);
}

void SetEventRoomComplete(int worldId, int difficulty, int level) {
    // An unset record reads as 0, so a level of 0 or less is not stored.
    if (level > GetEventRoomComplete(worldId, difficulty)) SetDataInt(EventRoomKey(worldId, difficulty), level);
}

int GetEventRoomComplete(int worldId, int difficulty) {
    return GetDataInt(EventRoomKey(worldId, difficulty));
}

// Clears difficulties 0 to 2. A difficulty added to the events needs kEventDifficulties raised, or
// its record would outlive the event.
void ClearEventRoomComplete(const DBEvent& event) {
    for (int difficulty = 0; difficulty < kEventDifficulties; ++difficulty)
        ClearKey(EventRoomKey(event.worldId, difficulty));
}

}  // namespace UserData
