#pragma once

class EnemyRoundController;
class HeroController;
struct RoomModel;

// What the fighters report to the game log: a hero's death and a zone's start and end. The analytics write them
// (src/analytics/log/run_log.cpp), beside the rest of the run's reports.
namespace TKGameLog {

void LogHeroDie(const RoomModel& room, const HeroController& hero);
void SetZoneStatus(const EnemyRoundController& zone, bool finished);

}  // namespace TKGameLog
