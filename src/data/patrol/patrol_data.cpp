/*
 * Sets the patrol record's start time and quick allowances; nothing here saves, so the callers do.
 */
#include "data/patrol/patrol_data.h"

#include "data/patrol/patrol.h"
#include "engine/time/wall_clock.h"
#include "foundation/time/my_time_manager.h"

Shared<PatrolData> PatrolData::Start() {
    const auto patrol = MakeShared<PatrolData>();
    patrol->last_receive = MyTimeManager::Now();
    patrol->time_reset_quick_patrol = WallClock::Now();
    return patrol;
}

void PatrolData::SetReceiveTime() {
    SetReceiveTime(MyTimeManager::Now());
}

// Allowances are set, not added to, so unused ones do not carry over. The time is stamped with
// them because IsNewPatrolDay compares its date with today's.
void PatrolData::ResetQuickPatrol() {
    quick_patrol_time_left_stamina = DBHelper::GetMaxQuickPatrol(QuickPatrolType::Stamina);
    quick_patrol_time_left_ad = DBHelper::GetMaxQuickPatrol(QuickPatrolType::Ad);
    time_reset_quick_patrol = MyTimeManager::Now();
}

void PatrolData::ResetPatrol() {
    SetReceiveTime();
    ResetQuickPatrol();
}
