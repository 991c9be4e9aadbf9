#pragma once

#include "run/modes/story/scene_story_mode.h"

class HeroTeamController;
class MissionEndlessController;
class UiLabel;

// The run scene of the endless mode. A party of up to four heroes, chosen in the endless lobby, fights one round after
// another, each on a map that the round controller draws (mission_endless_controller.h); the run never ends by time
// and has no last round, only a fall of the whole party with no revive taken. Its result is the floor reached (the
// round + 1) and the time survived; the reward is the gold collected, gold per round and an equipment box every few
// rounds. It shares the story scene's level-ups, drops and trackers and overrides the rest: the party, its deaths and
// revives (scene_endless_mode_party.cpp) and what falls when enemies die (scene_endless_mode_drops.cpp).
class SceneEndlessMode : public SceneStoryMode {
public:
    static void Open(bool fromTut = false);
    // The live scene, or none.
    static SceneEndlessMode* GetInstance();

    void OnCreate() override;
    void OnDestroy() override;

    void LoadMap() override;
    void OnLoadMapFinish() override;
    void LoadHero() override;
    void DoOpenMissionObjective() override;
    void UpdateTimer() override;
    void OntoNextRound() override;
    void OnNextRound() override;
    void RegainControl() override;
    bool DoRoomComplete(float timeComplete) override;
    void OnMissionComplete() override;
    Shared<OfferData> GetLevelReward(bool isWin, int worldID) override;
    void OnClickFinishNow() override;

    // The party (scene_endless_mode_party.cpp).
    void OnHeroDie() override;
    void DoHeroDieAction() override;
    void DoShowSaveMe() override;
    void OnSaveMeFail() override;
    void OnSaveMeSkip() override;
    virtual void FreeRevive(float delay);
    virtual void DoReviveFree();
    Routine WaitToSwitchOrDie(int freeRevive);
    // The first party hero to which the run switches; none when no switch succeeds.
    HeroController* FindHeroToReplace();
    // A saved run's hit points and the hero in control.
    void RestoreParty();

    // Drops (scene_endless_mode_drops.cpp).
    void OnFenceRemoved(E_Fence* fence) override;
    virtual void GetAllCollectible();

    // Ends the round in play; the next follows as after its boss wave.
    void SkipRound();
    void UpdateTextNextRound();
    void OnLocalizeChange() override;

    Ref<MissionEndlessController> m_MissionEndlessController;
    Ref<UiLabel> m_FloorText;
    Ref<HeroTeamController> m_HeroTeam;

protected:
    const EnemyZoneModel* CurrentZone() const override;
    void DropOnEnemyDie(EnemyController& enemy) override;
    // A single marker: the boss at the end of the floor.
    void SetProgressBar() override;
    void ResumeRun() override;
    void StartNewRun() override;

private:
    void StartNewEndlessLevel();
    void ShowBlackoutOfRecord();
    void Abandon();
    void SelectInTeamBar(const HeroController& hero);

    RoutineHandle m_WaitToSwitch;
};
