/*
 * Turns one subwave record into enemies on the field and keeps count of them. GenarateListEnemies
 * builds the groups from the record, Initialize sets the limits and hooks, and one of the two
 * start methods then leads to Spawn, either on every tick or once. The groups report each birth
 * and death back here; those counts hold the next tick back at the limit and tell an elite or boss
 * subwave when it is done. The wave sets m_WaveType and its own hooks before Initialize, since the
 * counting and the finish depend on them.
 */
#include "enemies/waves/enemy_subwave_controller.h"

#include <fmt/format.h>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "data/config/game_config_manager.h"
#include "data/modes/mode_row.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/waves/enemy_group_controller.h"
#include "enemies/waves/enemy_round_controller.h"
#include "enemies/waves/for_each_existing.h"
#include "engine/core/random.h"
#include "foundation/device/application_manager.h"
#include "foundation/loaders/templates.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

void EnemySubwaveController::Initialize() {
    const EnemySubwaveModel& data = *m_EnemySubwaveData;
    const GameConfigManager& config = GameConfigManager::getInstance();
    int limit = data.m_LimitEnemies;
    int groups = data.m_GroupsPerSpawn;
    float interval = data.m_DeltaTime;
    // The device rates are applied before the minimums below, so a weak device cannot fall under
    // them. With a rate of 0.5 a limit of 30 becomes 15, and is raised again only if the
    // configured minimum is higher.
    if (ApplicationManager::CheckIsLowDevice()) {
        limit = RoundToInt(config.CF_LOW_DEVICE_LIMIT_ENEMY_RATE * static_cast<float>(limit));
        groups = RoundToInt(config.CF_LOW_DEVICE_GROUPS_SPAWN_RATE * static_cast<float>(groups));
        interval *= config.CF_LOW_DEVICE_DELTA_TIME_RATE;
    }
    // At least 1 whatever the data says: Spawn divides 360 by groupsPerSpawn, and a limit of 0
    // would let nothing spawn.
    limitEnemies = std::max({limit, config.CF_MINIMUM_LIMIT_ENEMIES, 1});
    groupsPerSpawn = std::max({groups, config.CF_MINIMUM_GROUPS_SPAWN, 1});
    if (interval <= 0) interval = config.CF_MINIMUM_DELTA_TIME;

    m_IsCompleted = false;
    m_Finished = false;
    m_StartDelay = data.m_DelayTime;
    // The last fallback, for when the configured minimum is not positive either. The tick loop
    // therefore waits a positive time between placements.
    m_TickInterval = interval > 0 ? interval : 0.1f;

    // With no group left the subwave stays as it was, apart from the limits, flags and timing set
    // above: the counts are kept and it is not activated.
    if (std::ranges::none_of(m_ListGroupZombie, [](const Ref<EnemyGroupController>& g) { return bool(g); })) return;
    m_CountZombieLive = m_CountZombieDie = m_TotalEnemiesSpawn = 0;
    SetActive(true);
    for (const Ref<EnemyGroupController>& group : m_ListGroupZombie) {
        if (!group) continue;
        group->m_OnSpawnEnemy = Bind(this, &EnemySubwaveController::OnSpawnEnemy);
        group->m_OnEnemyDie.Set(this, &EnemySubwaveController::OnEnemyDie);
        group->RefreshEnemyData();
        group->LoadEnemyPrefab();
        group->GetNode().SetLocalPosition({0, 0});
    }
}

void EnemySubwaveController::StartSpawn() {
    StartRoutine(WaitAndSpawn());
}

void EnemySubwaveController::StartSpawnNonMob() {
    StartRoutine(WaitAndSpawnNonMob());
}

// The delay is always waited, so that with none the first placement comes one frame after the wave's start.
Routine EnemySubwaveController::WaitAndSpawn() {
    co_await Seconds(m_StartDelay);
    co_await ISpawnSubWaves();
}

Routine EnemySubwaveController::ISpawnSubWaves() {
    // The flag is tested before each placement, so a wave that finishes during the wait ends the
    // loop without another tick.
    while (!m_IsCompleted) {
        Spawn();
        co_await Seconds(m_TickInterval);
    }
}

Routine EnemySubwaveController::WaitAndSpawnNonMob() {
    co_await Seconds(m_StartDelay);
    SpawnNonMobSubwaves();
}

void EnemySubwaveController::SpawnNonMobSubwaves() {
    // Normal and big waves place nothing here; their enemies come from the tick loop.
    const RunState& run = RunField::State();
    switch (m_WaveType) {
        case WaveType::Boss:
            SpawnBoss();
            break;
        case WaveType::Elite:
            Spawn();
            // Dual bosses in defense double the elite placement. The second call passes the same
            // checks as the first, so it places nothing if the live count has already reached
            // limitEnemies.
            if (run.m_GameplayType == PlayType::Defense && ModeRows::Current().challengeModifiers && run.m_DualBosses) {
                Spawn();
            }
            break;
        default:
            break;
    }
}

void EnemySubwaveController::Spawn() {
    // The limit is tested once per call, not per group. A tick that starts one below it still
    // places every group groupsPerSpawn times, so the live count can end above the limit.
    if (!RunField::CanSpawnEnemies() || m_CountZombieLive >= limitEnemies || groupsPerSpawn < 1) return;
    RunState& run = RunField::State();
    const RunScene* scene = RunField::Scene();
    // Minutes count from 1: at 125 seconds the whole minutes are 2, so the stats are those of
    // minute 3. Without a scene it is minute 1.
    const int minute = static_cast<int>((scene ? scene->GetTimer() : 0) / 60) + 1;
    const int round = run.m_CurRound + 1;
    const bool defense = run.m_GameplayType == PlayType::Defense;
    const HeroController* hero = RunField::Hero();
    // Defense places its enemies round the origin, other modes round the hero, or round the origin
    // when there is no hero.
    const Vec2 centre = defense || !hero ? Vec2{0, 0} : hero->Position();
    const MapControllerGenerate* map = m_CurZone ? m_CurZone->m_MapController.Get() : nullptr;
    const MapExpandType mapType = map ? map->m_MapExpandType : MapExpandType::Infinity;

    // A copy: a group's placing may reach back into the list.
    const std::vector<Ref<EnemyGroupController>> groups = m_ListGroupZombie;
    for (const Ref<EnemyGroupController>& group : groups) {
        if (!group) continue;
        // The stats are set before the placing below, so that the enemies of this tick get the
        // values for the current minute. Modes with floors also take the round into account.
        const EnemyStatCache stats = ModeRows::Current().floors
                                         ? run.GetEnemyStatCacheEndless(group->m_EnemyData, minute, round)
                                         : run.GetEnemyStatCache(group->m_EnemyData, minute);
        group->SetHPSpawn(stats.cache_hp);
        group->SetDmgShootSpawn(stats.cache_dmg_ranged);
        group->SetDmgMeleeSpawn(stats.cache_dmg_melee);
        group->SetMoveSpeedSpawn(stats.cache_speed);

        float radius = 0;
        bool outside = false;
        if (const Shared<ZombieModel>& kind = group->m_EnemyData) {
            // The wave's camera setup keeps m_CameraRatioScale at 1 or more, so a wider view
            // pushes the ring outwards. In defense, a radius of 8 with 2 added and a scale of 1.5
            // gives 15.
            radius = (kind->m_SpawnRadius + (defense ? run.m_DefenseAddRadius : 0)) * run.m_CameraRatioScale;
            if (radius <= 0) radius = 1;
            outside = kind->m_SpawnOutsideBound;
        }

        float angle =
            m_EnemySubwaveData->m_IsRandomStartAngle ? Random::Range(0.0f, 360.0f) : m_EnemySubwaveData->m_StartAngle;
        // In whole degrees, as the wave layouts were made with: seven groups leave a wider gap after the last.
        const int step = 360 / groupsPerSpawn;
        for (int i = 0; i < groupsPerSpawn; ++i) {
            Placement place{{0, 0}, {0, 0}};
            switch (mapType) {
                case MapExpandType::Infinity:
                    place = RandomPosition(centre, angle, radius);
                    break;
                case MapExpandType::Square:
                    place = RandomPositionSquare(centre, angle, radius, outside);
                    break;
                case MapExpandType::OnlyVertical:
                    place = RandomPositionVertical(centre, radius, outside);
                    break;
            }
            // Tested again on each pass, because the group may have gone since the placement
            // before.
            if (!group) break;
            group->SetPosition(place.first);
            group->SetTargetDirection(place.second);
            group->StartSpawn(false);
            angle += static_cast<float>(step);
        }
    }
}

// Made is counted here, as each enemy is created: a group with several formation offsets makes several enemies per
// batch, and an elite or boss subwave must wait for all of them.
void EnemySubwaveController::OnSpawnEnemy(EnemyController& enemy) {
    ++m_CountZombieLive;
    ++m_TotalEnemiesSpawn;
    CallIfSet(m_OnSpawnZombie, enemy);
}

void EnemySubwaveController::OnEnemyDie(EnemyController& enemy) {
    // Enemies marked this way leave both counts alone, so their deaths neither free a place nor
    // bring an elite or boss subwave closer to its end.
    if (enemy.m_NotFromGroup) return;
    --m_CountZombieLive;
    ++m_CountZombieDie;
    // Elite and boss subwaves end by their deaths: with 6 made, the sixth death finishes them. For
    // normal and big waves a death only frees a place under the limit, and the wave ends the
    // ticks.
    const bool once = m_WaveType == WaveType::Elite || m_WaveType == WaveType::Boss;
    if (once && CheckFinish()) Finish();
}

void EnemySubwaveController::Finish() {
    // The wave counts one report per subwave, so a second one could end it while another subwave
    // is still fighting.
    if (m_Finished) return;
    m_Finished = true;
    m_IsCompleted = true;
    m_CountZombieDie = 0;
    // Outside endless events the groups are let go, and a later Initialize would then return
    // early. Endless events keep them for another start.
    if (!ModeRows::Current().endlessEvent) m_ListGroupZombie.clear();
    CallIfSet(m_OnFinish);
}

void EnemySubwaveController::GenarateListEnemies() {
    const EnemySubwaveModel& data = *m_EnemySubwaveData;
    GetNode().SetName(fmt::format("Subwave_{}", data.m_SubWaveNumber));
    // The old groups are destroyed at once, before the new ones are added under the same node, so
    // that a rebuild leaves no doubles.
    for (const Ref<EnemyGroupController>& old : GetNode().GetAllInChildren<EnemyGroupController>(Inactive::Include)) {
        if (old) old->GetNode().DestroyNow();
    }
    m_ListGroupZombie.clear();
    const Prefab<EnemyGroupController> prefab = GameUtils::LoadPrefabEnemyGroup().As<EnemyGroupController>();
    if (!prefab) return;
    for (const Shared<EnemyGroupModel>& record : data.m_ListGroupData) {
        if (!record) continue;
        EnemyGroupController& group = prefab.Instantiate({.parent = &GetNode()});
        m_ListGroupZombie.emplace_back(group);
        // The group works on its own copy of the record, not on the one this subwave holds.
        group.m_EnemyGroupData = record->Clone();
        // This is the place in the level layout. Initialize moves the group to the origin, and
        // Spawn gives it a new place for each batch.
        group.GetNode().SetLocalPosition(record->m_PositionSpawn);
        group.UpdateData();
        group.LoadEnemyGroup();
        group.m_OnEnemyDie.Add(this, &EnemySubwaveController::OnEnemyDie);
        group.m_OnSpawnEnemy = Bind(this, &EnemySubwaveController::OnSpawnEnemy);
    }
}

// The reverse of GenarateListEnemies: the record is written anew from the groups found under the
// node, inactive ones included. Each group updates its own record before it is cloned, so that the
// copy holds the current values.
void EnemySubwaveController::UpdateData() {
    EnemySubwaveModel& data = *m_EnemySubwaveData;
    data.m_ListGroupData.clear();
    m_ListGroupZombie.clear();
    for (const Ref<EnemyGroupController>& group : GetNode().GetAllInChildren<EnemyGroupController>(Inactive::Include)) {
        if (!group) continue;
        m_ListGroupZombie.push_back(group);
        group->UpdateData();
        data.m_ListGroupData.push_back(group->m_EnemyGroupData->Clone());
    }
}

void EnemySubwaveController::RemoveDisplay() {
    ForEachExisting(m_ListGroupZombie, [](EnemyGroupController& group) { group.RemoveDisplay(); });
}

void EnemySubwaveController::ShowInfo() {
    ForEachExisting(m_ListGroupZombie, [](EnemyGroupController& group) { group.ShowInfo(); });
}

void EnemySubwaveController::HideInfo() {
    ForEachExisting(m_ListGroupZombie, [](EnemyGroupController& group) { group.HideInfo(); });
}
