// The bag of countable things with its three tabs, and the review of the S-grade pieces: their buttons across the top,
// the chosen piece below with its perks.

#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "loadout/inventory/popup_chest_review.h"
#include "loadout/inventory/popup_inventory.h"
#include "progression/quests/daily_quest_tab.h"
#include "rewards/slots/basic_slot_item.h"

using namespace kit;

namespace {

View InventoryTab(PopupInventory& popup, std::string_view name, std::string_view text, PopupInventory::Tab tab) {
    return Make<DailyQuestTab>([&popup, name, text, tab](DailyQuestTab& button) {
               button.tabId = static_cast<int>(tab);
               popup.listTab.push_back(button);
               if (tab == PopupInventory::Tab::Consumables) popup.m_TabConsumable = button;
               return Tab(name, text)
                   .OnTap(button, &DailyQuestTab::OnClick)
                   .IntoBackground(button.imgtab)
                   .Add(Badge().Named("icon_notice").Hidden());
           })
        .Named(name);
}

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

View ReviewButton() {
    return Make<ButtonItemReview>([](ButtonItemReview& button) {
        button.select = Sprite::Load("kit/button_reward");
        button.unselect = Sprite::Load("kit/button_neutral");
        return Stack(Image("kit/button_neutral").Cover().Into(button.btnImage), Image().Size(70).Into(button.imgGear),
                     Image().Size(70).Hidden().Into(button.imgWeapon))
            .Size(88)
            .OnTap(button, &ButtonItemReview::OnClickItemBtn);
    });
}

View ReviewPerkLine(PopupChestReview& popup) {
    return Make<EquipmentPerkItem>([&popup](EquipmentPerkItem& line) {
               popup.m_PerkLines.push_back(line);
               line.spriteCircle = Sprite::Load("kit/circle");
               return Row({.gap = 10, .padding = {8, 2, 8, 2}},
                          Stack(Image().Size(26).Into(line.iconPerk), Icon(icons::kLock, 22).Into(line.iconLock)),
                          Text().FontSize(font::kSmall).AlignLeft().Grow().Wrapped().Into(line.txtPerkDesc));
           })
        .Named("PerkLine")
        .FillWidth()
        .Hidden();
}

void BuildPopupChestReview(PopupChestReview& popup) {
    popup.btn_item_prefab = [](Node& holder) -> ButtonItemReview& {
        return *ReviewButton().Build(holder).Get<ButtonItemReview>();
    };
    Dialog(
        popup, {.order = 700, .gap = 12}, Heading().Into(popup.txtName).IntoBackground(popup.TitleBg),
        CloseButton().OnTap(popup, &PopupChestReview::ClickClose),
        ScrollRow(Row({.gap = 10}).Named("BtnHolder").Into(popup.btn_holder)).Height(110),
        Row({.gap = 18}, Instance("Prefabs/UI/Items/BasicSlotItem").Named("SlotItem").Size(140).Into(popup.slotItem),
            Column({.gap = 6, .align = UiAlign::Start}, Text().Outlined().Into(popup.txtRarity),
                   Text().Into(popup.txtLevel),
                   Row({.gap = 6}, Image().Size(30).Into(popup.iconStat), Text("0").Outlined().Into(popup.txtMainStat)))
                .Grow()),
        Paragraph().FontSize(font::kSmall).Into(popup.txtDesc),
        Well(Column({.gap = 2}, Times(6, ReviewPerkLine(popup)))).Named("StatHolder").Into(popup.statHolder));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Equipment/PopupChestReview", BuildPopupChestReview);

}  // namespace
