/*
 * Runs the part of an item's close-up that gear and alchemy stones share. `OpenAsync` turns `Show`
 * into a task, `Show` stores the item, draws the common card and leaves the rest to the kind's
 * `ShowKind`, and `Reply` sends the pressed button back and closes the popup. What differs by kind
 * comes from `ItemKinds`, from the row in `Kind::kRow` and from the virtual methods of the derived
 * popup. While enabled, the popup also listens for the shop closing and for gold being bought.
 */
#include "loadout/equipment/popup_item_detail.h"

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "loadout/alchemy/popup_alchemy_stone_detail.h"
#include "loadout/equipment/popup_equipment_detail.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"

template <class Item, class Popup>
Task<PopupEquipmentAction> PopupItemDetailOf<Item, Popup>::OpenAsync(Shared<Item> item, bool isEquipped) {
    Completion<PopupEquipmentAction> answer;
    Popup& popup = getInstance();
    popup.Show(std::move(item), isEquipped, [answer](PopupEquipmentAction action) { answer.Complete(action); }, true);
    // A popup that closed at once (its item is gone) never answers.
    if (!popup.IsShowing()) answer.Complete(PopupEquipmentAction::None);
    co_return co_await answer.GetTask();
}

template <class Item, class Popup>
void PopupItemDetailOf<Item, Popup>::OnEnable() {
    // `OnShopClose` and `OnBuyMoreGold` are virtual, so a member pointer taken from this base
    // still reaches the override of the kind's popup. A receiver added here needs its counterpart
    // in `OnDisable`.
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE, &PopupItemDetailOf::OnShopClose);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD, &PopupItemDetailOf::OnBuyMoreGold);
}

template <class Item, class Popup>
void PopupItemDetailOf<Item, Popup>::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD);
}

template <class Item, class Popup>
void PopupItemDetailOf<Item, Popup>::Show(Shared<Item> item, bool isEquipped, Action<PopupEquipmentAction> callback,
                                          bool fullRedraw) {
    Base::Show();
    // A reference to the derived popup's own field, so the assignment below stores the item there
    // for `ShowStat` and the kind's code to read.
    Shared<Item>& shownItem = ShownItem();
    shownItem = std::move(item);
    _isEquipped = isEquipped;
    ActionCallback = std::move(callback);
    // Drawn before the item is checked, so `ItemKinds::Show` has to cope with a null item.
    if (slotItem) ItemKinds::Show(*slotItem, shownItem, true);
    // This exit doesn't call `ActionCallback`. `OpenAsync` notices that the popup isn't showing
    // and completes its task with None.
    if (!shownItem || !ItemKinds::ClearNewMark(*shownItem)) return this->Hide();
    Item& shown = *shownItem;
    ShowName(shown.m_NameCode, Kind::kRow.nameCategory, shown.m_Rarity);
    ShowMainStat(ItemKinds::MainStatText(shown));
    // The slot was drawn before the new mark was cleared, so its notice is switched off
    // separately.
    if (slotItem) slotItem->ShowNewNotice(false);
    ShowKind(shown, fullRedraw);
}

template <class Item, class Popup>
void PopupItemDetailOf<Item, Popup>::ShowStat() {
    const Shared<Item>& shown = ShownItem();
    // Without an item the perks are drawn from a null list at rarity 0, and the stat icon stays as
    // it was.
    ShowPerks(shown ? shown->m_ListPerks : nullptr, shown ? shown->m_Rarity : 0);
    if (shown) ShowStatIcon(ItemKinds::StatIcon(*shown));
}

template <class Item, class Popup>
void PopupItemDetailOf<Item, Popup>::Reply(PopupEquipmentAction action) {
    // The answer belongs to this showing only.
    const Action<PopupEquipmentAction> callback = std::exchange(ActionCallback, {});
    // The opener hears the answer while the popup still shows, then it goes.
    CallIfSet(callback, action);
    if (Kind::kRow.detailRemovedOnAnswer)
        this->RemovePopup();
    else
        this->Hide();
}

// The member bodies live in this .cpp, so each kind needs an explicit instantiation here; a
// further kind without one would fail to link.
template class PopupItemDetailOf<EquipmentModel, PopupEquipmentDetail>;
template class PopupItemDetailOf<AlchemyStoneModel, PopupAlchemyStoneDetail>;
