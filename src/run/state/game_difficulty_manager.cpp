/*
 * Multiplies a factor for the player's segment by one for the win or loss streak, and keeps the
 * product until it is reset. ResetEnemyScaleState sets the total to 0, which makes the next
 * CalcEnemyScaleTotal work out both factors again. The total starts at 1 and so counts as worked
 * out, which means a reset has to come before the first calculation.
 */
#include "run/state/game_difficulty_manager.h"

#include "analytics/segments/user_segment_manager.h"
#include "data/config/config_values.h"
#include "data/save/db_user_property.h"
#include "data/save/progress.h"

void GameDifficultyManager::ResetEnemyScaleState() {
    m_EnemyScaleTotal = 0;
    m_EnemyScaleByUserSegment = 0;
    m_EnemyScaleByWinLose = 0;
}

float GameDifficultyManager::CalcEnemyScaleTotal() {
    if (m_EnemyScaleTotal > 0) return m_EnemyScaleTotal;
    m_EnemyScaleByUserSegment = UserSegmentManager::getInstance().GetUserSegmentMonetizeAction().m_Difficulty;
    m_EnemyScaleByWinLose = CalcEnemyScaleByWinLose();
    m_EnemyScaleTotal = m_EnemyScaleByUserSegment * m_EnemyScaleByWinLose;
    if (m_EnemyScaleTotal <= 0) m_EnemyScaleTotal = 1;
    return m_EnemyScaleTotal;
}

float GameDifficultyManager::CalcEnemyScaleByWinLose() {
    m_MinScaleByWinLose = DBHelper::GetConfigFloat("min_scale_enemy_winlose", 0.7f);
    m_MaxScaleByWinLose = DBHelper::GetConfigFloat("max_scale_enemy_winlose", 1.3f);
    m_StepChangeByWinLose = DBHelper::GetConfigFloat("step_scale_enemy_winlose", 0.15f);
    const DBUserProperty& progress = DBHelper::Progress();
    if (progress.count_seri_win >= 1) {
        // With the default step of 0.15, three wins in a row give 1 + 0.15 * 2, about 1.3, and
        // three losses give about 0.7. Longer streaks are held at those default bounds.
        m_EnemyScaleByWinLose = 1 + m_StepChangeByWinLose * static_cast<float>(progress.count_seri_win - 1);
    } else if (progress.count_seri_lose >= 1) {
        m_EnemyScaleByWinLose = 1 - m_StepChangeByWinLose * static_cast<float>(progress.count_seri_lose - 1);
    }
    if (m_EnemyScaleByWinLose < m_MinScaleByWinLose) m_EnemyScaleByWinLose = m_MinScaleByWinLose;
    if (m_EnemyScaleByWinLose > m_MaxScaleByWinLose) m_EnemyScaleByWinLose = m_MaxScaleByWinLose;
    return m_EnemyScaleByWinLose;
}
