#pragma once

#include <vector>

#include "data/enums/drop_types.h"
#include "run/movers/homing_request_model.h"
#include "run/scene/in_game_base.h"

struct DamModel;
struct EnemyZoneModel;

// The run scene of every mission played on a mission template with rounds: story worlds, the daily challenge,
// challenge chapters, gold rush, events, the trial run and the first-time tutorial world. It loads the mission
// template of the mode and world, lets the template's round controller build the map and rounds, starts the mission
// with the popups that each mode needs, offers perks on level-up, keeps the timer and progress bar, chooses what falls
// when enemies die (scene_story_mode_drops.cpp) and feeds the meta game's trackers when the run ends
// (scene_story_mode_records.cpp).
class SceneStoryMode : public InGameBase {
public:
    // Opens the scene behind the loading screen; `fromTut` when the tutorial world has just been won.
    static void Open(bool fromTut = false);
    // The live scene, or none.
    static SceneStoryMode* GetInstance();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ResetData() override;
    void LoadHero() override;
    void ShowAnimStartMission() override;
    void DoOpenMissionObjective() override;
    void StartMission() override;
    void LoadMap() override;
    void OnLoadMapFinish() override;
    void OnBoxDestroyed(E_LootBox* lootBox) override;
    void OnFenceRemoved(E_Fence* fence) override;
    void UpdateEXP() override;
    void UpdateCoinCollected(float coin) override;
    void UpdateEventTokenCollected(float token) override;
    void OnEnemyDie(EnemyController& enemy) override;
    void OnHeroDie() override;
    void DoMissionFail() override;
    void DoStopStageProgress() override;
    void ShowSettings() override;
    bool DoRoomComplete(float timeComplete) override;
    void OnRoomClear() override;
    void OnMissionComplete() override;
    void DropEXPAtStart(Vec2 position, int amount) override;
    void DropGoldChestAtStart(Vec2 position) override;
    void UpdateTimer() override;
    void OnClickFinishNow() override;

    // The gem that one roll over a round's experience table gives; None when no entry takes the roll.
    virtual EXPItem GetEXPDropType(const std::vector<GachaRate<EXPItem>>& table);
    // The gem of the first entry whose rate reaches the roll (1 to 101) and that has gems.
    static EXPItem PickEXPDrop(const std::vector<GachaRate<EXPItem>>& table, float roll);
    void DropItemOnBossKilled(const EnemyController& enemy, ItemDropType item);

    // Level-ups: the run state announces a level, then asks for its popup.
    void OnLevelUp(int level);
    void DoLevelUp();

    // Drops (scene_story_mode_drops.cpp).
    void DoDropChestEliteBossDie(const EnemyController& enemy);
    void DoDropSeasonTokenOnBossDie(const EnemyController& enemy);
    void DoDropEXPEnemyDie(const EnemyController& enemy);
    void DropGoldImmediately(GoldDropType type, Vec2 position);
    void DropEXPImmediately(EXPItem type, Vec2 position);
    void DropItemImmediately(ItemDropType type, Vec2 position, GoldDropType goldType);
    Routine ISpawnItemDrop(DropItemData data, Vec2 position, float scaleSpeed, float delayTime);
    Routine ISpawnItemDrop(DropItemData data, Ref<EnemyController> enemy, Vec2 position, float scaleSpeed,
                           float delayTime);
    // What a broken loot box gives, and the gem a removed fence leaves.
    void DropBoxContent(Vec2 position);
    void DropFenceGem(Vec2 position);
    // Puts the drops of a resumed run back on the map.
    void RestoreSavedDrops();

    // Records of the end of a run (scene_story_mode_records.cpp).
    void RecordAchievement(bool isWin);
    void RecordAchievementEndRun();
    void RecordAchievementClearWorld();
    void OnHeroHitted(const DamModel& hit);

    // Steering for enemy bullets (scene_story_mode_homing.cpp): requests are served in order, at most five a frame.
    void AddRequest(const Shared<HomingRequestModel>& request);
    // Once; the routine lasts as long as the scene.
    void StartHoming();

    // For other components.
    Vec2 GetWorldCenter() const;
    Vec2 GetWorldBox() const;
    Vec2 GetRandomPosInWorld(float scale) const;
    bool IsClearRoom() const;
    void ShowTutTrigger(bool isShow);
    void UpdateWaveInfo(std::string_view text);
    void LogStartSkin();

    int m_RoomHeroHittedCount = 0;
    float m_TotalLevelTime = 1;
    bool m_ThreadHomingOn = false;
    Shared<HomingRequestModel> m_CurrentHomingRequest, m_LastHomingRequest;  // the queue's head and tail

protected:
    // Opens a scene of the story family behind the loading screen.
    static void OpenScene(const char* scene, bool fromTut);
    // The run cannot be played: it is forgotten, and the game starts again from the splash.
    void LeaveForSplash();
    // A new run's start experience, or a resumed run's perks and drops.
    virtual void PreSetupMap();
    // The first round of a new run, once the objective has been shown.
    virtual void StartNewLevel();
    // A saved run's hero takes its share of hit points and its place again, and the run its clock and kills.
    void RestoreSavedHero();
    // A saved run's hero stands where it stood, on a map that grows around it moved back by whole tiles.
    Vec2 ShiftedBySavedTile(Vec2 position) const;
    void SetupGameMode();
    void SetupCamLimit();
    void ShowKills();
    // The zone in play, whose gem table mobs drop from.
    virtual const EnemyZoneModel* CurrentZone() const;
    Vec2 Scattered(Vec2 position, float radius) const;
    // What a killed enemy of a spawn group drops, once the kill is counted.
    virtual void DropOnEnemyDie(EnemyController& enemy);
    // The steps of StartMission that differ by how the run began.
    virtual void SetProgressBar();
    virtual void ResumeRun();
    virtual void StartNewRun();

private:
    void StartTutorialRun();
    void BeginMission();
    void OnLevelUpPopupHidden();
    Rect CameraWalls() const;
    Routine ServeHomingRequests();
    void Steer(const HomingRequestModel& request) const;
};
