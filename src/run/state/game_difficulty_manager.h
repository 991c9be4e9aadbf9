#pragma once

#include "engine/core/services.h"

// How much harder or easier the enemies of a run are for this player: the segment's factor times a factor that follows
// the current streak of story wins or losses. Worked out once per run, on first demand after the run's reset.
class GameDifficultyManager {
public:
    static GameDifficultyManager& getInstance() { return Services::Get<GameDifficultyManager>(); }

    // Makes the next CalcEnemyScaleTotal work the factor out afresh.
    void ResetEnemyScaleState();
    // 1 when the product is not positive.
    float CalcEnemyScaleTotal();
    // A winning streak raises the factor a step for each win after the first, a losing one lowers it likewise. With
    // neither the factor stays where it was, which after a reset is the lower bound.
    float CalcEnemyScaleByWinLose();

    float m_EnemyScaleTotal = 1;  // 0 or less until worked out
    float m_EnemyScaleByUserSegment = 1;
    float m_EnemyScaleByWinLose = 1;
    float m_MinScaleByWinLose = 0.7f;
    float m_MaxScaleByWinLose = 1.3f;
    float m_StepChangeByWinLose = 0.15f;
};
