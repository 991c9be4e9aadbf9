/*
 * Puts the records that a reward created into their tables, then posts a message for each group
 * that is not empty. Both entry points share that step, and a null reward does nothing in either.
 */
#include "data/save/save_reward.h"

#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/save_uploads.h"
#include "data/store/tables.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"

namespace DBHelper {

namespace {

void StoreNewRecords(const BaseRewardData& data) {
    AddNewItems(data.equipments);
    AddNewItems(data.alchemy_stones);
    // Pieces and stones share one message, so a reward with both posts it once. It follows both
    // additions, so that a listener finds the new records already stored.
    if (!data.equipments.empty() || !data.alchemy_stones.empty()) MessageBus::Post(GameEvent::EVENT_GET_NEW_EQUIPMENTS);
    AddNewItems(data.unlock_heros);
    if (!data.unlock_heros.empty()) MessageBus::Post(GameEvent::EVENT_GET_NEW_HEROES);
}

}  // namespace

void SaveBaseReward(const Shared<BaseRewardData>& data) {
    if (!data) return;
    StoreNewRecords(*data);
    SaveUploads::Reward(data);
}

Task<> SaveBaseRewardAsync(Shared<BaseRewardData> data) {
    // The caches and the message bus belong to the main thread, so nothing here is worth a worker.
    if (data) StoreNewRecords(*data);
    co_return;
}

}  // namespace DBHelper
