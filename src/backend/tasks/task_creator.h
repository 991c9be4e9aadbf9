#pragma once

#include <string>

#include "engine/core/shared.h"
#include "foundation/events/event_params.h"

struct BaseRewardData;
struct DBPlayerGiftCode;
struct PurchaseRewardData;
struct DBPlayerShopItem;

// Queues the uploads that tell the backend what changed on the device.
namespace TaskCreator {

void AddTaskUpdateGameData();
void AddTaskUpdateHeroId(const std::string& heroUid);
void AddTaskCreatePlayer();
void AddTaskUpdatePlayerData(const EventParams& playerData);
void AddTaskCreateEndlessMatch(int floor, float timePlay);
void AddTaskAddShopItem(const DBPlayerShopItem& purchase);
void AddUpdatePlayerGiftCode(const DBPlayerGiftCode& giftCode);
void AddTaskUpdatePurchaseReward(const PurchaseRewardData& reward);
// The saved game, and each piece, stone and hero that the grant created.
void UpdateReward(const Shared<BaseRewardData>& reward);

}  // namespace TaskCreator
