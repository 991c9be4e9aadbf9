/*
 * Writes an event's map, name and scales into the GameDataManager singleton, replacing what an
 * earlier run left in those fields.
 */
#include "events/event_mode/event_run.h"

#include "data/catalogue/worlds/db_event.h"
#include "data/save/user_data.h"
#include "foundation/text/world_scale.h"
#include "run/state/game_data_manager.h"

namespace EventRun {

namespace {

// 0 means no bonus: an event without data, or a difficulty past the end of ehpi, leaves the world
// scale as it is.
float HealthFactor(const DBEvent& event, EventDifficult difficulty) {
    if (!event.data) return 0;
    const auto index = static_cast<size_t>(difficulty);
    return index < event.data->ehpi.size() ? event.data->ehpi[index] : 0;
}

}  // namespace

void Setup(const DBEvent& event, EventDifficult difficulty) {
    GameDataManager& run = GameDataManager::getInstance();
    run.SetupEventMode(event, difficulty);
    run.m_GameplayType = PlayType::Standard;
    run.m_EventName = event.name_code;
    run.m_CurWorld = event.worldId;
    // The factor comes on top of 1, so 0.5 in ehpi gives one and a half times the best world's
    // scale.
    run.m_WorldScale = MyUtils::GetBestWorldScale() * (1 + HealthFactor(event, difficulty));
    run.m_GoldScale = static_cast<float>(std::max(1, UserData::GetDataInt("best_world", 1)));
    run.m_PerkScale = 1;
    run.ClearMissionData();
}

}  // namespace EventRun
