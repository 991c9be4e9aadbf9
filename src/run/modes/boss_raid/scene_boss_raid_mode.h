#pragma once

#include "run/modes/story/scene_story_mode.h"

class MissionBossRaidController;

// The run scene of the boss raid, a daily event: always world 1, one map design drawn from the template's list, and a
// fixed number of bosses (five unless the template says otherwise) fought one after another, each after a warning.
// No enemy waves, loot boxes or traps; the clock runs only while a boss is on the field. The hero starts with ten
// instant perk offers and gets five more after every boss but the last, which alone drops no health kit. The
// reward is a roll of "HeroShard_BossRaid" for every boss beaten. It shares the story scene's level-ups, revive
// offer, trackers and teardown; the round flow is its controller's (mission_boss_raid_controller.h).
class SceneBossRaidMode : public SceneStoryMode {
public:
    static constexpr int kStartInstantPerks = 10;

    static void Open(bool fromTut = false);
    // The live scene, or none.
    static SceneBossRaidMode* GetInstance();

    void OnStart() override;
    // The raid has no move lesson: its players have played the story.
    void StartMission() override;
    void LoadMap() override;
    void OnLoadMapFinish() override;
    void DoOpenMissionObjective() override;
    void UpdateTimer() override;
    void ShowUIMissionFail() override;
    bool DoMissionComplete() override;
    void OnMissionComplete() override;
    // A roll of the shard table for each boss beaten, or for every boss on a win, times the configured multiplier.
    Shared<OfferData> GetLevelReward(bool isWin, int worldID) override;

    MissionBossRaidController* Controller() const;

protected:
    // A new run drops no experience at the start; a resumed one takes its perks again.
    void PreSetupMap() override;
    void DropOnEnemyDie(EnemyController& enemy) override;
    void SetProgressBar() override;
    void ResumeRun() override;
    void StartNewLevel() override;

private:
    // Grants the reward through the rules and opens the result screen.
    void Settle(bool isWin);
};
