#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "foundation/events/event_params.h"

struct BaseRewardData;
struct DBLeaderBoardUser;
struct DBPlayerAlchemyStoneItem;
struct DBPlayerEquipmentItem;
struct DBPlayerGiftCode;
struct DBPlayerOffer;
struct DBPlayerShopItem;
struct DBPlayerStamina;
struct DBPlayerUpgrade;
struct PurchaseRewardData;

// What the delete tasks send: the uids of the items that went.
struct DeleteEquipmentData {
    std::vector<std::string> item_list;

    GV_FIELDS(item_list);
};

// Queues the uploads that tell the backend what changed on the device, after the change is in the database. Tasks
// that name a record (the save, a hero, the loadout, an item, a stone, a talent) carry only its key and wait once
// per record, since the upload reads the record as it is then. Tasks that carry a record are sent once per call, with
// the record as it was. The Async forms leave the database to a worker.
namespace TaskCreator {

void AddTaskCreatePlayer();
void AddTaskUpdatePlayerData(const EventParams& playerData);
void AddTaskUpdateGameData();
void AddTaskUpdateHeroId(const std::string& heroUid);
void AddTaskUpdatePlayerEquipment();
Task<> AddTaskUpdatePlayerEquipmentAsync();
void AddTaskCreateEndlessMatch(int floor, float timePlay);
void AddTaskUpdatePlayerEquipmentItem(const DBPlayerEquipmentItem& item);
Task<> AddTaskUpdatePlayerEquipmentItemAsync(const DBPlayerEquipmentItem& item);
void AddTaskUpdatePlayerAlchemyStoneItem(const DBPlayerAlchemyStoneItem& stone);
Task<> AddTaskUpdatePlayerAlchemyStoneItemAsync(const DBPlayerAlchemyStoneItem& stone);
void AddDeleteEquipmentItems(const std::vector<std::string>& uids);
Task<> AddDeleteEquipmentItemsAsync(const std::vector<std::string>& uids);
void AddDeleteAlchemyItems(const std::vector<std::string>& uids);
Task<> AddDeleteAlchemyItemsAsync(const std::vector<std::string>& uids);
void AddTaskAddShopItem(const DBPlayerShopItem& purchase);
void AddTaskAddOfferItem(const DBPlayerOffer& offer);
void AddUpdatePlayerGiftCode(const DBPlayerGiftCode& giftCode);
void AddTaskUpdateStamina(const DBPlayerStamina& stamina);
void AddTaskPlayerUpgrade(const DBPlayerUpgrade& upgrade);
void AddTaskUpdateEndlessScore(const DBLeaderBoardUser& score);
void AddTaskUpdatePurchaseReward(const PurchaseRewardData& reward);
// The saved game, and each piece, stone and hero that the grant created, in that order.
void UpdateReward(const Shared<BaseRewardData>& reward);
Task<> UpdateRewardAsync(Shared<BaseRewardData> reward);

}  // namespace TaskCreator
