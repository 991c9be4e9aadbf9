#pragma once

#include <vector>

#include "data/levels/enemy_zone_model.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class BossWaveController;
class EnemyController;
class EnemyWaveController;
class GameCameraController;
class MapControllerGenerate;
class TextRenderer;
struct RoomModel;

// One zone of a mission, played as one round. It builds a wave object for each wave of its zone, schedules them on
// the zone's clock when it is activated (from the start, or from a point in time when a saved run resumes), keeps one
// normal or big wave current, lets elite waves run beside it, ends the others when the boss wave starts, and reports
// the end of the zone once the boss wave has finished. It also holds the zone's bounds for the position pickers.
class EnemyRoundController : public Component {
public:
    static constexpr const char* kPath = "LevelDesign/EnemyRound";

    // The mission sets the zone, the mission, the map and m_OnFinish first.
    void GenEnemies();
    // Once per round object; a second call, in either form, does nothing.
    void ActiveRound();
    void ActiveRound(float timeIntoZone);
    // No wave starts any more, and the current one stops spawning. The round cannot be activated again.
    void StopRound();

    // The zone's bounds from the map's walls, where the map has them.
    void Normalize();
    void GenEnemiesByWaves();
    // Without the music and without the once-only guard.
    void StartSpawnEnemies();
    void StartSpawnEnemies(float timeIntoZone);
    void StartScheduleWave();
    void StartScheduleWave(float timeIntoZone);
    void FinishZone();

    // The waves' hooks.
    void OnStartWave(EnemyWaveController& wave);
    void OnStartBossWave(EnemyWaveController& wave);
    void OnFinishWave(EnemyWaveController& wave);
    void OnFinishBossWave(EnemyWaveController& wave);
    void OnSpawnEnemy(EnemyController& enemy);

    // Level-design export and display.
    void UpdateData();
    void ApplyData() {}
    void ShowInfo();
    void HideInfo();
    void RemoveDisplay();

    void OnCreate() override;
    void OnStart() override;

    int m_ZoneNumber = 0;
    Shared<EnemyZoneModel> m_ZoneData;
    Shared<RoomModel> m_MissionData;
    Ref<MapControllerGenerate> m_MapController;
    Ref<GameCameraController> m_CameraController;
    Ref<Node> m_WavesParent;
    Ref<TextRenderer> m_LbZoneInfo;
    std::vector<Ref<EnemyWaveController>> m_ListWave;
    std::vector<Ref<EnemyWaveController>> m_ListBigWave;
    std::vector<Ref<EnemyWaveController>> m_ListElite;
    Ref<BossWaveController> m_BossWave;
    Ref<EnemyWaveController> m_CurrentWave;
    Vec2 minPos{-10, -10};
    Vec2 maxPos{10, 10};
    bool IS_ACTIVE = false;
    Action<> m_OnFinish;
    Action<EnemyWaveController&> m_OnFinishWave;

private:
    void GiveHooks(EnemyWaveController& wave);
    void CancelAllSchedules();
    void PlayMusic() const;
    Ref<EnemyWaveController> BuildWave(const Shared<EnemyWaveModel>& record, bool boss);
};
