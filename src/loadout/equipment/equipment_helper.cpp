/*
 * Turns a tap on a piece of gear into a change of what the player owns or wears, and tells the
 * screens about it. ClickEquipment starts Flow, which looks the item up again by its uid, waits
 * for the detail popup's answer and hands it to DoEquip, DoUnEquip or DoScap. Those go through
 * APIHelper first and post the reload events after, so that listeners react to the finished
 * change. The helper holds no state between taps.
 */
#include "loadout/equipment/equipment_helper.h"

#include "data/catalogue/equipment/player_equipment.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/sound/sound_config.h"
#include "loadout/equipment/popup_equipment_detail.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/facade/gear.h"

namespace {

using Choice = PopupEquipmentScrap::ScrapType;

void PostReload(MessageData data = {}) {
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT, {}, std::move(data));
}

// The grant of each way, and the word that the log gives it.
Shared<BaseRewardData> Grant(Choice choice, const EquipmentModel& item, std::string& word) {
    // The default case leaves `word` as it was and returns null, which DoScap takes as nothing to
    // reveal.
    switch (choice) {
        case Choice::scrap:
            word = "scrap";
            return APIHelper::DoScrap(item).data;
        case Choice::leveldown:
            word = "leveldown";
            return APIHelper::DoLevelDown(item).data;
        case Choice::downgrade:
            word = "downgrade";
            return APIHelper::DoDowngrade(item).data;
        default:
            return nullptr;
    }
}

}  // namespace

// Flow reads the item's uid straight away, so a null item has to stop here.
void EquipmentHelper::ClickEquipment(const Shared<EquipmentModel>& item, bool isEquipped) {
    if (item) Flow(item, isEquipped);
}

// The item is taken by value, because the caller's reference may be gone while the popup is open;
// the coroutine keeps its own share.
Task<> EquipmentHelper::Flow(Shared<EquipmentModel> item, bool isEquipped) {
    const Shared<EquipmentModel> saved = DBHelper::GetPlayerEquipmentItemByUid(item->m_Uid);
    if (!saved) co_return;
    const Ref<EquipmentHelper> self = *this;
    const PopupEquipmentAction action = co_await PopupEquipmentDetail::OpenAsync(saved, isEquipped);
    // The helper may have been destroyed while the popup was open, and the calls below need it
    // alive.
    if (!self) co_return;
    switch (action) {
        case PopupEquipmentAction::None:
            MessageBus::Post(GameConstants::GameEvent::EVENT_POPUP_DETAIL_CLOSE);
            break;
        case PopupEquipmentAction::Equip:
            DoEquip(*saved);
            break;
        case PopupEquipmentAction::UnEquip:
            DoUnEquip(*saved);
            break;
        case PopupEquipmentAction::Scrap:
            co_await DoScap(saved);
            break;
        case PopupEquipmentAction::Replace:
            break;
    }
}

void EquipmentHelper::DoEquip(const EquipmentModel& item) {
    APIHelper::DoEquip(item);
    PostReload();
}

void EquipmentHelper::DoUnEquip(const EquipmentModel& item) {
    APIHelper::DoUnEquip(item);
    PostReload();
}

// Gives None for a null item, a uid that is not found or a popup closed without a choice. It uses
// no member of the helper, so it needs no check after its waits.
Task<Choice> EquipmentHelper::DoScap(Shared<EquipmentModel> item) {
    const Shared<EquipmentModel> saved = item ? DBHelper::GetPlayerEquipmentItemByUid(item->m_Uid) : nullptr;
    if (!saved) co_return Choice::None;
    const Choice choice = co_await PopupEquipmentScrap::OpenAsync(saved);
    if (choice == Choice::None) co_return choice;
    SoundConfig::getInstance().PlaySoundUpgradeEquipment();
    // Read before Grant, which may change or remove the item.
    const bool wasEquipped = DBHelper::CheckPlayerEquipping(saved->m_Uid);
    std::string word;
    const Shared<BaseRewardData> reward = Grant(choice, *saved, word);
    // Waiting here holds back the header and the reload events until the reward has been shown.
    if (reward) co_await RewardShower(reward, true).ShowReward(true);
    HeaderBar::Redraw();
    PostReload({{"reloadEquipment", !wasEquipped}});
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_MATERIAL);
    TKGameLog::LogEvent("item_upgrade", {{"upgrade_type", word},
                                         {"item_name", saved->m_NameCode},
                                         {"item_level", saved->m_Level},
                                         {"item_rarity", saved->m_Rarity}});
    co_return choice;
}
