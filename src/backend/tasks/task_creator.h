#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "foundation/events/event_params.h"

struct BaseRewardData;
struct DBPlayerGiftCode;
struct PurchaseRewardData;
struct DBPlayerShopItem;
struct DBPlayerAlchemyStoneItem;
struct DBPlayerEquipmentItem;
struct DBPlayerUpgrade;
struct DBPlayerStamina;

// Queues the uploads that tell the backend what changed on the device.
namespace TaskCreator {

void AddTaskUpdateGameData();
void AddTaskUpdateHeroId(const std::string& heroUid);
void AddTaskCreatePlayer();
void AddTaskUpdatePlayerData(const EventParams& playerData);
void AddTaskCreateEndlessMatch(int floor, float timePlay);
void AddTaskAddShopItem(const DBPlayerShopItem& purchase);
void AddTaskUpdateStamina(const DBPlayerStamina& packCount);
void AddUpdatePlayerGiftCode(const DBPlayerGiftCode& giftCode);
void AddTaskUpdatePurchaseReward(const PurchaseRewardData& reward);
void AddTaskUpdatePlayerEquipment();
void AddTaskUpdatePlayerEquipmentItem(const DBPlayerEquipmentItem& item);
void AddTaskUpdatePlayerAlchemyStoneItem(const DBPlayerAlchemyStoneItem& stone);
void AddDeleteEquipmentItems(const std::vector<std::string>& uids);
void AddDeleteAlchemyItems(const std::vector<std::string>& uids);
void AddTaskPlayerUpgrade(const DBPlayerUpgrade& talent);
// The saved game, and each piece, stone and hero that the grant created.
void UpdateReward(const Shared<BaseRewardData>& reward);

}  // namespace TaskCreator
