/*
 * Builds a zone's waves from its record, schedules them, and ends the zone when the boss wave
 * finishes. Generating must come before activating, because scheduling walks the lists that
 * generating fills. Hooks tie the waves to the round: a wave that starts finishes the one held in
 * m_CurrentWave, elites aside, and the boss wave also cancels whatever is still scheduled.
 * UpdateData goes the other way and rebuilds the record from the waves found under the parent
 * node.
 */
#include "enemies/waves/enemy_round_controller.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "data/modes/mode_row.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/waves/boss/boss_wave_controller.h"
#include "enemies/waves/enemy_wave_controller.h"
#include "enemies/waves/for_each_existing.h"
#include "engine/render/text_renderer.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/collections.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/fight_log.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

namespace {

// Big and boss waves without a start time of their own come this long after the round starts.
constexpr float kDefaultStart = 5;

// A big wave with a start time of 0 gets 5, while one set to 3 keeps it. Normal and elite waves
// are left alone, so a 0 stays 0 for them.
void GiveDefaultStart(EnemyWaveController& wave) {
    if (wave.IsBigOrBoss() && wave.m_EnemyWaveData->m_StartTime <= 0) wave.m_EnemyWaveData->m_StartTime = kDefaultStart;
}

}  // namespace

void EnemyRoundController::OnCreate() {
    if (!m_CameraController) m_CameraController = FindFirstOfType<GameCameraController>();
    Normalize();
}

void EnemyRoundController::OnStart() {
    ForEachExisting(m_ListWave, [](EnemyWaveController& wave) { wave.RemoveDisplay(); });
    std::erase_if(m_ListWave, [](const Ref<EnemyWaveController>& wave) { return !wave; });
    Normalize();
}

void EnemyRoundController::Normalize() {
    // Without a map the stored corners stay as they are.
    if (const MapControllerGenerate* map = m_MapController.Get()) map->BoundByWalls(minPos, maxPos);
}

void EnemyRoundController::GenEnemies() {
    Normalize();
    GenEnemiesByWaves();
}

Ref<EnemyWaveController> EnemyRoundController::BuildWave(const Shared<EnemyWaveModel>& record, bool boss) {
    Node& node = m_WavesParent->AddChild("Wave");
    EnemyWaveController& wave = boss ? node.Add<BossWaveController>() : node.Add<EnemyWaveController>();
    // The wave works on its own copy, so that later changes, such as the default start time, do
    // not reach the zone's record.
    wave.m_EnemyWaveData = record->Clone();
    wave.GenarateSubwaves();
    return wave;
}

void EnemyRoundController::GenEnemiesByWaves() {
    if (!m_WavesParent) m_WavesParent = GetNode();
    // Inactive waves are searched too, and the old ones are destroyed at once, so that none is
    // left beside the new ones. This happens even without zone data, which leaves the round empty.
    for (const Ref<EnemyWaveController>& old :
         m_WavesParent->GetAllInChildren<EnemyWaveController>(Inactive::Include)) {
        if (old) old->GetNode().DestroyNow();
    }
    m_ListWave.clear();
    m_ListBigWave.clear();
    m_ListElite.clear();
    m_BossWave = {};
    if (!m_ZoneData) return;

    const auto build = [this](const std::vector<Shared<EnemyWaveModel>>& records,
                              std::vector<Ref<EnemyWaveController>>& into) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (!records[i]) continue;
            // Numbers follow the place in the record, gaps included: records at 0 and 2 become
            // waves 1 and 3. It is set before BuildWave makes its copy, so the copy carries it.
            records[i]->m_WaveNumber = static_cast<int>(i) + 1;
            into.push_back(BuildWave(records[i], false));
        }
    };
    build(m_ZoneData->m_ListWaveData, m_ListWave);
    build(m_ZoneData->m_ListBigWaveData, m_ListBigWave);
    build(m_ZoneData->m_ListEliteData, m_ListElite);
    if (m_ZoneData->m_BossWaveData) {
        // BuildWave returns the base type, so the boss component is fetched again from the wave's
        // node.
        m_BossWave = BuildWave(m_ZoneData->m_BossWaveData, true)->GetNode().Get<BossWaveController>();
    }
}

void EnemyRoundController::PlayMusic() const {
    SoundConfig& sound = SoundConfig::getInstance();
    if (ModeRows::Current().seasonEvent) {
        sound.PlayMusicEvent();
    } else {
        sound.PlayMusicInGame();
    }
}

void EnemyRoundController::ActiveRound() {
    // Both overloads share this flag, so whichever is called first decides how the round starts
    // and a later call does nothing.
    if (IS_ACTIVE) return;
    IS_ACTIVE = true;
    PlayMusic();
    StartSpawnEnemies();
}

void EnemyRoundController::ActiveRound(float timeIntoZone) {
    if (IS_ACTIVE) return;
    IS_ACTIVE = true;
    PlayMusic();
    StartSpawnEnemies(timeIntoZone);
}

void EnemyRoundController::StartSpawnEnemies() {
    m_CurrentWave = {};
    StartScheduleWave();
}

void EnemyRoundController::StartSpawnEnemies(float timeIntoZone) {
    m_CurrentWave = {};
    StartScheduleWave(timeIntoZone);
}

void EnemyRoundController::GiveHooks(EnemyWaveController& wave) {
    // The boss wave is told by identity, not by its type, so m_BossWave must be set before hooks
    // are given.
    const bool boss = &wave == m_BossWave.Get();
    if (boss) {
        wave.m_OnStart = Bind(this, &EnemyRoundController::OnStartBossWave);
        wave.m_OnFinish = Bind(this, [this] {
            if (m_BossWave) OnFinishBossWave(*m_BossWave);
        });
    } else {
        // An elite runs beside the current wave: without a start hook it neither finishes that
        // wave nor takes its place.
        if (wave.Type() == WaveType::Elite) {
            wave.m_OnStart = {};
        } else {
            wave.m_OnStart = Bind(this, &EnemyRoundController::OnStartWave);
        }
        // The wave is held through a Ref and tested when the hook runs, so a wave that is gone by
        // then is not reported.
        wave.m_OnFinish = Bind(this, [this, target = Ref<EnemyWaveController>(wave)] {
            if (target) OnFinishWave(*target);
        });
    }
    wave.m_OnSpawnZombie = Bind(this, &EnemyRoundController::OnSpawnEnemy);
    wave.m_CurZone = *this;
}

void EnemyRoundController::StartScheduleWave() {
    for (const Ref<EnemyWaveController>& wave : m_ListWave) {
        if (!wave) continue;
        // Hooks go in before scheduling, so that a wave that starts straight away already reports
        // to this round.
        GiveHooks(*wave);
        wave->ScheduleWave();
    }
    for (const Ref<EnemyWaveController>& wave : m_ListBigWave) {
        if (!wave) continue;
        GiveHooks(*wave);
        GiveDefaultStart(*wave);
        wave->ScheduleWave();
    }
    for (const Ref<EnemyWaveController>& wave : m_ListElite) {
        if (!wave) continue;
        GiveHooks(*wave);
        wave->ScheduleWave();
    }
    if (m_BossWave) {
        GiveHooks(*m_BossWave);
        GiveDefaultStart(*m_BossWave);
        // Set before scheduling, so that the boss wave knows from the outset whether there is a
        // fight.
        m_BossWave->IS_SKIP_BOSS = m_ZoneData && m_ZoneData->IS_SKIP_BOSS_WAVE;
        m_BossWave->ScheduleWave();
    }
}

void EnemyRoundController::StartScheduleWave(float t) {
    // All waves go into one list so that each can be judged by the start of the next. The sort is
    // stable: waves with equal times stay in the order normal, big, elite, boss.
    std::vector<Ref<EnemyWaveController>> order;
    for (const auto* list : {&m_ListWave, &m_ListBigWave, &m_ListElite}) {
        for (const Ref<EnemyWaveController>& wave : *list) {
            if (wave) order.push_back(wave);
        }
    }
    if (m_BossWave) order.emplace_back(*m_BossWave);
    // By the start times as read, before big and boss waves get their default.
    StableSort(order, [](const Ref<EnemyWaveController>& a, const Ref<EnemyWaveController>& b) {
        return a->m_EnemyWaveData->m_StartTime < b->m_EnemyWaveData->m_StartTime;
    });

    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        EnemyWaveController& wave = *order[i];
        GiveHooks(wave);
        const bool boss = &wave == m_BossWave.Get();
        if (boss && m_ZoneData && m_ZoneData->IS_SKIP_BOSS_WAVE) m_BossWave->IS_SKIP_BOSS = true;
        GiveDefaultStart(wave);

        const float start = wave.m_EnemyWaveData->m_StartTime;
        // With starts at 10, 40 and 70 and `t` at 50, the wave at 10 is dropped because its
        // follower has started too, the one at 40 is running and starts now, and the one at 70 is
        // scheduled from 50.
        if (t <= start) {
            wave.ScheduleWave(t);
        } else if (i + 1 < count) {
            // Passed. The one that was running at `t` starts at once; an elite beside it brings its predecessor.
            if (order[i + 1]->m_EnemyWaveData->m_StartTime > t) {
                wave.ScheduleWave(start);
                // With a normal wave at 10, an elite at 40 and the next wave at 70, a `t` of 50
                // starts both the elite and the normal wave. The predecessor was passed over on
                // its own turn, but got its hooks then.
                if (wave.Type() == WaveType::Elite && i > 0)
                    order[i - 1]->ScheduleWave(order[i - 1]->m_EnemyWaveData->m_StartTime);
            }
        } else if (boss) {
            // The last wave has no follower to compare with. A boss whose time has passed still
            // starts, since the zone ends through it; another kind of wave is dropped.
            wave.ScheduleWave(start);
        }
    }
}

void EnemyRoundController::OnStartWave(EnemyWaveController& wave) {
    if (wave.Type() == WaveType::Elite) return;
    // The old wave is finished before it is replaced. The identity test keeps a wave that reports
    // its start again from finishing itself.
    if (m_CurrentWave && m_CurrentWave.Get() != &wave) m_CurrentWave->FinishWave();
    m_CurrentWave = wave;
}

// The boss wave is left out because its own start calls this; StopRound cancels it separately.
void EnemyRoundController::CancelAllSchedules() {
    for (const auto* list : {&m_ListWave, &m_ListBigWave, &m_ListElite}) {
        ForEachExisting(*list, [](EnemyWaveController& wave) { wave.CancelSchedule(); });
    }
}

void EnemyRoundController::OnStartBossWave(EnemyWaveController& wave) {
    if (m_CurrentWave) m_CurrentWave->FinishWave();
    CancelAllSchedules();
    // With the boss skipped there is no fight to clear the field for, so the mobs are left alive.
    const bool skip = m_ZoneData && m_ZoneData->IS_SKIP_BOSS_WAVE;
    if (!skip) {
        if (RunScene* scene = RunField::Scene()) scene->ForceKillAllMob();
    }
    // As the current wave, the boss wave is the one that StopRound stops.
    m_CurrentWave = wave;
}

void EnemyRoundController::OnFinishWave(EnemyWaveController& wave) {
    CallIfSet(m_OnFinishWave, wave);
}

void EnemyRoundController::OnFinishBossWave(EnemyWaveController& wave) {
    CallIfSet(m_OnFinishWave, wave);
    // Cleared before FinishZone, so that whoever hears m_OnFinish finds the fight over;
    // m_OnFinishWave has been called while the flag still stood.
    if (RunScene* scene = RunField::Scene()) scene->m_IsFightingBoss = false;
    FinishZone();
}

void EnemyRoundController::FinishZone() {
    if (m_LbZoneInfo) m_LbZoneInfo->SetText("Finish Zone");
    CallIfSet(m_OnFinish);
    TKGameLog::SetZoneStatus(*this, true);
}

// The hero is looked up at each spawn, so an enemy gets the one in the run at that moment.
void EnemyRoundController::OnSpawnEnemy(EnemyController& enemy) {
    enemy.m_Hero = RunField::Hero();
    enemy.m_CurZone = *this;
}

void EnemyRoundController::StopRound() {
    if (m_CurrentWave) m_CurrentWave->StopWave();
    CancelAllSchedules();
    if (m_BossWave) m_BossWave->CancelSchedule();
}

void EnemyRoundController::UpdateData() {
    Normalize();
    if (!m_ZoneData) m_ZoneData = MakeShared<EnemyZoneModel>();
    EnemyZoneModel& zone = *m_ZoneData;
    zone.m_Pos = GetNode().LocalPosition();
    // Emptied first, so that calling this again replaces the records and does not add to them.
    zone.m_ListWaveData.clear();
    zone.m_ListBigWaveData.clear();
    zone.m_ListEliteData.clear();
    zone.m_BossWaveData = {};
    if (!m_CameraController) m_CameraController = FindFirstOfType<GameCameraController>();
    if (!m_WavesParent) m_WavesParent = GetNode();

    const std::vector<Ref<EnemyWaveController>> all = m_WavesParent->GetAllInChildren<EnemyWaveController>();
    const auto collect = [&all](WaveType type, std::vector<Ref<EnemyWaveController>>& into,
                                std::vector<Shared<EnemyWaveModel>>& records) {
        into.clear();
        for (const Ref<EnemyWaveController>& wave : all) {
            if (!wave || wave->Type() != type) continue;
            into.push_back(wave);
            // The wave brings its own record up to date before it is copied; the other way round
            // the zone would store the old state.
            wave->UpdateData();
            records.push_back(wave->m_EnemyWaveData->Clone());
        }
    };
    collect(WaveType::Normal, m_ListWave, zone.m_ListWaveData);
    collect(WaveType::Big, m_ListBigWave, zone.m_ListBigWaveData);
    collect(WaveType::Elite, m_ListElite, zone.m_ListEliteData);

    m_BossWave = {};
    // A zone has a single boss wave: the first one found is taken and further ones are not stored.
    const auto boss =
        std::ranges::find_if(all, [](const Ref<EnemyWaveController>& w) { return w && w->Type() == WaveType::Boss; });
    // A wave of the boss type whose node lacks the boss component leaves m_BossWave empty, and the
    // zone's record then has no boss.
    if (boss != all.end()) m_BossWave = (*boss)->GetNode().Get<BossWaveController>();
    if (m_BossWave) {
        m_BossWave->UpdateData();
        zone.m_BossWaveData = m_BossWave->m_EnemyWaveData->Clone();
    }
}

void EnemyRoundController::ShowInfo() {
    ForEachExisting(m_ListWave, [](EnemyWaveController& wave) { wave.ShowInfo(); });
}

void EnemyRoundController::HideInfo() {
    ForEachExisting(m_ListWave, [](EnemyWaveController& wave) { wave.HideInfo(); });
}

// ShowInfo and HideInfo reach the normal waves only, while this goes through the big, elite and
// boss waves as well.
void EnemyRoundController::RemoveDisplay() {
    for (const auto* list : {&m_ListWave, &m_ListBigWave, &m_ListElite}) {
        ForEachExisting(*list, [](EnemyWaveController& wave) { wave.RemoveDisplay(); });
    }
    if (m_BossWave) m_BossWave->RemoveDisplay();
}
