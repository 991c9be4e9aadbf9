// The bag of countable things with its three tabs, and the review of the S-grade pieces: their buttons across the top,
// the chosen piece below with its perks.

#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "loadout/equipment/item_card_views.h"
#include "loadout/inventory/popup_chest_review.h"
#include "loadout/inventory/popup_inventory.h"
#include "progression/quests/daily_quest_tab.h"
#include "rewards/slots/basic_slot_item.h"

using namespace kit;

namespace {

// Makes one tab button and enters it in the popup's listTab, where PopupInventory::Show later
// finds it to attach the click. The tab is stored as a plain number in tabId and cast back to Tab
// on a click, so the two must use the same enum. The name doubles as the node name and the
// localization key. Both texts are captured as views, so pass literals, as the calls below do.
View InventoryTab(PopupInventory& popup, std::string_view name, std::string_view text, PopupInventory::Tab tab) {
    return Make<DailyQuestTab>([&popup, name, text, tab](DailyQuestTab& button) {
               button.tabId = static_cast<int>(tab);
               popup.listTab.push_back(button);
               // CheckNoti puts its notice on this tab alone, so only this one is kept by itself.
               if (tab == PopupInventory::Tab::Consumables) popup.m_TabConsumable = button;
               return Tab(name, text)
                   .Localized(name, LanguageCategory::Home)
                   .OnTap(button, &DailyQuestTab::OnClick)
                   .IntoBackground(button.imgtab)
                   .Add(Badge().Named("icon_notice").Hidden());
           })
        .Named(name);
}

// PanelItems is built empty: LoadListItems fills it with an icon for each entry, and the grid sets
// them four to a row.
void BuildPopupInventory(PopupInventory& popup) {
    Dialog(popup, {.order = 650, .gap = 12}, Heading("Inventory").Localized("inventory", LanguageCategory::Home),
           CloseButton().OnTap(popup, &PopupInventory::Hide),
           Row({.gap = 8}, InventoryTab(popup, "TabConsumables", "Consumables", PopupInventory::Tab::Consumables),
               InventoryTab(popup, "TabItems", "Items", PopupInventory::Tab::Items),
               InventoryTab(popup, "TabAll", "All", PopupInventory::Tab::All)),
           Well(Scroll(Grid({.gap = 12, .columns = 4}).Named("PanelItems").Into(popup.m_PanelItems))).Height(560));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Home/PopupInventory", BuildPopupInventory);

// The gear and weapon pictures share one spot in the stack. The weapon starts hidden, and
// SetConfigEquipment later turns on whichever of the two suits the piece.
View ReviewButton() {
    return Make<ButtonItemReview>([](ButtonItemReview& button) {
        // TurnOnOff swaps the background between these two sprites. The background starts with the
        // same picture as unselect, so a new button looks unselected without a call.
        button.select = Sprite::Load("kit/button_reward");
        button.unselect = Sprite::Load("kit/button_neutral");
        return Stack(Image("kit/button_neutral").Cover().Into(button.btnImage), Image().Size(70).Into(button.imgGear),
                     Image().Size(70).Hidden().Into(button.imgWeapon))
            .Size(88)
            .OnTap(button, &ButtonItemReview::OnClickItemBtn);
    });
}

void BuildPopupChestReview(PopupChestReview& popup) {
    // PopulateButtons calls this whenever it needs another button. The result of Get is
    // dereferenced at once, so the root that ReviewButton builds must carry the ButtonItemReview
    // component.
    popup.btn_item_prefab = [](Node& holder) -> ButtonItemReview& {
        return *ReviewButton().Build(holder).Get<ButtonItemReview>();
    };
    // The button row starts empty and is filled through btn_holder when the review opens; the
    // picture and texts are redrawn for each chosen piece.
    ItemCardViews::ItemDialog(
        popup, popup,
        {.close = CloseButton().OnTap(popup, &PopupChestReview::ClickClose),
         .picture = Instance("Prefabs/UI/Items/BasicSlotItem").Named("SlotItem").Size(140).Into(popup.slotItem),
         .above = {ScrollRow(Row({.gap = 10}).Named("BtnHolder").Into(popup.btn_holder)).Height(110)},
         .facts = {Text().Named("TxtLevel").Into(popup.txtLevel)},
         .story = {Paragraph().FontSize(font::kSmall).Named("TxtDesc").Into(popup.txtDesc)}});
}
GV_TEMPLATE("Prefabs/UI/Equipment/PopupChestReview", BuildPopupChestReview);

}  // namespace
