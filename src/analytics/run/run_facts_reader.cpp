#include "analytics/run/run_facts_reader.h"

#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"

namespace RunFactsReader {

RunFacts Read() {
    RunFacts run;
    // TODO(run): the run's own facts: mode, play type, difficulty, world, run id, level, revives, perks, counters and
    // blessings, and the tracking ids of the perks, from GameDataManager; the timer, planned length, time mode, map,
    // rounds and bosses from the run scene (InGameBase and its round controller); the leader's records, stats and
    // equipment from its HeroController, and the party from InGameManager.
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return run;
    run.accountLevel = gameData->level;
    const Shared<GamePlayCountModel> count = run.mode == GameMode::Endless
                                                 ? gameData->data->GetGamePlayCountEndless()
                                                 : gameData->data->GetGamePlayCount(run.mode, run.world);
    run.playCount = {count->m_PlayCount, count->m_WinCount, count->m_LoseCount};
    return run;
}

RoomHealth RoomHealthOf(const HeroController& /*hero*/) {
    // TODO(run): m_StartRoomHP, m_InRoomHPLoss, m_ClearRoomHP and m_OriginDamReceive of the hero.
    return {};
}

Zone ZoneOf(const EnemyRoundController& /*zone*/) {
    // TODO(run): the world of m_MissionData, m_ZoneNumber and the IS_LAST_ROUND flag of m_ZoneData.
    return {};
}

}  // namespace RunFactsReader
