/*
 * Takes a snapshot of the run for analytics, copying values out of the live objects. Read starts
 * with the run state, since the mode and world found there choose the play count looked up at the
 * end. Scene, leader and save are each optional: when one is missing, its fields keep their
 * defaults and the rest is still filled in. The two small readers at the end turn a hero's room
 * health and a zone into plain values of their own.
 */
#include "analytics/run/run_facts_reader.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/modes/mode_row.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/time/time.h"
#include "run/core/in_game_manager.h"
#include "run/modes/boss_raid/mission_boss_raid_controller.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace RunFactsReader {
namespace {

std::vector<RunFacts::Perk> PerksOf(const PerkList& perks) {
    std::vector<RunFacts::Perk> facts;
    // Keeps the order of the list and follows every pointer, so the list must hold no null perks.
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
    run.revives = state.m_CountSaveMe;
    // This is the hero as the run state knows it; ReadLeader fills run.hero separately from the
    // hero on the field.
    if (const HeroModel* hero = state.m_CurHero.Get()) run.runHero = {hero->m_NameCode, hero->m_Level};
    run.bossFightTimes = state.m_TimeBossFought;
    run.activePerks = PerksOf(state.m_ListPerks);
    run.passivePerks = PerksOf(state.m_ListPassivePerks);
    // Only the weapon and active perks are tracked by id.
    for (const Shared<PerkModel>& perk : state.m_ListPerks)
        if (!perk->m_TrackId.empty()) run.perkTrackIds.push_back(perk->m_TrackId);
    run.dmgReceived = state.m_DmgReceived;
    run.dmgCaused = state.m_DmgCaused;
    run.kills = state.m_KilledEnemiesTotal;
    run.claimAllPerkByAd = state.m_ClaimAllPerk;
    run.rerollByAd = state.m_CountRerollAd;
    run.luckyWheelSpins = state.m_LuckyWheelSpin;
    run.revivesByAd = state.m_CountSaveByAd;
    run.speedUpAdWatched = state.m_SpeedUpAdWatched;
    // A blessing the run does not have reads as 0; the test comes first because the state is const
    // here and at() needs an existing key.
    run.magnetBlessing =
        state.m_Blessings.contains(BlessingType::Magnet) ? state.m_Blessings.at(BlessingType::Magnet) : 0;
    run.rerollRuby = state.m_RerollRuby;
    run.reviveRuby = state.m_ReviveRuby;
    run.canUseSpeedUp = state.CanUseBlessing_SpeedUp();
}

// The clock, the map and the rounds of the scene, and the bosses fought now.
void ReadScene(RunFacts& run) {
    // HasInstance is asked first so that facts can also be read when there is no manager.
    const InGameBase* scene =
        InGameManager::HasInstance() ? InGameManager::getInstance().GetCurrentGameBase() : nullptr;
    if (!scene) return;
    run.timer = scene->GetTimer();
    run.totalMapTime = scene->GetTotalMapTime();
    if (const Shared<RoomModel>& mission = scene->m_CurMission) run.timeMode = mission->m_TimeMode;
    if (const MissionStoryModeController* rounds = scene->m_MissionController.Get()) {
        // The round controller's object is the loaded map, named as it was loaded.
        run.mapName = rounds->GetNode().Name();
        run.currentRound = rounds->currentRound;
        run.roundCount = rounds->RoundCount();
        // A raid's rounds are its bosses.
        if (const auto* raid = dynamic_cast<const MissionBossRaidController*>(rounds)) {
            run.isBossRaidController = true;
            // Replaces the RoundCount() value set just above: a raid with four bosses reports four
            // rounds.
            run.roundCount = static_cast<int>(raid->m_ListBoss.size());
        }
    }
    for (const Ref<EnemyController>& boss : scene->m_Bosses) {
        // A dead boss drops out of both sums, so the full health shrinks with it. Two living
        // bosses at 300 of 1000 and 500 of 800 add 800 to bossHp and 1800 to bossFullHp.
        if (!boss || !boss->IS_ALIVE) continue;
        run.bossFight = true;
        run.bossHp += boss->m_HP;
        run.bossFullHp += boss->m_ZombieData->m_HP;
    }
    // The appearance time is used only while a boss is alive; if it appeared at 40 and it is now
    // 52, the result is 12.
    if (run.bossFight) run.secondsSinceBossAppeared = Time::Now() - GameDataManager::getInstance().m_TimeBossAppear;
}

RunFacts::Stats StatsOf(const HeroModel& hero) {
    // Filled by position, so the order must match the fields of Stats and the list in statStart:
    // health, damage, crit, cooldown reduction, move speed, crit chance.
    return {hero.m_HP, hero.m_Dmg, hero.m_Crit, hero.m_Stat_CooldownReduction, hero.m_MoveSpeed, hero.m_CritChance};
}

std::optional<RunFacts::Item> ItemOf(const EquipmentModel* item) {
    // An empty slot stays distinct from an item whose values are zero.
    if (!item) return std::nullopt;
    return RunFacts::Item{item->m_NameCode, item->m_Level, item->m_Rarity};
}

// The leader's record, its stats at the start, at most and now, its gear; and the party it leads.
void ReadLeader(RunFacts& run, const HeroController& leader) {
    run.statStart = {leader.m_OriginalHP,        leader.m_OriginalDmg,
                     leader.m_OriginalCrit,      leader.m_OriginalStatCooldownReduction,
                     leader.m_OriginalMoveSpeed, leader.m_OriginalCritChance};
    // Read from the controller itself, while the move speed in statEnd comes from the current hero
    // data.
    run.liveMoveSpeed = leader.m_MoveSpeed;
    if (const HeroModel* current = leader.m_HeroDataCurrent.Get()) run.statEnd = StatsOf(*current);
    if (const HeroModel* base = leader.m_HeroData.Get()) {
        run.hero = {base->m_NameCode, base->m_Level};
        run.statMax = StatsOf(*base);
        if (const WeaponModel* weapon = base->m_Weapon.Get())
            run.equipment[0] = RunFacts::Item{weapon->m_NameCode, weapon->m_Level, static_cast<int>(weapon->m_Rarity)};
        // The order fixes the slots: the weapon has 0 and these follow from 1 to 5, so the gloves,
        // at index 2 here, land in equipment[3]. Reordering the list would change what each slot
        // reports.
        const std::array<const Shared<EquipmentModel>*, 5> gear = {&base->m_Armor, &base->m_Helmet, &base->m_Gloves,
                                                                   &base->m_Belt, &base->m_Boots};
        for (size_t slot = 0; slot < gear.size(); ++slot) run.equipment[slot + 1] = ItemOf(gear[slot]->Get());
    }
    for (const Ref<HeroController>& member : InGameManager::getInstance().m_ListHeroParty) {
        // The leader is not filtered out, so it appears here too when the party list holds it.
        if (member && member->m_HeroData)
            run.party.push_back({member->m_HeroData->m_NameCode, member->m_HeroData->m_Level});
    }
}

}  // namespace

RunFacts Read() {
    RunFacts run;
    ReadRunState(run);
    ReadScene(run);
    if (const HeroController* leader =
            InGameManager::HasInstance() ? InGameManager::getInstance().m_Hero.Get() : nullptr)
        ReadLeader(run, *leader);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Without a save the facts gathered so far are still returned, only without account level and
    // play count.
    if (!gameData) return run;
    run.accountLevel = gameData->level;
    // Modes with floors share one endless count; the others keep a count for each mode and world.
    const Shared<GamePlayCountModel> count = ModeRows::Of(run.mode).floors
                                                 ? gameData->data->GetGamePlayCountEndless()
                                                 : gameData->data->GetGamePlayCount(run.mode, run.world);
    run.playCount = {count->m_PlayCount, count->m_WinCount, count->m_LoseCount};
    return run;
}

RoomHealth RoomHealthOf(const HeroController& hero) {
    // Copies the hero's own room counters with no arithmetic, so hpChange is the recorded loss and
    // not a difference taken between start and end.
    return {.hpStart = hero.m_StartRoomHP,
            .hpChange = hero.m_InRoomHPLoss,
            .hpEnd = hero.m_ClearRoomHP,
            .dmgReceive = hero.m_OriginDamReceive};
}

Zone ZoneOf(const EnemyRoundController& zone) {
    // A zone without mission data reports world 0, and one without zone data is not the last
    // round.
    return {.world = zone.m_MissionData ? zone.m_MissionData->m_WorldID : 0,
            .number = zone.m_ZoneNumber,
            .isLastRound = zone.m_ZoneData && zone.m_ZoneData->IS_LAST_ROUND};
}

}  // namespace RunFactsReader
