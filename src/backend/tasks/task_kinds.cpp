#include "backend/tasks/task_kinds.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "backend/tasks/task_runner.h"
#include "backend/tasks/update_task_mgr.h"

namespace {

using namespace TaskConstant;

constexpr std::string_view kOverride = TYPE_OVERRIDE;
constexpr std::string_view kIncrement = TYPE_INCREMENT;

// TODO(backend): the runners, over the endpoint table.
const std::array kKinds = {
    TaskKind{TASK_CREATE_PLAYER, kOverride, nullptr},
    TaskKind{TASK_UPDATE_PLAYER_DATA, kOverride, nullptr},
    TaskKind{TASK_UPDATE_GAME_DATA, kOverride, nullptr},
    TaskKind{TASK_UPDATE_HERO_ID, kOverride, nullptr},
    TaskKind{TASK_ADD_SHOP_ITEM, kIncrement, nullptr},
    TaskKind{TASK_ADD_OFFER_ITEM, kIncrement, nullptr},
    TaskKind{TASK_UPDATE_PLAYER_EQUIPMENT, kOverride, nullptr},
    TaskKind{TASK_ADD_PLAYER_EQUIPMENT_ITEM, kOverride, nullptr},
    TaskKind{TASK_DELETE_PLAYER_EQUIPMENT_ITEM, kIncrement, nullptr},
    TaskKind{TASK_UPDATE_PLAYER_UPGRADE, kOverride, nullptr},
    TaskKind{TASK_ADD_PLAYER_ALCHEMY_STONE_ITEM, kOverride, nullptr},
    TaskKind{TASK_DELETE_PLAYER_ALCHEMY_STONE_ITEM, kIncrement, nullptr},
    TaskKind{TASK_UPDATE_PLAYER_GIFT_CODE, kIncrement, nullptr},
    TaskKind{TASK_UPDATE_STAMINA, kIncrement, nullptr},
    TaskKind{TASK_UPDATE_ENDLESS_SCORE, kIncrement, nullptr},
    TaskKind{TASK_CREATE_ENDLESS_MATCH, kOverride, nullptr},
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
