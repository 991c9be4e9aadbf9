/*
 * Rebuilds the account in three ordered stages: a create request under the uid in the save, one
 * all-or-nothing database step that stores the answered player and queues the uploads, and last
 * the new token. Each stage starts only when the one before it has succeeded. Each way out reports
 * through onFinish.
 */
#include "app/startup/account_reclaim.h"

#include "backend/api/endpoints/account.h"
#include "backend/api/player_token.h"
#include "backend/tasks/task_create_player.h"
#include "backend/tasks/task_creator.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/account/db_player_gift_code.h"
#include "data/account/db_stamina_config.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/rewards/error_code.h"
#include "data/save/account.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace AccountReclaim {

namespace {

// Every record that the backend keeps of a player, as the device holds it now.
void QueueWholeSave() {
    // Runs inside the caller's all-or-nothing step, so an error part way leaves none of the
    // earlier uploads queued. An empty table simply queues nothing.
    TaskCreator::AddTaskUpdateGameData();
    for (const Shared<DBPlayerHero>& hero : DBHelper::GetList<DBPlayerHero>())
        TaskCreator::AddTaskUpdateHeroId(hero->uid);
    TaskCreator::AddTaskUpdatePlayerEquipment();
    for (const auto& item : DBHelper::GetList<DBPlayerEquipmentItem>())
        TaskCreator::AddTaskUpdatePlayerEquipmentItem(*item);
    for (const auto& stone : DBHelper::GetList<DBPlayerAlchemyStoneItem>())
        TaskCreator::AddTaskUpdatePlayerAlchemyStoneItem(*stone);
    for (const auto& upgrade : DBHelper::GetList<DBPlayerUpgrade>()) TaskCreator::AddTaskPlayerUpgrade(*upgrade);
    for (const auto& stamina : DBHelper::GetList<DBPlayerStamina>()) TaskCreator::AddTaskUpdateStamina(*stamina);
    for (const auto& code : DBHelper::GetList<DBPlayerGiftCode>()) TaskCreator::AddUpdatePlayerGiftCode(*code);
}

}  // namespace

// The uid is copied into the callback because the answer comes later and must be matched against
// the account that was asked for.
void Reclaim(Action<bool, int> onFinish) {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (!player) return CallIfSet(onFinish, false, ErrorCode::NO_PLAYER);
    APIService::V2_CreatePlayer(
        CreatePlayerDataOf(*player),
        [onFinish, uid = player->uid](bool success, int code, const Shared<V2_CreatePlayerResponse>& answer) {
            // Nothing has been written yet at this point. A successful answer without data, with
            // another uid or with an empty token reports (false, ErrorCode::NONE), so the caller
            // must go by the bool and not by the code.
            if (!success || !answer || !answer->data || answer->data->player_uid != uid || answer->data->token.empty())
                return CallIfSet(onFinish, false, success ? ErrorCode::NONE : code);
            try {
                // All the uploads of the save or none: until the token below is on disk, a start that failed here
                // finds its token refused and asks for the account again, which the backend hands out while it holds
                // nothing.
                DBService::getInstance().AllOrNothing([&] {
                    // The answer may come without a player record; the stored one then stays as it
                    // is.
                    if (answer->data->player) DBHelper::SavePlayer(answer->data->player);
                    QueueWholeSave();
                });
            } catch (const DatabaseError& error) {
                Log::Warning("The account made again is not saved: {}", error.what());
                // Records in the cache may carry changes from the step that failed, so they are
                // dropped before anyone reads them again.
                DBHelper::ClearCache();
                return CallIfSet(onFinish, false, ErrorCode::NOT_SAVED);
            }
            if (!APIHelper::KeepPlayerToken(answer->data->token))
                return CallIfSet(onFinish, false, ErrorCode::NOT_SAVED);
            // Reached only when both the queued uploads and the token are stored.
            UpdateTaskMgr::SetCreatePlayerFalse();
            Log::Warning("The backend had lost account {}; it is made again from the save on this device", uid);
            CallIfSet(onFinish, true, 0);
        });
}

}  // namespace AccountReclaim
