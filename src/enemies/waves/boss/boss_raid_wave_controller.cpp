/*
 * Runs one boss-raid fight from its warning to its end. SetBoss supplies the template and the stat
 * row, ScheduleWave delays StartWave, and StartWave prepares camera, music and fence before
 * spawning the copies. The copies carry this node's id as their group, by which the death and
 * expiry notifications are matched and counted. The last one needed ends the fight and calls
 * m_OnWaveFinish. Without a template or a stat row, spawning silently does nothing.
 */
#include "enemies/waves/boss/boss_raid_wave_controller.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "data/config/game_config_manager.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/waves/boss/boss_fence.h"
#include "engine/async/waits.h"
#include "foundation/events/notification_key.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/formulas.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kLeastStat = 0.1f;

RunScene* Scene() {
    return RunField::Scene();
}

}  // namespace

void BossRaidWaveController::OnStart() {
    EnemyObserverCenter& center = EnemyObserverCenter::DefaultCenter();
    // Expiry counts like death, so a boss that leaves without being killed still brings the fight
    // to its end.
    for (const char* name : {NotificationKey::OnEnemyDie, NotificationKey::OnEnemyExpired}) {
        center.AddObserver(name, *this, [this](EnemyController& enemy) { OnBossGone(enemy); });
    }
}

void BossRaidWaveController::OnDestroy() {
    EnemyObserverCenter& center = EnemyObserverCenter::DefaultCenter();
    for (const char* name : {NotificationKey::OnEnemyDie, NotificationKey::OnEnemyExpired}) {
        // The registered callbacks capture this object, so they must not outlive it.
        center.RemoveObserver(name, *this);
    }
}

void BossRaidWaveController::Normalize() {
    if (const MapControllerGenerate* map = m_MapController.Get()) map->BoundByWalls(minPos, maxPos);
}

void BossRaidWaveController::SetBoss(BossNameCode boss) {
    m_PrefabEnemy = GamePrefabManager::getInstance().GetPrefabEnemy(EnemyNameCode::None, boss);
    // The stat row is looked up by the enum's own name, so renaming a BossNameCode value breaks
    // the lookup unless the data follows.
    m_EnemyData = RunField::EnemyData(std::string(EnumName(boss)));
}

void BossRaidWaveController::ScheduleWave(int n) {
    m_CurrentBossIndex = n;
    // The name given here is the one StopWave cancels by; the two strings must match.
    Invoke("StartWave", kStartDelay, [this] { StartWave(); });
    ShowWarning();
}

void BossRaidWaveController::ShowWarning() {
    if (RunScene* scene = Scene()) scene->ShowBossWarning();
}

void BossRaidWaveController::HideWarning() {
    if (RunScene* scene = Scene()) scene->HideWarning();
}

// Cancels a start that is still pending and stops running routines, the camera's among them.
// Bosses already placed and a raised fence stay as they are.
void BossRaidWaveController::StopWave() {
    CancelInvoke("StartWave");
    StopAllRoutines();
    HideWarning();
}

void BossRaidWaveController::StartWave() {
    // Cleared before any copy spawns, so deaths from the previous fight do not count towards this
    // one.
    m_CurrentWaveBossKilled = 0;
    SetupCamera(false);
    RunScene* scene = Scene();
    // The raid's last boss has the boss music; those before it the mid-boss music.
    if (m_CurrentBossIndex >= m_BossesInRaid) {
        SoundConfig::getInstance().PlayMusicBoss();
    } else {
        SoundConfig::getInstance().PlayMusicMidBoss();
    }
    RunField::State().m_TimeBossAppear = Time::Now();
    if (scene) scene->ToFightBossMode();
    MapControllerGenerate* map = m_MapController.Get();
    if (map && map->m_MapExpandType != MapExpandType::Square && map->m_BossFence) {
        const Vec2 hero = m_Hero ? m_Hero->Position() : RunField::Hero() ? RunField::Hero()->Position() : Vec2{0, 0};
        // Raised before SpawnBoss, which takes the row's centre and width from the fence.
        map->m_BossFence->RaiseForFight(hero, minPos.x, maxPos.x, map->m_LimitX);
    }
    if (scene) scene->ShowBossesHPBar();
    HideWarning();
    SpawnBoss();
}

void BossRaidWaveController::SpawnBoss() {
    if (!RunField::CanSpawnEnemies() || !m_MapController || !m_EnemyData) return;
    const MapControllerGenerate& map = *m_MapController;
    Vec2 centre = (minPos + maxPos) / 2.0f;
    float width = maxPos.x - minPos.x;
    if (map.m_MapExpandType != MapExpandType::Square && map.m_BossFence) {
        const BossFence& fence = *map.m_BossFence;
        centre = fence.m_CenterPos;
        // A ring's width is its diameter, so radius 12 gives 24; a rectangle's is twice its
        // half-width.
        width = fence.m_IsCircularFence ? 2.0f * static_cast<float>(fence.m_CircularRadius) : 2 * fence.m_HalfWidth;
    }
    SetPosition(centre);
    const float scale = RunField::State().CalcEnemyScaleState();
    const ZombieModel& kind = *m_EnemyData;
    for (int i = 1; i <= m_NumberOfBosses; ++i) {
        SetHPSpawn(GameUtils::CalcStatBossRaid(kind.m_HP, m_CurrentBossIndex, scale));
        SetDmgShootSpawn(GameUtils::CalcStatBossRaid(kind.m_DamShot, m_CurrentBossIndex, scale));
        SetDmgMeleeSpawn(GameUtils::CalcStatBossRaid(kind.m_DamMelee, m_CurrentBossIndex, scale));
        // Speed comes straight from the row; health and damage grow with the fight's number and
        // the run's scale.
        SetMoveSpeedSpawn(kind.m_MoveSpeed);
        // Divides the width into one more gap than there are copies, which keeps them off the
        // edges. Width 20 round x = 0 puts three copies at -5, 0 and 5, and a single copy at 0.
        SpawnBoss({centre.x - width / 2 + width / static_cast<float>(m_NumberOfBosses + 1) * static_cast<float>(i),
                   centre.y});
    }
}

// Uses the stats last stored by the setters, so they must be set before the call.
void BossRaidWaveController::SpawnBoss(Vec2 position) {
    if (!RunField::CanSpawnEnemies() || !m_PrefabEnemy) return;
    const Ref<EnemyController> boss = PlaceEnemy(m_PrefabEnemy, position,
                                                 {.hp = HP,
                                                  .dmgShoot = DMGShoot,
                                                  .dmgMelee = DMGMelee,
                                                  .moveSpeed = MoveSpeed,
                                                  .groupId = GetNode().InstanceId()},
                                                 [this](EnemyController& copy) {
                                                     if (m_Hero) copy.m_Hero = m_Hero;
                                                 });
    if (!boss) return;
    if (RunScene* scene = Scene()) scene->FollowBoss(*boss);
}

void BossRaidWaveController::SetHPSpawn(float value) {
    HP = std::max(value, kLeastStat);
}

void BossRaidWaveController::SetDmgShootSpawn(float value) {
    DMGShoot = std::max(value, kLeastStat);
}

void BossRaidWaveController::SetDmgMeleeSpawn(float value) {
    DMGMelee = std::max(value, kLeastStat);
}

void BossRaidWaveController::SetMoveSpeedSpawn(float value) {
    MoveSpeed = std::max(value, kLeastStat);
}

void BossRaidWaveController::OnBossGone(EnemyController& enemy) {
    // Other enemies report to the same observer centre; only those carrying this node's group id
    // count.
    if (enemy.m_NotFromGroup || enemy.m_GroupID != GetNode().InstanceId()) return;
    ++m_CurrentWaveBossKilled;
    // Equality lets the fight finish once, on the notification that reaches the number. With two
    // copies the first does nothing, the second ends the fight, and a later one could not end it
    // again.
    if (m_CurrentWaveBossKilled == m_NumberOfBosses) FinishFight();
}

void BossRaidWaveController::FinishFight() {
    RunScene* scene = Scene();
    if (scene) {
        scene->ClearBoss();
        scene->ClearEnemyBullets();
        scene->ForceDisableAllPoison();
    }
    MapControllerGenerate* map = m_MapController.Get();
    if (map && map->m_MapExpandType != MapExpandType::Square && map->m_BossFence) {
        map->m_BossFence->TearDown();
    }
    if (scene) scene->m_IsFightingBoss = false;
    // Comes last, so a listener finds the bullets cleared, the fence down and the fighting flag
    // off.
    CallIfSet(m_OnWaveFinish);
}

float BossRaidWaveController::GetCamWidth() {
    const GameConfigManager& config = GameConfigManager::getInstance();
    return RunField::State().m_EvolvedSkill ? config.CF_CAM_WIDTH_BOSS_WAVE_WITH_MAX : config.CF_CAM_WIDTH_BOSS_WAVE;
}

void BossRaidWaveController::SetupCamera(bool immediate) {
    // Restarting through the handle keeps a single camera routine at a time.
    RestartRoutine(m_Camera, ISetupCamera(immediate));
}

Routine BossRaidWaveController::ISetupCamera(bool immediate) {
    cameraProperty.m_CameraWidth = GetCamWidth();
    if (GameCameraController* camera = RunField::Camera()) camera->SetCameraProperties(cameraProperty, immediate, 0.5f);
    co_await Seconds(1);
}
