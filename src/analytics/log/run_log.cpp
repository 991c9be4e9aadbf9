#include "analytics/log/run_log.h"

#include "analytics/tk_game_log_code.h"
#include "data/catalogue/worlds/room_model.h"

namespace TKGameLog {

using namespace TKGameLogCode;

// TODO(analytics): the parts that read the run state, the hero, the zone and the merchant's goods.
LogParams GetMissionData(const RoomModel& room) {
    return {{"world", room.m_WorldID}};
}
std::vector<std::string> GetListPerksId() {
    return {};
}
void SetPropertyLastPerks() {}
void LogRoomStart(const RoomModel&, const HeroController&) {}
void LogRoomClear(const RoomModel&, const HeroController&, float) {}
void LogRoomEnd(const RoomModel&, const HeroController&, float) {}
void LogHeroDie(const RoomModel&, const HeroController&) {}
void SetZoneStatus(const EnemyRoundController&, bool) {}
void LogMerchantBuy(const MerchantData&) {}
void LogRunComplete(const RoomModel& room, bool win) {
    LogEvent(run_complete, GetMissionData(room).Add("win", win ? 1 : 0));
}

void LogRunStart(int worldId) {
    LogEvent(run_start, {{"world", worldId}});
}

void LogRunQuit(const RoomModel& room) {
    LogEvent(run_quit, GetMissionData(room));
}

void LogChangeBestRoom(int world, int time, std::string_view bestRoom) {
    LogEvent(change_best_room, {{"time", time}, {"world", world}, {"best_room", bestRoom}});
}

void LogShowTreasure(const RoomModel& room) {
    LogEvent(show_treasure, GetMissionData(room));
}

void LogSpinTreasure(const RoomModel& room) {
    LogEvent(treasure, GetMissionData(room));
}

}  // namespace TKGameLog
