#include "backend/tasks/task_kinds.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "backend/api/endpoints/endless.h"
#include "backend/api/endpoints/uploads.h"
#include "backend/tasks/task_create_player.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/catalogue/talents/talents.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "engine/reflect/json.h"

namespace {

using namespace TaskConstant;

constexpr std::string_view kOverride = TYPE_OVERRIDE;
constexpr std::string_view kIncrement = TYPE_INCREMENT;

// Sends the row's data as it was queued.
template <auto Upload>
std::unique_ptr<BaseTaskRunner> SendsData() {
    return std::make_unique<SimpleTaskRunner>(Upload);
}

// Sends the record that the row names, as it is now; a record that is gone completes the row unsent.
template <auto Lookup, auto Upload>
std::unique_ptr<BaseTaskRunner> SendsRecord() {
    return std::make_unique<SimpleTaskRunner>(
        [](const DBUpdateTask& task) -> std::optional<std::string> {
            const auto record = [&] {
                if constexpr (std::is_invocable_v<decltype(Lookup), std::string_view>) {
                    return Lookup(task.data);
                } else {
                    return Lookup();
                }
            }();
            return record ? std::optional(ToJson(*record)) : std::nullopt;
        },
        Upload);
}

// The saved game goes as the file holds it, written just before: the copy in memory runs ahead of its delayed write,
// and a game killed in between would leave the backend with a save that the device never kept.
std::unique_ptr<BaseTaskRunner> SendsGameData() {
    auto stored = std::make_shared<Shared<DBGameData>>();
    return std::make_unique<SimpleTaskRunner>(
        [stored](const DBUpdateTask&) -> std::optional<std::string> {
            const Shared<DBGameData> current = DBHelper::GetGameData();
            if (!current) return std::nullopt;
            DBHelper::PersitGameData();
            *stored = DBService::getInstance().GetFirst<DBGameData>({{"uid", current->uid}});
            return *stored ? std::optional<std::string>("") : std::nullopt;
        },
        [stored](const std::string& token, const std::string&, UploadAnswer answer) {
            APIService::V2_UpdateGameData(token, **stored, std::move(answer));
        });
}

std::unique_ptr<BaseTaskRunner> CreatesPlayer() {
    return std::make_unique<TaskCreatePlayer>();
}

// The runner of each row is named for the record that it sends (TaskUpdateHeroId sends a hero, TaskDeleteEquipment
// a list of uids); all but the creation of the player are one SimpleTaskRunner over their upload.
const std::array kKinds = {
    TaskKind{TASK_CREATE_PLAYER, kOverride, CreatesPlayer},
    TaskKind{TASK_UPDATE_PLAYER_DATA, kOverride, SendsData<APIService::V2_UpdatePlayerData>},
    TaskKind{TASK_UPDATE_GAME_DATA, kOverride, SendsGameData},
    TaskKind{TASK_UPDATE_HERO_ID, kOverride, SendsRecord<DBHelper::GetDBPlayerHeroById, APIService::V2_UpdateHero>},
    TaskKind{TASK_ADD_SHOP_ITEM, kIncrement, SendsData<APIService::V2_AddShopItem>},
    TaskKind{TASK_ADD_OFFER_ITEM, kIncrement, SendsData<APIService::V2_AddOfferItem>},
    TaskKind{TASK_UPDATE_PLAYER_EQUIPMENT, kOverride,
             SendsRecord<DBHelper::GetPlayerEquipment, APIService::V2_UpdatePlayerEquipment>},
    TaskKind{TASK_ADD_PLAYER_EQUIPMENT_ITEM, kOverride,
             SendsRecord<DBHelper::GetDBPlayerEquipmentFromDB, APIService::V2_AddEquipmentItem>},
    TaskKind{TASK_DELETE_PLAYER_EQUIPMENT_ITEM, kIncrement, SendsData<APIService::V2_DeleteEquipmentItems>},
    TaskKind{TASK_UPDATE_PLAYER_UPGRADE, kOverride,
             SendsRecord<DBHelper::GetPlayerUpgrade, APIService::V2_AddPlayerUpgrade>},
    TaskKind{TASK_ADD_PLAYER_ALCHEMY_STONE_ITEM, kOverride,
             SendsRecord<DBHelper::GetDBPlayerAlchemyFromDB, APIService::V2_AddAlchemyStoneItem>},
    TaskKind{TASK_DELETE_PLAYER_ALCHEMY_STONE_ITEM, kIncrement, SendsData<APIService::V2_DeleteAlchemyStoneItems>},
    TaskKind{TASK_UPDATE_PLAYER_GIFT_CODE, kIncrement, SendsData<APIService::V2_UpdatePlayerGiftCode>},
    TaskKind{TASK_UPDATE_STAMINA, kIncrement, SendsData<APIService::V2_UpdateStamina>},
    TaskKind{TASK_UPDATE_ENDLESS_SCORE, kIncrement, SendsData<APIService::UpdateEndlessScore>},
    TaskKind{TASK_CREATE_ENDLESS_MATCH, kOverride, SendsData<APIService::CreateEndlessModeMatch>},
    // The backend learns of a purchase's delayed rewards, yet no upload of them exists.
    TaskKind{TASK_UPDATE_PURCHASE_REWARD, kIncrement, nullptr},
};

}  // namespace

namespace TaskKinds {

const TaskKind* Find(std::string_view name) {
    const auto found = std::ranges::find(kKinds, name, &TaskKind::name);
    return found == kKinds.end() ? nullptr : &*found;
}

std::string_view TypeOf(std::string_view name) {
    const TaskKind* kind = Find(name);
    if (!kind) throw std::logic_error(fmt::format("No task is called {}", name));
    return kind->type;
}

}  // namespace TaskKinds

std::unique_ptr<BaseTaskRunner> UpdateTaskMgr::getTaskRunner(std::string_view name) {
    const TaskKind* kind = TaskKinds::Find(name);
    return kind && kind->makeRunner ? kind->makeRunner() : nullptr;
}
