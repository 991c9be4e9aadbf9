#pragma once

#include "data/catalogue/enemies/zombie_model.h"
#include "data/levels/camera_property.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class EnemyController;
class HeroController;
class MapControllerGenerate;
enum class BossNameCode;

// The boss-raid mode's fights, one boss kind at a time with no mob waves: the banner, the fight five seconds later
// behind the arena fence, the boss copies scaled by the fight's number, and the end of the fight once they have all
// died or expired. The mission picks the kinds and schedules the fights.
class BossRaidWaveController : public Component {
public:
    static constexpr float kStartDelay = 5;

    void OnStart() override;
    void OnDestroy() override;

    // The arena's bounds from the map's walls, on the axes it limits.
    void Normalize();
    void SetBoss(BossNameCode boss);
    // The fight numbered `n` from 1, announced now and started five seconds later.
    void ScheduleWave(int n);
    void ShowWarning();
    void HideWarning();
    void StopWave();
    void StartWave();
    // The fight's copies, evenly spaced across the arena's middle.
    void SpawnBoss();
    void SpawnBoss(Vec2 position);
    void SetHPSpawn(float value);
    void SetDmgShootSpawn(float value);
    void SetDmgMeleeSpawn(float value);
    void SetMoveSpeedSpawn(float value);
    bool CheckFinish() const { return m_CurrentWaveBossKilled >= m_NumberOfBosses; }
    static float GetCamWidth();
    void SetupCamera(bool immediate);

    Prefab<> m_PrefabEnemy;
    Shared<ZombieModel> m_EnemyData;
    Ref<HeroController> m_Hero;
    Ref<MapControllerGenerate> m_MapController;
    CameraProperty cameraProperty;
    Vec2 minPos{0, 0}, maxPos{0, 0};
    int m_NumberOfBosses = 1;  // copies of each boss
    int m_BossesInRaid = 1;    // bosses of the whole raid, one fight each
    int m_CurrentBossIndex = 0;
    int m_CurrentWaveBossKilled = 0;
    float HP = 1, DMGShoot = 1, DMGMelee = 1, MoveSpeed = 1;
    Action<> m_OnWaveFinish;

private:
    void OnBossGone(EnemyController& enemy);
    void FinishFight();
    Routine ISetupCamera(bool immediate);

    RoutineHandle m_Camera;
};
