#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "events/whackamole/whack_a_mole_rules.h"

class MoleHole;
class Rig;
class UiLabel;
class WhackAMoleRewardShower;

// A whack-a-mole game: nine holes, the hammer, the score and a clock of 15 seconds of game time in three levels that
// bring orcs faster. It starts after its countdown, ends when the time-up animation has played, and only then grants
// the score's tier and adds the kills to the event. A special game brings the special orc once, which grants a piece
// of epic gear at once.
class MoleHolePlayField : public Component {
public:
    static constexpr int kHoles = WhackAMoleRules::kHoleCount;

    void OnCreate() override;
    void SetupMoleField();
    void LoadConfig();
    void OnClickStartGame();
    void ResetGame();
    void ClearUnFinishGameIfExits();
    void UpdateUI();
    void UpdateTime();
    int GetCurrentLevel() const { return WhackAMoleRules::GetCurrentLevel(whackAMoleGameTimer); }
    void SpawnRandomMole(int level, MoleHole& hole);
    void SpawnSpecialMole(int level, MoleHole& hole);
    void OnHammerSmashDown(std::string_view event);
    void GetMoleReward(MoleHoleType type);
    void StartPointFlyEffect(Vec2 position);
    void AddMoleKill() { ++currentMoleKill; }
    void TweekScoreText();
    void WhackAMoleGameOver();
    bool IsPlaying() const { return isPlaying; }
    bool IsGameUnderWay() const { return isPlaying || m_Scoring; }

    Ref<Node> hammer, coolDownHolder, itemRewardHolder, txtSpecialMoleAppear, fieldHolder;
    Ref<Rig> animHammer, animCountDown;
    Ref<UiLabel> txtTimeRemain, txtScore;
    std::array<Ref<MoleHole>, kHoles> moleHoles;
    Ref<WhackAMoleRewardShower> whackAMoleRewardShower;
    WhackAMoleConfig config;
    WhackAMoleScore score;
    int animScore = 0;
    int currentMoleKill = 0, smashDownCount = 0;
    bool isPlaying = false;
    double whackAMoleGameTimer = 0, spawnTimer = 0;
    Action<> onGameOver;
    std::string animSmashNamecode = "smash_down", animOnHitEventNamecode = "atk";

private:
    Routine GameLoop();
    Task<> OnGameOver();
    void LogTrackMiniEvent();
    Task<> GetSmashPointReward();
    void CheckShowOffers();
    void GetSpecialMoleReward();
    std::string Label(std::string_view key, std::string_view fallback) const;
    RoutineHandle m_Loop;
    bool m_Scoring = false;
};
