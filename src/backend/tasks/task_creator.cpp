/*
 * Turns changes on the device into rows of the upload queue: a task name, the type that TaskKinds
 * gives that name, and a string of data. The data is empty, the key of a record, or JSON, and the
 * runner that TaskKinds makes for the name has to expect the same form, so change both sides
 * together. With a key, the runner looks the record up when it sends, and completes the row unsent
 * if the record is gone. The registration at the end lets the save queue uploads through three of
 * these functions.
 */
#include "backend/tasks/task_creator.h"

#include "backend/tasks/task_kinds.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/account/db_player_gift_code.h"
#include "data/account/db_stamina_config.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/league/db_league.h"
#include "data/offers/purchase_reward.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/save_uploads.h"
#include "data/shop/purchase_records.h"
#include "engine/reflect/json.h"

namespace TaskCreator {
namespace {

// The field names become the JSON keys of the upload, so renaming one changes what the backend
// receives.
struct EndlessMatch {
    int floor = 0;
    int time_play = 0;

    GV_FIELDS(floor, time_play);
};

// TypeOf throws std::logic_error for a name that is not in the table of kinds, so a new task needs
// its entry there before it can be queued.
void Queue(const char* name, const std::string& data = {}) {
    UpdateTaskMgr::CreateTask(name, std::string(TaskKinds::TypeOf(name)), data);
}

// This is not a coroutine itself, so an unknown name throws at the call and not at the await.
Task<> QueueAsync(const char* name, const std::string& data = {}) {
    return UpdateTaskMgr::CreateTaskAsync(name, std::string(TaskKinds::TypeOf(name)), data);
}

// Equipment and alchemy stones share this form; the task name tells them apart. The uids travel in
// the row because the deleted records can no longer be looked up.
std::string Deleted(const std::vector<std::string>& uids) {
    return ToJson(DeleteEquipmentData{.item_list = uids});
}

}  // namespace

using namespace TaskConstant;

void AddTaskCreatePlayer() {
    Queue(TASK_CREATE_PLAYER);
}
void AddTaskUpdatePlayerData(const EventParams& playerData) {
    Queue(TASK_UPDATE_PLAYER_DATA, ToJson(playerData));
}
void AddTaskUpdateGameData() {
    Queue(TASK_UPDATE_GAME_DATA);
}
void AddTaskUpdateHeroId(const std::string& heroUid) {
    Queue(TASK_UPDATE_HERO_ID, heroUid);
}
void AddTaskUpdatePlayerEquipment() {
    Queue(TASK_UPDATE_PLAYER_EQUIPMENT);
}
Task<> AddTaskUpdatePlayerEquipmentAsync() {
    return QueueAsync(TASK_UPDATE_PLAYER_EQUIPMENT);
}
// The cast drops the fraction, so a time of 75.9 is sent as 75.
void AddTaskCreateEndlessMatch(int floor, float timePlay) {
    Queue(TASK_CREATE_ENDLESS_MATCH, ToJson(EndlessMatch{.floor = floor, .time_play = static_cast<int>(timePlay)}));
}
// Only the uid is queued, and the upload reads the item from the database, so save the item before
// calling this.
void AddTaskUpdatePlayerEquipmentItem(const DBPlayerEquipmentItem& item) {
    Queue(TASK_ADD_PLAYER_EQUIPMENT_ITEM, item.uid);
}
Task<> AddTaskUpdatePlayerEquipmentItemAsync(const DBPlayerEquipmentItem& item) {
    return QueueAsync(TASK_ADD_PLAYER_EQUIPMENT_ITEM, item.uid);
}
void AddTaskUpdatePlayerAlchemyStoneItem(const DBPlayerAlchemyStoneItem& stone) {
    Queue(TASK_ADD_PLAYER_ALCHEMY_STONE_ITEM, stone.uid);
}
Task<> AddTaskUpdatePlayerAlchemyStoneItemAsync(const DBPlayerAlchemyStoneItem& stone) {
    return QueueAsync(TASK_ADD_PLAYER_ALCHEMY_STONE_ITEM, stone.uid);
}
void AddDeleteEquipmentItems(const std::vector<std::string>& uids) {
    Queue(TASK_DELETE_PLAYER_EQUIPMENT_ITEM, Deleted(uids));
}
Task<> AddDeleteEquipmentItemsAsync(const std::vector<std::string>& uids) {
    return QueueAsync(TASK_DELETE_PLAYER_EQUIPMENT_ITEM, Deleted(uids));
}
void AddDeleteAlchemyItems(const std::vector<std::string>& uids) {
    Queue(TASK_DELETE_PLAYER_ALCHEMY_STONE_ITEM, Deleted(uids));
}
Task<> AddDeleteAlchemyItemsAsync(const std::vector<std::string>& uids) {
    return QueueAsync(TASK_DELETE_PLAYER_ALCHEMY_STONE_ITEM, Deleted(uids));
}
// The purchase is serialised here, so later changes to it do not reach this row.
void AddTaskAddShopItem(const DBPlayerShopItem& purchase) {
    Queue(TASK_ADD_SHOP_ITEM, ToJson(purchase));
}
void AddTaskAddOfferItem(const DBPlayerOffer& offer) {
    Queue(TASK_ADD_OFFER_ITEM, ToJson(offer));
}
void AddUpdatePlayerGiftCode(const DBPlayerGiftCode& giftCode) {
    Queue(TASK_UPDATE_PLAYER_GIFT_CODE, ToJson(giftCode));
}
void AddTaskUpdateStamina(const DBPlayerStamina& stamina) {
    Queue(TASK_UPDATE_STAMINA, ToJson(stamina));
}
// The key of a talent is its upgrade_name, not a uid, and the lookup at sending time goes by that
// name.
void AddTaskPlayerUpgrade(const DBPlayerUpgrade& upgrade) {
    Queue(TASK_UPDATE_PLAYER_UPGRADE, upgrade.upgrade_name);
}
void AddTaskUpdateEndlessScore(const DBLeaderBoardUser& score) {
    Queue(TASK_UPDATE_ENDLESS_SCORE, ToJson(score));
}
void AddTaskUpdatePurchaseReward(const PurchaseRewardData& reward) {
    Queue(TASK_UPDATE_PURCHASE_REWARD, ToJson(reward));
}

// A null reward queues nothing, not even the saved game. A grant of two pieces and one hero makes
// four calls: the game, both pieces, then the hero. The entries of the lists are dereferenced
// unchecked, so they must not be null.
void UpdateReward(const Shared<BaseRewardData>& reward) {
    if (!reward) return;
    AddTaskUpdateGameData();
    for (const Shared<DBPlayerEquipmentItem>& item : reward->equipments) AddTaskUpdatePlayerEquipmentItem(*item);
    for (const Shared<DBPlayerAlchemyStoneItem>& stone : reward->alchemy_stones) {
        AddTaskUpdatePlayerAlchemyStoneItem(*stone);
    }
    for (const Shared<DBPlayerHero>& hero : reward->unlock_heros) AddTaskUpdateHeroId(hero->uid);
}

// Takes the pointer by value so that the reward outlives each suspension. Every row is awaited
// before the next is asked for, which keeps the order of UpdateReward.
Task<> UpdateRewardAsync(Shared<BaseRewardData> reward) {
    if (!reward) co_return;
    co_await QueueAsync(TASK_UPDATE_GAME_DATA);
    for (const Shared<DBPlayerEquipmentItem>& item : reward->equipments) {
        co_await AddTaskUpdatePlayerEquipmentItemAsync(*item);
    }
    for (const Shared<DBPlayerAlchemyStoneItem>& stone : reward->alchemy_stones) {
        co_await AddTaskUpdatePlayerAlchemyStoneItemAsync(*stone);
    }
    for (const Shared<DBPlayerHero>& hero : reward->unlock_heros) co_await QueueAsync(TASK_UPDATE_HERO_ID, hero->uid);
}

namespace {

// The save queues its uploads through these.
[[maybe_unused]] const bool kSaveUploads =
    (SaveUploads::Register(
         {.gameData = &AddTaskUpdateGameData, .heroId = &AddTaskUpdateHeroId, .reward = &UpdateReward}),
     true);

}  // namespace

}  // namespace TaskCreator
