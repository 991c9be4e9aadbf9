/*
 * Drives a boss wave from its scheduled start through warning, arena and spawning to its finish. A
 * skipped wave still runs its start timer, but StartWave passes straight to FinishWave, so
 * m_OnFinish is called without a fight. The appearance time stored at the start gives the fight's
 * length at the end.
 */
#include "enemies/waves/boss/boss_wave_controller.h"

#include "combat/hero/hero_controller.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/enemy_round_controller.h"
#include "enemies/waves/enemy_subwave_controller.h"
#include "engine/time/time.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

bool BossWaveController::IsSkipped() const {
    return IS_SKIP_BOSS || RunField::State().m_GameplayType == PlayType::Defense;
}

// Null on a square map or one without a fence. A non-null result also proves that m_CurZone and
// its map are set, which StartWave relies on.
BossFence* BossWaveController::ArenaFence() const {
    MapControllerGenerate* map = m_CurZone ? m_CurZone->m_MapController.Get() : nullptr;
    if (!map || map->m_MapExpandType == MapExpandType::Square) return nullptr;
    return map->m_BossFence.Get();
}

void BossWaveController::ScheduleWave() {
    const float start = m_EnemyWaveData->m_StartTime;
    m_StartRoutine = StartRoutine(IScheduleStartWave(start));
    // The banner leads by five seconds: a wave starting at 60 warns at 55.
    if (!IsSkipped()) m_WarningRoutine = StartRoutine(IScheduleShowWarning(start - 5));
}

void BossWaveController::ShowWarning() {
    // Asked again here because the skip state may have changed since scheduling.
    if (IsSkipped()) return;
    if (RunScene* scene = RunField::Scene()) scene->ShowBossWarning();
}

void BossWaveController::StartWave() {
    SetActive(true);
    if (IsSkipped()) {
        // Finishes before m_OnStart, the camera, the music and the fence are touched.
        FinishWave();
        return;
    }
    CallIfSet(m_OnStart, *this);
    m_Activated = true;
    m_Completed = false;
    m_CurSubwaveIndex = 0;
    SetupCamera(false);
    StopRoutine(m_WarningRoutine);
    HideWarning();
    RunField::State().m_TimeBossAppear = Time::Now();
    RunScene* scene = RunField::Scene();
    if (scene && scene->HasMission()) {
        SoundConfig& sound = SoundConfig::getInstance();
        if (scene->IsAtLastRound()) {
            sound.PlayMusicBoss();
        } else {
            sound.PlayMusicMidBoss();
        }
    }
    StartSubwaves();
    if (scene) scene->ToFightBossMode();
    if (BossFence* fence = ArenaFence()) {
        const Vec2 hero = RunField::Hero() ? RunField::Hero()->Position() : Vec2{};
        fence->RaiseForFight(hero, m_CurZone->minPos.x, m_CurZone->maxPos.x, m_CurZone->m_MapController->m_LimitX);
    }
    // Follows the fence, so that the arena already has its place when spawning begins.
    BeginSpawn();
    if (scene) {
        scene->ShowBossesHPBar();
        scene->CancelMinuteReport();
    }
}

void BossWaveController::FinishWave() {
    RunScene* scene = RunField::Scene();
    if (scene) scene->ClearBoss();
    if (!IsSkipped()) {
        if (scene) {
            scene->ClearEnemyBullets();
            scene->ForceDisableAllPoison();
        }
        if (BossFence* fence = ArenaFence()) fence->TearDown();
        RunState& run = RunField::State();
        // A boss that appeared at 300 and is finished at 345 adds 45. Skipped waves add no entry.
        run.m_TimeBossFought.push_back(Time::Now() - run.m_TimeBossAppear);
    }
    m_Completed = true;
    for (const Ref<EnemySubwaveController>& subwave : m_ListSubwave) {
        // Marks each remaining subwave complete before m_OnFinish, so listeners do not find one
        // still open.
        if (subwave) subwave->m_IsCompleted = true;
    }
    CallIfSet(m_OnFinish);
}
