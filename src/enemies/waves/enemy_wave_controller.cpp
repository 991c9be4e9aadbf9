/*
 * Carries a wave from its place on the clock to its end. The scheduled routine calls StartWave,
 * which tells the round, sets the camera, prepares every subwave and only then lets them spawn.
 * Spawned enemies and finished subwaves are reported back through hooks, which the wave passes on
 * to its own listeners. The camera work also sets the scale by which the subwaves widen their
 * spawn rings, so it has to come before the spawning.
 */
#include "enemies/waves/enemy_wave_controller.h"

#include <fmt/format.h>

#include "data/config/game_config_manager.h"
#include "enemies/waves/enemy_round_controller.h"
#include "enemies/waves/enemy_subwave_controller.h"
#include "enemies/waves/for_each_existing.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

namespace {

// The banner comes this long before a big or boss wave.
constexpr float kWarningAhead = 5;

}  // namespace

void EnemyWaveController::ScheduleWave() {
    const float start = m_EnemyWaveData->m_StartTime;
    m_StartRoutine = StartRoutine(IScheduleStartWave(start));
    // A wave that starts at 3 seconds gives -2 here, and the routine then shows the warning
    // without waiting.
    if (IsBigOrBoss()) m_WarningRoutine = StartRoutine(IScheduleShowWarning(start - kWarningAhead));
}

void EnemyWaveController::ScheduleWave(float timeIntoZone) {
    const float start = m_EnemyWaveData->m_StartTime;
    // A wave due exactly now still starts. Resumed at 58 seconds, a big wave due at 60 starts in 2
    // seconds and its warning, at -3, is shown without a wait.
    if (start < timeIntoZone) return;
    m_StartRoutine = StartRoutine(IScheduleStartWave(start - timeIntoZone));
    if (IsBigOrBoss()) m_WarningRoutine = StartRoutine(IScheduleShowWarning(start - timeIntoZone - kWarningAhead));
}

Routine EnemyWaveController::IScheduleStartWave(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    StartWave();
}

Routine EnemyWaveController::IScheduleShowWarning(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    ShowWarning();
}

void EnemyWaveController::CancelSchedule() {
    StopAllRoutines();
    m_StartRoutine = {};
    m_WarningRoutine = {};
}

void EnemyWaveController::ShowWarning() {
    if (RunScene* scene = RunField::Scene()) scene->ShowWaveWarning();
}

void EnemyWaveController::HideWarning() {
    if (RunScene* scene = RunField::Scene()) scene->HideWarning();
}

void EnemyWaveController::StartWave() {
    SetActive(true);
    // The round is told before the camera and the subwaves are touched, so its hook runs before
    // this wave has prepared or spawned anything.
    CallIfSet(m_OnStart, *this);
    m_Activated = true;
    m_Completed = false;
    // Reset before the subwaves start, since CompleteSubWave compares this count with the number
    // of subwaves.
    m_CurSubwaveIndex = 0;
    SetupCamera(false);
    if (Type() == WaveType::Big) HideWarning();
    StartSubwaves();
    BeginSpawn();
}

void EnemyWaveController::StartSubwaves() {
    for (const Ref<EnemySubwaveController>& subwave : m_ListSubwave) {
        if (!subwave) continue;
        subwave->m_OnFinish = Bind(this, &EnemyWaveController::CompleteSubWave);
        subwave->m_OnSpawnZombie = Bind(this, &EnemyWaveController::OnSpawnEnemy);
        subwave->m_CurZone = m_CurZone;
        // Type and hooks are in place before Initialize and before any enemy exists. The subwave
        // reads its type at each death to decide whether it can finish.
        subwave->m_WaveType = Type();
        subwave->Initialize();
    }
}

void EnemyWaveController::BeginSpawn() {
    // All subwaves have been initialised by now. Initialize sets the counts to zero, so running it
    // after the first placement would lose enemies already counted.
    const bool once = Type() == WaveType::Elite || Type() == WaveType::Boss;
    for (const Ref<EnemySubwaveController>& subwave : m_ListSubwave) {
        if (!subwave) continue;
        if (once) {
            subwave->StartSpawnNonMob();
        } else {
            subwave->StartSpawn();
        }
    }
}

void EnemyWaveController::SetupCamera(bool immediate) {
    // An elite wave runs beside the current normal or big wave, so it leaves that wave's camera as
    // it is.
    if (Type() != WaveType::Elite) DoSetupCamera(immediate);
}

void EnemyWaveController::DoSetupCamera(bool immediate) {
    // This call also makes sure that m_CamProps is there, which the camera call at the end of this
    // method reads.
    const float width = GetCamWidth();
    if (RunField::CameraWidth() != width) {
        RunField::SetCameraWidth(width);
        const float normal = GameConfigManager::getInstance().CF_CAM_WIDTH_NORMAL_WAVE;
        // A width of 12 against a normal 10 gives 1.2; a narrower 9 gives 1, so spawn rings are
        // never drawn in. A normal width of zero or less also gives 1.
        RunField::State().m_CameraRatioScale = std::max(normal > 0 ? width / normal : 1.0f, 1.0f);
    }
    if (m_CurZone && m_CurZone->m_CameraController) {
        m_CurZone->m_CameraController->SetCameraProperties(*m_EnemyWaveData->m_CamProps, immediate, 0.5f);
    }
}

float EnemyWaveController::GetCamWidth(WaveType type) {
    const GameConfigManager& config = GameConfigManager::getInstance();
    // An evolved skill selects the second set of widths. Elite falls under the default and gets
    // the normal width.
    const bool evolved = RunField::State().m_EvolvedSkill;
    switch (type) {
        case WaveType::Boss:
            return evolved ? config.CF_CAM_WIDTH_BOSS_WAVE_WITH_MAX : config.CF_CAM_WIDTH_BOSS_WAVE;
        case WaveType::Big:
            return evolved ? config.CF_CAM_WIDTH_HUGE_WAVE_WITH_MAX : config.CF_CAM_WIDTH_HUGE_WAVE;
        default:
            return evolved ? config.CF_CAM_WIDTH_NORMAL_WAVE_WITH_MAX : config.CF_CAM_WIDTH_NORMAL_WAVE;
    }
}

float EnemyWaveController::GetCamWidth() {
    const GameConfigManager& config = GameConfigManager::getInstance();
    EnemyWaveModel& data = *m_EnemyWaveData;
    // The width is stored in the camera properties, so a record without them is normalised first.
    if (!data.m_CamProps) data.Normalize();
    // std::clamp needs the configured minimum to be no greater than the maximum.
    data.m_CamProps->m_CameraWidth = std::clamp(GetCamWidth(Type()), config.CF_MIN_CAM_WIDTH, config.CF_MAX_CAM_WIDTH);
    return data.m_CamProps->m_CameraWidth;
}

void EnemyWaveController::CompleteSubWave() {
    ++m_CurSubwaveIndex;
    const bool once = Type() == WaveType::Elite || Type() == WaveType::Boss;
    // With three elite or boss subwaves the third report ends the wave. In normal and big waves
    // the count rises but ends nothing.
    if (once && m_CurSubwaveIndex >= static_cast<int>(m_ListSubwave.size())) FinishWave();
}

void EnemyWaveController::OnSpawnEnemy(EnemyController& enemy) {
    CallIfSet(m_OnSpawnZombie, enemy);
}

void EnemyWaveController::StopWave() {
    // This also drops start delays still being waited. The subwaves are not marked completed, and
    // enemies already placed are left alone.
    ForEachExisting(m_ListSubwave, [](EnemySubwaveController& subwave) { subwave.StopAllRoutines(); });
    m_Activated = false;
}

void EnemyWaveController::FinishWave() {
    m_Completed = true;
    for (const Ref<EnemySubwaveController>& subwave : m_ListSubwave) {
        // The tick loops see this flag at their next check and end, without the subwaves sending a
        // finish of their own.
        if (subwave) subwave->m_IsCompleted = true;
    }
    CallIfSet(m_OnFinish);
}

void EnemyWaveController::GenarateSubwaves() {
    const EnemyWaveModel& data = *m_EnemyWaveData;
    const std::string type = EnumName(data.m_WaveType);
    GetNode().SetName(data.m_WaveType == WaveType::Boss
                          ? fmt::format("{}Wave_{}", type, data.m_WaveName)
                          : fmt::format("{}Wave_{}_{}", type, data.m_WaveNumber, data.m_WaveName));
    for (const Ref<EnemySubwaveController>& old :
         GetNode().GetAllInChildren<EnemySubwaveController>(Inactive::Include)) {
        // Destroyed at once, so that the node holds only the new subwaves after a rebuild.
        if (old) old->GetNode().DestroyNow();
    }
    m_ListSubwave.clear();
    for (size_t i = 0; i < data.m_ListSubwaveData.size(); ++i) {
        const Shared<EnemySubwaveModel>& record = data.m_ListSubwaveData[i];
        // Numbered from 1 by place in the list, and written before the clone because the subwave
        // takes its node name from the number in its copy.
        record->m_SubWaveNumber = static_cast<int>(i) + 1;
        EnemySubwaveController& subwave = GetNode().AddChild("Subwave").Add<EnemySubwaveController>();
        m_ListSubwave.emplace_back(subwave);
        subwave.m_EnemySubwaveData = record->Clone();
        subwave.GenarateListEnemies();
    }
}

// Writes the record anew from the subwaves under the node, the reverse of GenarateSubwaves. Each
// subwave first gathers its groups, so that the clone taken afterwards includes them.
void EnemyWaveController::UpdateData() {
    EnemyWaveModel& data = *m_EnemyWaveData;
    data.m_ListSubwaveData.clear();
    m_ListSubwave.clear();
    for (const Ref<EnemySubwaveController>& subwave : GetNode().GetAllInChildren<EnemySubwaveController>()) {
        if (!subwave) continue;
        m_ListSubwave.push_back(subwave);
        subwave->UpdateData();
        data.m_ListSubwaveData.push_back(subwave->m_EnemySubwaveData->Clone());
    }
}

void EnemyWaveController::RemoveDisplay() {
    ForEachExisting(m_ListSubwave, [](EnemySubwaveController& subwave) { subwave.RemoveDisplay(); });
}

void EnemyWaveController::ShowInfo() {
    ForEachExisting(m_ListSubwave, [](EnemySubwaveController& subwave) { subwave.ShowInfo(); });
}

void EnemyWaveController::HideInfo() {
    ForEachExisting(m_ListSubwave, [](EnemySubwaveController& subwave) { subwave.HideInfo(); });
}
