#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "foundation/scenes/my_scene.h"

class DefenseTarget;
class E_BulletController;
class EnemyController;
class GameCameraController;
class HeroController;
class HeroControlEventHandler;
class HeroForcedIllusionController;
class ItemDropController;
class MainGameUI;
class MissionStoryModeController;
class TrapController;
class UIBossWarning;
struct RoomModel;

// The base of every run scene; each mode's scene derives from it. It runs one run's life: prepares the in-run state,
// loads and places the hero, starts the mission once, counts the run's time, hears enemies appear and die, ends the run
// as a win or a loss, offers the revive, saves the run when the app goes to the background, and lets go of its
// subscriptions when the scene closes. The round flow itself is the mission controller's.
class InGameBase : public MyScene {
public:
    // The run timer, in seconds.
    float GetTimer() const { return m_Timer; }
    virtual void ToFightBossMode();

    // Bosses on the boss bar.
    void AddBoss(EnemyController& boss);
    void OnBossHPUpdated(EnemyController& boss);
    void ShowBossesHPBar();
    void ClearBoss();

    void ForceKillAllMob();
    bool CheckAllowRelocate() const;
    Vec2 RelocateEnemy(const EnemyController& enemy) const;

    void OnEnemyBulletSpawned(E_BulletController& bullet);
    void OnEnemyBulletEnd(E_BulletController& bullet);
    virtual void ClearEnemyBullets();
    void ForceDisableAllTrap();
    void ForceDisableAllPoison();
    void StopHeroSkill();

    bool IS_TEST_MAP = false;
    bool IS_TEST_HERO = false;
    bool IS_WAIT_REVIVE = false;
    bool MISSION_STARTED = false;
    bool IS_ON_TUTORIAL = false;
    bool IS_SCARECROW_POISON = false;
    bool playContinue = false;
    bool IS_ENDED_GAME = false;
    bool IS_X2_SPEED = false;
    bool m_IsStartMission = false;
    bool m_IsFightingBoss = false;
    bool m_BlessingAvailable = true;

    Shared<RoomModel> m_CurMission;
    std::vector<Ref<EnemyController>> m_ListEnemies;  // may hold expired enemies: readers test alive and active
    std::vector<Ref<E_BulletController>> m_ListEnemyBullet;
    std::vector<Ref<ItemDropController>> m_ListItemDrops;
    std::vector<Ref<HeroForcedIllusionController>> m_ListForcedIllusion;
    std::vector<Ref<DefenseTarget>> m_ListDefenseTargets;
    std::vector<Ref<TrapController>> m_ListTraps;
    std::vector<Ref<EnemyController>> m_Bosses;

    Ref<MainGameUI> mainGameUI;
    Ref<GameCameraController> m_CameraController;
    Ref<HeroController> m_Hero;
    Ref<HeroControlEventHandler> m_HeroControlEventHandler;
    Ref<MissionStoryModeController> m_MissionController;
    Ref<UIBossWarning> m_UIBossWarning;
    Ref<Node> m_MapParent;
    Ref<Node> m_HeroParent;
    Ref<Node> m_HeroStartPos;

    float m_Timer = 0;
    float m_TimerResume = 0;
    int m_KilledEnemies = 0;
    float m_TotalMapTime = 600;
    Vec2 m_HeroDiePos{0, 0};

    // Told of every enemy death, after the kill counters grow.
    Event<EnemyController&> OnKillEnemy;
};
