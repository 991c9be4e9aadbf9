/*
 * Copies the state of the run being played and the player's save into plain RunFacts values, so
 * that the reports can format them without touching the live objects. Read takes the run's own
 * state first, because choosing the right play count needs the mode and world found there. The
 * save then adds the account level and the counts.
 */
#include "analytics/run/run_facts_reader.h"

#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "enemies/waves/enemy_round_controller.h"
#include "run/state/game_data_manager.h"

namespace RunFactsReader {
namespace {

// Copies the name and stack count out of each perk, so later stacking does not alter facts already
// gathered. The entries are dereferenced unchecked and must not be null.
std::vector<RunFacts::Perk> PerksOf(const PerkList& perks) {
    std::vector<RunFacts::Perk> facts;
    for (const Shared<PerkModel>& perk : perks) facts.push_back({perk->m_NameCode, perk->currentStacking});
    return facts;
}

void ReadRunState(RunFacts& run) {
    const GameDataManager& state = GameDataManager::getInstance();
    run.mode = state.m_GameMode;
    run.playType = state.m_GameplayType;
    run.eventDifficult = state.m_EventDifficult;
    run.world = state.m_CurWorld;
    run.runId = state.m_RunID;
    run.runLevel = state.m_Level;
    run.revives = state.m_ReviveCount;
    run.bossFightTimes = state.m_TimeBossFought;
    run.activePerks = PerksOf(state.m_ListPerks);
    run.passivePerks = PerksOf(state.m_ListPassivePerks);
    // Perks without a track id are left out, so positions in perkTrackIds need not match those in
    // activePerks and passivePerks.
    for (const PerkList* perks : {&state.m_ListPerks, &state.m_ListPassivePerks}) {
        for (const Shared<PerkModel>& perk : *perks)
            if (!perk->m_TrackId.empty()) run.perkTrackIds.push_back(perk->m_TrackId);
    }
    run.dmgReceived = state.m_DmgReceived;
    run.dmgCaused = state.m_DmgCaused;
    run.kills = state.m_KilledEnemiesTotal;
    run.claimAllPerkByAd = state.m_ClaimAllPerk;
    run.rerollByAd = state.m_CountRerollAd;
    run.luckyWheelSpins = state.m_LuckyWheelSpin;
    run.revivesByAd = state.m_CountSaveByAd;
    run.speedUpAdWatched = state.m_SpeedUpAdWatched;
    run.magnetBlessing =
        state.m_Blessings.contains(BlessingType::Magnet) ? state.m_Blessings.at(BlessingType::Magnet) : 0;
    run.rerollRuby = state.m_RerollRuby;
    run.reviveRuby = state.m_ReviveRuby;
    run.canUseSpeedUp = state.CanUseBlessing_SpeedUp();
}

}  // namespace

RunFacts Read() {
    RunFacts run;
    ReadRunState(run);
    // TODO(run): the timer, planned length, time mode, map, rounds and bosses from the run scene (InGameBase and its
    // round controller); the leader's records, stats and equipment from its HeroController, and the party from
    // InGameManager.
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Without a save the account level stays 1 and the play counts stay 0, as RunFacts initialises
    // them.
    if (!gameData) return run;
    run.accountLevel = gameData->level;
    // Endless runs share one count whatever their world; other modes are counted by mode and
    // world.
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

// A zone without mission data reads as world 0, and one without zone data as not the last round.
Zone ZoneOf(const EnemyRoundController& zone) {
    return {.world = zone.m_MissionData ? zone.m_MissionData->m_WorldID : 0,
            .number = zone.m_ZoneNumber,
            .isLastRound = zone.m_ZoneData && zone.m_ZoneData->IS_LAST_ROUND};
}

}  // namespace RunFactsReader
