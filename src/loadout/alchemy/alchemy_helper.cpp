/*
 * Opens the detail of a tapped stone, waits for the player's answer and acts on it. DoUnEquip and
 * DoEquip make their change through APIHelper and then post the reload event, while DoReplace just
 * opens the list of stones for the slot.
 */
#include "loadout/alchemy/alchemy_helper.h"

#include "backend/errors/error_mgr.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "loadout/alchemy/popup_alchemy_stone_detail.h"
#include "loadout/alchemy/popup_equip_alchemy_stone.h"
#include "rules/facade/gear.h"

void AlchemyHelper::ClickAlchemyItem(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot, bool isEquipped) {
    if (stone) Flow(stone, slot, isEquipped);
}

// The stone is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle. It must not be null, which ClickAlchemyItem checks.
Task<> AlchemyHelper::Flow(Shared<AlchemyStoneModel> stone, AlchemySlotType slot, bool isEquipped) {
    const Ref<AlchemyHelper> self = *this;
    const PopupEquipmentAction action = co_await PopupAlchemyStoneDetail::OpenAsync(stone, isEquipped);
    // The helper may be gone by the time the detail is answered, and its methods must not run
    // then.
    if (!self) co_return;
    switch (action) {
        case PopupEquipmentAction::None:
            MessageBus::Post(GameConstants::GameEvent::EVENT_POPUP_DETAIL_CLOSE);
            break;
        case PopupEquipmentAction::UnEquip:
            DoUnEquip(*stone);
            break;
        case PopupEquipmentAction::Replace:
            DoReplace(stone, slot);
            break;
        default:
            break;
    }
}

void AlchemyHelper::DoUnEquip(const AlchemyStoneModel& stone) {
    const BaseResponse response = APIHelper::DoUnEquip(stone);
    if (response.success != 1) ErrorMgr::ShowError(&response);
    // Posted after a refusal too, so listeners reload whether or not the stone came out.
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT);
}

void AlchemyHelper::DoReplace(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot) {
    if (stone) PopupEquipAlchemyStone::getInstance().ShowItem(slot, stone->m_Uid);
}

void AlchemyHelper::DoEquip(const AlchemyStoneModel& stone, AlchemySlotType slot) {
    const BaseResponse response = APIHelper::DoEquip(stone, slot);
    if (response.success != 1) ErrorMgr::ShowError(&response);
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT);
}
