#pragma once

#include <vector>

#include "data/challenge/daily_challenge_data.h"
#include "data/enums/drop_types.h"
#include "data/enums/trap_type.h"
#include "data/rewards/reward_type.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/scene/prefab.h"
#include "foundation/scenes/my_scene.h"
#include "rules/field/run_scene.h"

class DefenseTarget;
struct CameraProperty;
class E_BulletController;
class E_Fence;
class E_LootBox;
class EnemyController;
class GameCameraController;
class HeroController;
class HeroControlEventHandler;
class HeroForcedIllusionController;
class ItemDropController;
class MainGameUI;
class MapControllerGenerate;
class MissionStoryModeController;
class TargetFollower;
class TrapController;
class UIBossWarning;
struct Message;
struct OfferData;
struct BattleDefendConfig;
struct DropItemData;
struct ItemDropConfig;
struct BattleDefendConfigData;
struct HeroModel;
struct RoomModel;
struct SegmentProgress;
template <class T>
struct GachaRate;

// The base of every run scene; each mode's scene derives from it. It runs one run's life: prepares the in-run state,
// loads and places the hero, starts the mission once, counts the run's time, hears enemies appear and die, ends the run
// as a win or a loss, offers the revive, saves the run when the app goes to the background, and lets go of its
// subscriptions when the scene closes. The round flow itself is the mission controller's.
//
// A run ends exactly once: IS_ENDED_GAME is set by the room-complete step or the mission-fail step and never cleared,
// and every later win, loss, death or revive offer is ignored. Operations that a mode does not need are empty here.
class InGameBase : public MyScene, public RunScene {
public:
    // The darkness of a blackout, which each mode's scene sets out hidden.
    inline static const std::string kDarknessTemplate = "Prefabs/Effect/Darkness";

    // The life of the scene (in_game_base.cpp).
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    virtual void ResetData();
    virtual void LoadHero();
    virtual void ShowAnimStartMission();
    virtual void DoOpenMissionObjective() {}
    virtual void StartMission();
    void SetupCameraStartMission();
    virtual void LoadMap() {}
    virtual void OnLoadMapFinish();
    void InitCamera();
    // Makes the hero the controlled one and points every live drop at it.
    void SetHeroControl(HeroController* hero);
    // Seconds since the mission started, on the engine's clock.
    float GetTimeRoom() const;
    // Spreads 15 to 19 experience at the origin.
    void InitStartEXP();
    virtual void DropEXPAtStart(Vec2 /*position*/, int /*amount*/) {}
    virtual void DropGoldChestAtStart(Vec2 /*position*/) {}

    // The run timer, in seconds; negative values are ignored.
    float GetTimer() const override { return m_Timer; }
    void SetTimer(float time);
    float GetTotalMapTime() const { return m_TotalMapTime; }
    void SetTotalMapTime(float time);
    virtual void UpdateTimer();
    // A boss wave: outside the endless mode the timer is rounded to its whole minute.
    void ToFightBossMode() override;
    void RoundingTimer(int mod);
    // The final-seconds countdown: a beat a second, on game time.
    void RunTimeOut(int duration);
    void SetSegmentsProgressBar(const std::vector<SegmentProgress>& segments);
    void SetValueProgressBar(float value);
    void SetProgressBarStatus(int completed);

    // Enemies, from the enemy event hub.
    virtual void OnEnemyAppear(EnemyController& enemy);
    // Forgets the enemy, counts the kill by rank, then tells OnKillEnemy.
    virtual void OnEnemyDie(EnemyController& enemy);
    void OnEnemyDie(const Message& message);
    void OnBoxDestroyed(EnemyController& enemy);
    // With the enemy when it was a loot box, else none.
    virtual void OnBoxDestroyed(E_LootBox* /*lootBox*/) {}
    void OnFenceRemoved(EnemyController& enemy);
    virtual void OnFenceRemoved(E_Fence* /*fence*/) {}
    virtual void RegainControl() {}
    virtual void OntoNextRound() {}
    virtual void OnNextRound() {}
    virtual void UpdateEXP() {}
    // The texts of the run screen that the scene writes itself, again in the language just chosen.
    virtual void OnLocalizeChange() { UpdateEXP(); }
    virtual void UpdateCoinCollected(float /*coin*/) {}
    virtual void UpdateEventTokenCollected(float /*token*/) {}

    // The end of the run (in_game_base_result.cpp). False when the run had already ended; otherwise the win follows
    // after `timeComplete` real seconds.
    virtual bool DoRoomComplete(float timeComplete);
    virtual bool DoMissionComplete();
    virtual void OnMissionComplete();
    // Does nothing once the run has ended.
    virtual void DoMissionFail();
    virtual void ShowUIMissionFail();
    virtual void DoStopStageProgress() {}
    virtual Shared<OfferData> GetLevelReward(bool isWin, int worldID);
    virtual void NextRoom() {}
    virtual void OnRoomClear() {}
    virtual void OnClickFinishNow() {}

    // Pause (in_game_base_pause.cpp): the run manager's pause and resume hand over to these.
    void PauseGame();
    void ResumeGame(float timeWait);
    bool IsCountingDownResume() const { return static_cast<bool>(m_ResumeCountdown); }
    void StopResumeCountdown();
    virtual void HideUIInGame() {}
    virtual void ShowUIInGame() {}

    // Death, revive, suspension and the run screen's buttons (in_game_base_death.cpp).
    virtual void OnHeroDie();
    // For testers: the hero in play gives way to a fresh copy of the current hero, where it stood and as it moved.
    void ReloadHeroTest();
    virtual void DoHeroDieAction();
    virtual void ShowSaveMe(float delay);
    virtual void DoShowSaveMe();
    virtual void OnSaveMeSuccess(bool autoRevive);
    virtual void DoHeroRespawn(bool autoRevive);
    virtual void OnSaveMeFail() {}
    virtual void OnSaveMeSkip();
    // Brings a hero that came back off screen into view, and settles the camera again after (IFollowHeroRespawn).
    virtual void OnHeroRespawn();
    virtual void OnHeroRespawnFinish();
    virtual Routine IFollowHeroRespawn();
    void DoPause(bool isPause);
    // The first round of a trial run is over: the trial's offer, taken to play on as a story run or closed to leave.
    void OnEndTrialOfferSession();
    void OnTrialOfferTaken();
    virtual void ShowSettings();
    void OnClickSpeedUp();
    void OnClickMagnetBlessing();
    void UpdateSwitchX2SpeedState();
    virtual void OnUpdateBlessings();
    virtual void OnPurchaseEquipsIngame(const Message& message);
    // How many revives this hero gets without asking: one for any automatic revive perk, and its free revives.
    static int FreeRevives(const HeroModel& hero);

    // Drops (in_game_base_drops.cpp): each comes from its pool and joins the live drops; a refused or failed one is
    // skipped. Gold still drops once the run has ended, experience and rubies do not.
    void SpawnEXPDrop(EXPItem item, const DropItemData& data, Vec2 position, float scaleSpeed);
    void SpawnGoldDrop(GoldDropType item, const DropItemData& data, Vec2 position, float scaleSpeed) override;
    void SpawnRubyDrop(RubyDropType item, const DropItemData& data, Vec2 position, float scaleSpeed) override;
    // Nothing for a missing or inactive enemy.
    void SpawnItemDrop(const DropItemData& data, const EnemyController* enemy, Vec2 position, float scaleSpeed);
    void SpawnItemDrop(const DropItemData& data, Vec2 position, float scaleSpeed) override;
    // One pickup for each item of one roll of the configuration's loot table.
    void SpawnItemRewardDrop(const ItemDropConfig* config, Vec2 position, float scaleSpeed) override;

    // The field (in_game_base_field.cpp).
    virtual void LoadPrefabs();
    Vec2 NormalizePosDrop(Vec2 position) const override;
    // The rates are cumulative thresholds out of 100.
    BoxItem GetBoxItem(const std::vector<GachaRate<BoxItem>>& weights, BoxItem defaultItem) const;
    // The last row whose rate reaches the draw wins.
    static TrapType GetTrapItem(const std::vector<GachaRate<TrapType>>& weights);
    // The shared template of that trap; none for None.
    static Prefab<> GetTrapPrefab(TrapType type);
    // Places a trap drawn from the run's trap weights; nothing when the draw gives none.
    void SpawnTraps(Vec2 position, int id, int groupID, Action<TrapController&> onTrapRemoved);
    // Forgets a trap that has ended.
    void OnTrapRemoved(TrapController& trap);
    void SetupMapBounds();
    MapControllerGenerate* GetMapController() const override;
    bool HasMission() const override { return static_cast<bool>(m_MissionController); }
    bool IsAtLastRound() const override;
    bool CheckAllowRelocate() const override;
    Vec2 RelocateEnemy(const EnemyController& enemy) const override;

    void ForceKillAllZombies();
    void ForceKillAllMob() override;
    void UseBomb();
    void UseBombWhenRevive() override;
    void DoFlashScreen(float time);
    void UseMagnet();
    void UseGoldMagnet();
    void GetAllGold();
    void GetAllEventToken();
    void ClearAllMapItems();
    void ForceDisableAllPoison() override;
    void ForceDisableAllTrap();
    void StopHeroSkill();
    void OnEnemyBulletSpawned(E_BulletController& bullet) override;
    void OnEnemyBulletEnd(E_BulletController& bullet) override;
    void ClearEnemyBullets() override;

    // Bosses on the boss bar.
    void AddBoss(EnemyController& boss);
    void OnBossHPUpdated(EnemyController& boss);
    // Adds the boss to the bar and follows its hit points.
    void FollowBoss(EnemyController& boss) override;
    void ShowBossesHPBar() override;
    void ClearBoss() override;
    // The banner, when the scene has one.
    void ShowWaveWarning() override;
    void ShowBossWarning() override;
    void HideWarning() override;
    void CancelMinuteReport() override;
    void OnBossIntroFinish();
    // The bosses' hit points over their most; 0 without bosses.
    float GetBossesHPRatio() const;

    // Darkness.
    void SetBlackout();
    void DoBlackoutOn();
    void DoBlackoutOff();
    void DoScarecrowPoisonOn(bool force) override;
    void DoScarecrowPoisonOff(bool force) override;

    // Defended targets (in_game_base_defense.cpp). In a defence run the targets share one pool of hit points; when it
    // runs out they all fall and the run is lost.
    bool SpawnDefenseTarget();
    void SetTargetDefenseBloodBar();
    void SetDefenseHealthBarEvent(const std::vector<BattleDefendConfigData>& milestone, bool isEvent);
    // Answers the share of the pool left, 0 once the targets have fallen.
    float OnDefenseTargetHit(float damage);
    void OnDefenseChangeHP(float ratio);
    void OnDefenseTargetDestroyed();
    // The most milestone tokens that the share left has reached, doubled with the double token.
    int DefenseRewardTokens() const;
    // Every milestone reached; true without milestones.
    bool IsDefenseFullStars() const;

    // Analytics, on the facts of the moment: the run's mode picks how each reads.
    virtual void TrackLastChapterRun();
    virtual void TrackMatchStart();
    // 0 won, 1 lost, 2 quit.
    virtual void TrackMatchEnd(int result);

    bool IS_TEST_MAP = false;
    bool IS_TEST_HERO = false;
    bool IS_TEST_CHALLENGE = false;
    bool IS_TEST_TUTORIAL = false;
    bool IS_TEST_GOLD_RUSH = false;
    bool IS_TEST_DAILY_CHALLENGE = false;
    bool IS_TEST_DEFENSE = false;
    DailyChallengeAdvantage TEST_DAILY_CHALLENGE_ADVANTAGE = DailyChallengeAdvantage::None;
    DailyChallengeDisadvantage TEST_DAILY_CHALLENGE_DISADVANTAGE = DailyChallengeDisadvantage::None;
    int CHALLENGE_LEVEL_TEST = 0;
    bool IS_WAIT_REVIVE = false;
    bool MISSION_STARTED = false;
    bool IS_ON_TUTORIAL = false;
    bool IS_SCARECROW_POISON = false;
    bool playContinue = false;
    bool IS_X2_SPEED = false;
    bool m_IsStartMission = false;
    bool m_BlessingAvailable = true;
    bool isPaused = false;  // the app was last sent to the background during the run

    Shared<RoomModel> m_CurMission;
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
    Ref<TargetFollower> m_BlackoutEffect;  // the darkness that follows the hero
    Ref<Node> m_UIHeroControl;
    Ref<Node> m_MapParent;
    Ref<Node> m_HeroParent;
    Ref<Node> m_HeroStartPos;
    Vec2 m_HeroStartPosOffset{0, 0};

    float m_Timer = 0;
    float m_TimerResume = 0;
    int m_KilledEnemies = 0;
    float m_TotalMapTime = 600;
    Vec2 m_HeroDiePos{0, 0};
    Shared<CameraProperty> m_CurCamProps;  // the camera's settings before a respawn off screen
    float currentDefenseTargetHP = 0;
    float maxDefenseTargetHP = 0;
    Shared<BattleDefendConfig> defendConfig;  // of the event's chosen difficulty

    // Drop templates, loaded by their paths when the scene does not set them.
    Prefab<> m_PrefabHealthKitDrop, m_PrefabEXP, m_PrefabLootBox, m_PrefabGold, m_PrefabMagnet, m_PrefabGoldMagnet,
        m_PrefabBomb, m_PrefabPerkChest, m_PrefabGoldChest, m_PrefabEventToken, m_PrefabRuby, m_PrefabItemReward;

    // Told of every enemy death, after the kill counters grow.
    Event<EnemyController&> OnKillEnemy;

protected:
    // The pay, then the end of the saved run, reach the disk at once: a game killed on the result screen would
    // otherwise lose the pay, or offer the paid run to resume.
    static void KeepResult();

private:
    void ListenToHud();
    void RegisterRunEvents();
    void UnregisterRunEvents();
    void HandResult(bool isWin);
    void StopTimeOut();
    Routine TimeOutCountdown(int duration);
    Routine ResumeCountdown(float timeWait);
    void ShowSettingAfterPause();
    void BombField(bool bossesToo);
    void PullDrops(std::initializer_list<ItemDropType> kinds);
    ItemDropController* SpawnDrop(const Prefab<>& prefab, Vec2 position);
    const Prefab<>& ItemDropPrefab(RewardType type) const;
    void OnHeroDeath();
    Vec2 HeroStartPosition() const;
    void UpdateBossBar();
    bool ChooseDefendConfig();

    RoutineHandle m_TimeOutRoutine;
    RoutineHandle m_ResumeCountdown;
    RoutineHandle m_FlashRoutine;
    RoutineHandle m_FollowHeroRespawn;
};
