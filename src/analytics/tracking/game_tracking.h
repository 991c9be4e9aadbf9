/*
 * Declares the calls that game code makes to record what a player does. One group changes counters
 * on the save and mirrors them as user properties, while the world, match and asset calls only
 * send events and use the save as a condition for sending.
 */
#pragma once

#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "foundation/events/event_params.h"

struct DBGameData;
struct PurchaseItemData;
struct RoomModel;

// The enumerator names are themselves the location text sent with an asset event, so renaming one
// changes the reported data.
GV_ENUM(TrackingLocation, shop, patrol, quick_patrol, challenge, chest_chapter, clear_chapter, shop_ruby, shop_gold,
        shop_chest, stamina, revive, x2speed);

// The player's lifetime figures: each is counted on the save and mirrored in a user property. Offers, revive prices and
// segments read these counters. Without a save nothing happens, and the caller saves unless a line says otherwise.
namespace GameTracking {

using Save = const Shared<DBGameData>&;

void TrackSession(Save gameData);
void TrackGameOver(Save gameData);
void TrackWinCount(Save gameData);
void TrackGameplayCount(Save gameData);
void TrackItemCollected(Save gameData, int count);
void TrackPurchase(Save gameData, int count, std::string_view location, const PurchaseItemData& purchase,
                   float priceUsd);
// These two save.
void TrackRewardAds(std::string_view location);
// Unlike TrackRewardAds, this does not sort the player into a segment again.
void TrackInterAds(std::string_view location);

void TrackWorldStart(Save gameData, int world);
void TrackCurrentMission(Save gameData, const RoomModel& room);
void TrackCurrentResume(Save gameData, int count);
void TrackCoreLevel(Save gameData, int level);
void TrackRevive(Save gameData, int count);
void TrackingRunTime(Save gameData, float time);
// Takes no save because it only resets the reported core level; the stored one stays as it is.
void ClearCurrentMission();

// The parameters are passed on as given, with nothing added.
void TrackStartWorld(Save gameData, const EventParams& data);
void TrackWinWorld(Save gameData, const EventParams& data);
void TrackLoseWorld(Save gameData, const EventParams& data);
void TrackMatchStart(Save gameData, const EventParams& data);
void TrackMatchEnd(Save gameData, const EventParams& data);

inline constexpr char TYPE_INCREASE[] = "increase";
inline constexpr char TYPE_DECREASE[] = "decrease";

void TrackAssetIncrease(Save gameData, std::string_view assetType, std::string_view location, EventParams data);
void TrackAssetIncrease(Save gameData, std::string_view assetType, TrackingLocation location, EventParams data);
// The figures are the change, the amount after it and the amount before it, in that order.
void TrackAssetIncrease(Save gameData, std::string_view assetType, std::string_view location, int change, int after,
                        int before, EventParams data);
// There is no TrackingLocation form for decreases, so the location is passed as text.
void TrackAssetDecrease(Save gameData, std::string_view assetType, std::string_view location, EventParams data);
void TrackAssetDecrease(Save gameData, std::string_view assetType, std::string_view location, int change, int after,
                        int before, EventParams data);

}  // namespace GameTracking
