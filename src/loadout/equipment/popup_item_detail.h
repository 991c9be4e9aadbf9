#pragma once

#include "engine/async/task.h"
#include "engine/reflect/enum.h"
#include "foundation/singletons/singleton_popup.h"
#include "loadout/equipment/item_card.h"
#include "loadout/merge/item_kinds.h"

GV_ENUM(PopupEquipmentAction, None, Equip, UnEquip, Scrap, Replace);

// One owned item close up, gear or stone alike: its picture and the item card (name, rarity, main stat, the perks of
// the six main rarities), the parts that its kind adds, and its buttons. The buttons answer the opener once a showing,
// and with the first answer the popup goes. `Popup` is the kind's own popup, which holds the item and adds what is its
// own to `ShowKind`.
template <class Item, class Popup>
class PopupItemDetailOf : public SingletonPopup<Popup>, public ItemCard {
public:
    using Kind = ItemKind<Item>;
    using Slot = typename Kind::Slot;
    using Base = SingletonPopup<Popup>;

    static Popup& getInstance() { return Base::getInstance(Kind::kRow.detailTemplate, Kind::kRow.detailName); }

    // Closing it leaves the player in the loadout: home's own popups wait until the player is back there.
    PopupItemDetailOf() {
        this->m_CountsInHome = true;
        this->m_CheckFeaturesOnHide = false;
    }

    // The first answer of this showing; None when it closes, or at once when the item is gone. `isEquipped` is whether
    // the item is worn: a stone in a socket offers Unequip and Replace, one in a list no button.
    static Task<PopupEquipmentAction> OpenAsync(Shared<Item> item, bool isEquipped);

    using Base::Show;
    // `fullRedraw` fills the perk lines too; a popup that redraws for a change of level leaves them.
    void Show(Shared<Item> item, bool isEquipped, Action<PopupEquipmentAction> callback, bool fullRedraw);
    void ShowStat();

    void ClickEquip() { Reply(PopupEquipmentAction::Equip); }
    void ClickUnEquip() { Reply(PopupEquipmentAction::UnEquip); }
    void ClickClose() { Reply(PopupEquipmentAction::None); }
    // A top-up may turn a cost from red to normal.
    virtual void OnShopClose() {}
    virtual void OnBuyMoreGold() {}

    Ref<Slot> slotItem;
    Action<PopupEquipmentAction> ActionCallback;
    bool _isEquipped = false;

protected:
    // The item on show, a field that each kind names as its own.
    virtual Shared<Item>& ShownItem() = 0;
    void OnEnable() override;
    void OnDisable() override;
    void Reply(PopupEquipmentAction action);
    // What the kind shows of its own once the item card is drawn.
    virtual void ShowKind(const Item& item, bool fullRedraw) = 0;
};
