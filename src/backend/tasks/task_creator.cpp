#include "backend/tasks/task_creator.h"

// TODO(backend): queue these with UpdateTaskMgr.
namespace TaskCreator {

void AddTaskUpdateGameData() {}
void AddTaskUpdateHeroId(const std::string&) {}
void AddTaskCreatePlayer() {}
void AddTaskUpdatePlayerData(const EventParams&) {}
void AddTaskCreateEndlessMatch(int, float) {}
void AddTaskAddShopItem(const DBPlayerShopItem&) {}
void AddTaskUpdateStamina(const DBPlayerStamina&) {}
void AddUpdatePlayerGiftCode(const DBPlayerGiftCode&) {}
void AddTaskUpdatePurchaseReward(const PurchaseRewardData&) {}
void AddTaskUpdatePlayerEquipment() {}
void AddTaskUpdatePlayerEquipmentItem(const DBPlayerEquipmentItem&) {}
void AddTaskUpdatePlayerAlchemyStoneItem(const DBPlayerAlchemyStoneItem&) {}
void AddDeleteEquipmentItems(const std::vector<std::string>&) {}
void AddDeleteAlchemyItems(const std::vector<std::string>&) {}
void AddTaskPlayerUpgrade(const DBPlayerUpgrade&) {}
void UpdateReward(const Shared<BaseRewardData>&) {}

}  // namespace TaskCreator
