#pragma once

#include <vector>

#include "data/enums/drop_types.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class E_BulletController;
class EnemyController;
class MapControllerGenerate;
struct DropItemData;
struct ItemDropConfig;

// What combat and enemies ask of the run's scene, and no more: its clock and map, the enemies on the field, its walls,
// the drops it spawns, the boss fight and its banner, and the field-wide bombs and poisons. The run's scene
// (InGameBase) is the one answer; RunField::Scene() finds it.
class RunScene {
public:
    virtual ~RunScene() = default;

    // The run timer, in seconds.
    virtual float GetTimer() const = 0;
    // The mission's map; none without a mission.
    virtual MapControllerGenerate* GetMapController() const = 0;
    // A mission runs the rounds.
    virtual bool HasMission() const = 0;
    // The mission plays its last round; false without a mission.
    virtual bool IsAtLastRound() const = 0;

    // Enemies that wander too far come back, unless the map is a closed square.
    virtual bool CheckAllowRelocate() const = 0;
    virtual Vec2 RelocateEnemy(const EnemyController& enemy) const = 0;

    // Drops, each from its pool; a point is first brought inside the walls with NormalizePosDrop.
    virtual Vec2 NormalizePosDrop(Vec2 position) const = 0;
    virtual void SpawnGoldDrop(GoldDropType item, const DropItemData& data, Vec2 position, float scaleSpeed) = 0;
    virtual void SpawnRubyDrop(RubyDropType item, const DropItemData& data, Vec2 position, float scaleSpeed) = 0;
    virtual void SpawnItemDrop(const DropItemData& data, Vec2 position, float scaleSpeed) = 0;
    virtual void SpawnItemRewardDrop(const ItemDropConfig* config, Vec2 position, float scaleSpeed) = 0;

    // The boss fight: its mode, the banner that warns of a wave or a boss, the bosses on the boss bar (each boss's hit
    // points are followed until it goes), and what ends with it.
    virtual void ToFightBossMode() = 0;
    virtual void ShowWaveWarning() = 0;
    virtual void ShowBossWarning() = 0;
    virtual void HideWarning() = 0;
    virtual void FollowBoss(EnemyController& boss) = 0;
    virtual void ShowBossesHPBar() = 0;
    virtual void ClearBoss() = 0;
    virtual void ClearEnemyBullets() = 0;
    // The boss fight has begun: the minute's report is not sent.
    virtual void CancelMinuteReport() = 0;

    // Field-wide effects.
    virtual void ForceKillAllMob() = 0;
    virtual void UseBombWhenRevive() = 0;
    virtual void ForceDisableAllPoison() = 0;
    virtual void DoScarecrowPoisonOn(bool force) = 0;
    virtual void DoScarecrowPoisonOff(bool force) = 0;
    virtual void OnEnemyBulletSpawned(E_BulletController& bullet) = 0;
    virtual void OnEnemyBulletEnd(E_BulletController& bullet) = 0;

    // A run ends exactly once: set by the win or the loss and never cleared.
    bool IS_ENDED_GAME = false;
    bool m_IsFightingBoss = false;
    std::vector<Ref<EnemyController>> m_ListEnemies;  // may hold expired enemies: readers test alive and active
    Vec2 wallLeftPos{0, 0}, wallRightPos{0, 0}, wallTopPos{0, 0}, wallBotPos{0, 0};
};
