/*
 * Sends the events for worlds, matches and asset changes. The save only acts as a gate here:
 * without one nothing is sent, and no field of it is read or written. The asset calls all meet in
 * SendAssetChange, which adds the asset, the place and the direction to the caller's parameters
 * before Send passes them on.
 */
#include "analytics/tracking/game_tracking.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/log/user_property.h"

namespace GameTracking {
namespace {

void Send(Save gameData, std::string_view eventName, const EventParams& data) {
    if (gameData) TKGameLog::LogEvent(eventName, data);
}

void SendAssetChange(Save gameData, std::string_view assetType, std::string_view location, std::string_view changeType,
                     EventParams data, const LogParams& values = {}) {
    // The fixed keys are written over the caller's data, so an asset_type, location or change_type
    // already in it is replaced. The figures follow as text and replace entries of the same name.
    data["asset_type"] = assetType;
    data["location"] = location;
    data["change_type"] = changeType;
    for (const auto& [name, value] : values.Entries()) data[name] = value.Text();
    Send(gameData, TKGameLogCode::asset_change, data);
}

// Mind the order of change, after, before: going from 50 to 80 is Values(30, 80, 50). Nothing
// checks that the three agree.
LogParams Values(int change, int after, int before) {
    return {{"value_change", change}, {"value_after", after}, {"value_before", before}};
}

}  // namespace

void TrackStartWorld(Save gameData, const EventParams& data) {
    Send(gameData, UserProperty::GAME_PLAY_PVE, data);
}
void TrackWinWorld(Save gameData, const EventParams& data) {
    Send(gameData, UserProperty::GAME_WIN_PVE, data);
}
void TrackLoseWorld(Save gameData, const EventParams& data) {
    Send(gameData, UserProperty::GAME_LOSE_PVE, data);
}
void TrackMatchEnd(Save gameData, const EventParams& data) {
    Send(gameData, UserProperty::MATCH_END, data);
}

// Goes through FirebaseLogEvent instead of Send, unlike the other match and world events, so it
// repeats the save check itself.
void TrackMatchStart(Save gameData, const EventParams& data) {
    if (gameData) TKGameLog::FirebaseLogEvent(UserProperty::MATCH_START, data);
}

void TrackAssetIncrease(Save gameData, std::string_view assetType, std::string_view location, EventParams data) {
    SendAssetChange(gameData, assetType, location, TYPE_INCREASE, std::move(data));
}

void TrackAssetIncrease(Save gameData, std::string_view assetType, TrackingLocation location, EventParams data) {
    TrackAssetIncrease(gameData, assetType, EnumName(location), std::move(data));
}

void TrackAssetIncrease(Save gameData, std::string_view assetType, std::string_view location, int change, int after,
                        int before, EventParams data) {
    SendAssetChange(gameData, assetType, location, TYPE_INCREASE, std::move(data), Values(change, after, before));
}

void TrackAssetDecrease(Save gameData, std::string_view assetType, std::string_view location, EventParams data) {
    SendAssetChange(gameData, assetType, location, TYPE_DECREASE, std::move(data));
}

// The change is sent with the sign the caller gives it; the direction is carried by change_type
// alone.
void TrackAssetDecrease(Save gameData, std::string_view assetType, std::string_view location, int change, int after,
                        int before, EventParams data) {
    SendAssetChange(gameData, assetType, location, TYPE_DECREASE, std::move(data), Values(change, after, before));
}

}  // namespace GameTracking
