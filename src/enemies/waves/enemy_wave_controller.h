#pragma once

#include <vector>

#include "data/levels/enemy_wave_model.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class EnemyController;
class EnemyRoundController;
class EnemySubwaveController;

// One wave of a zone. It waits for its start time on the zone's clock, has big and boss waves announced five seconds
// ahead, and when it starts tells its round, sets the camera's width for its kind and sets its subwaves spawning.
// A normal or big wave ends when the round puts a newer one in its place; an elite or boss wave when all its subwaves
// have finished.
class EnemyWaveController : public Component {
public:
    virtual void ScheduleWave();
    // Resumed at `timeIntoZone` seconds: a wave whose time has passed is not scheduled.
    void ScheduleWave(float timeIntoZone);
    // Drops a pending start and warning; the subwaves' own routines go on.
    void CancelSchedule();
    virtual void ShowWarning();
    virtual void HideWarning();
    virtual void StartWave();
    // Stops the subwaves' routines, with no finish.
    virtual void StopWave();
    virtual void FinishWave();
    void CompleteSubWave();
    void OnSpawnEnemy(EnemyController& enemy);

    void SetupCamera(bool immediate);
    void DoSetupCamera(bool immediate);
    static float GetCamWidth(WaveType type);
    // Replaces the level's width by that of the wave's kind.
    float GetCamWidth();
    void BeginSpawn();

    void GenarateSubwaves();
    void UpdateData();
    void RemoveDisplay();
    void ShowInfo();
    void HideInfo();

    WaveType Type() const { return m_EnemyWaveData->m_WaveType; }
    bool IsBigOrBoss() const { return Type() == WaveType::Big || Type() == WaveType::Boss; }

    Shared<EnemyWaveModel> m_EnemyWaveData = MakeShared<EnemyWaveModel>();
    std::vector<Ref<EnemySubwaveController>> m_ListSubwave;
    int m_CurSubwaveIndex = 0;  // subwaves finished since the start
    Action<EnemyWaveController&> m_OnStart;
    Action<> m_OnFinish;
    Action<EnemyController&> m_OnSpawnZombie;
    Ref<EnemyRoundController> m_CurZone;
    bool m_Activated = false;
    bool m_Completed = false;

protected:
    void StartSubwaves();
    Routine IScheduleStartWave(float seconds);
    Routine IScheduleShowWarning(float seconds);

    RoutineHandle m_StartRoutine;
    RoutineHandle m_WarningRoutine;
};
