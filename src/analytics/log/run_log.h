#pragma once

#include "analytics/run/run_facts.h"
#include "foundation/log/tk_game_log.h"
#include "rules/field/fight_log.h"

class HeroController;
struct MerchantData;
struct RoomModel;

// Reports on a run. Most carry its snapshot: the world, an event's difficulty, and the perks held.
namespace TKGameLog {

// The world, an event's difficulty, and the tracking ids of the perks in up to three parameters.
LogParams GetMissionData(const RoomModel& room);
LogParams GetMissionData(const RoomModel& room, const RunFacts& run);
// The tracking ids of the run's perks, sorted.
std::vector<std::string> GetListPerksId();
std::vector<std::string> GetListPerksId(const RunFacts& run);
void SetPropertyLastPerks();

void LogRunStart(int worldId);
void LogRunComplete(const RoomModel& room, bool win);
void LogRunQuit(const RoomModel& room);

void LogRoomStart(const RoomModel& room, const HeroController& hero);
void LogRoomClear(const RoomModel& room, const HeroController& hero, float time);
void LogRoomEnd(const RoomModel& room, const HeroController& hero, float time);

void LogShowTreasure(const RoomModel& room);
void LogSpinTreasure(const RoomModel& room);
void LogMerchantBuy(const MerchantData& goods);

}  // namespace TKGameLog
