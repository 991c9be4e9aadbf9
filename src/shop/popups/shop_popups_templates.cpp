// The two ruby shops outside the tab, each with its own controller and the money it spends, and the shop token's card.

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "shop/popups/shop_popups.h"
#include "shop/tab/scene_shop.h"
#include "shop/tab/shop_item_views.h"
#include "shop/tab/shop_sections.h"
#include "shop/widgets/money_panel.h"

using namespace kit;

namespace {

View RubyPacks(Ref<ShopGem>& into) {
    return Make<ShopGem>([&into](ShopGem& section) {
               into = section;
               section.m_Category = ShopCategory::Ruby;
               section.m_ItemPrefab = Prefab<Node>::Load(ShopItem::kTemplate);
               return Grid({.gap = 10, .columns = 3}).Named("Items").Into(section.m_Holder);
           })
        .Named("ShopRuby");
}

// The controller comes first, so that it is the one made active last when the popup opens over the tab.
template <class Popup>
void BuildRubyShop(Popup& popup, std::string_view title) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::PopupShop), .gap = 14, .width = 600},
           View("Controller").With<SceneShop>(), Heading(title).Localized("section_ruby", LanguageCategory::Shop),
           CloseButton().OnTap(popup, &Popup::ClickClose),
           Make<MoneyPanel>(&MoneyPanel::Describe).Into(popup.moneyPanel), RubyPacks(popup.shopGem));
    popup.GetNode().template Add<PopupOrderController>(PopupOrder::PopupShop);
}

void BuildPopupShopInstant(PopupShopInstant& popup) {
    BuildRubyShop(popup, "Rubies");
}
GV_TEMPLATE(PopupShopInstant::kTemplate, BuildPopupShopInstant);

void BuildPopupShopIngame(PopupShopIngame& popup) {
    BuildRubyShop(popup, "Rubies");
}
GV_TEMPLATE(PopupShopIngame::kTemplate, BuildPopupShopIngame);

void BuildPopupShopToken(PopupShopToken& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo2), .gap = 14}, Heading().Into(popup.txtTitle),
           CloseButton().OnTap(popup, &PopupShopToken::RemovePopup), Image().Size(160).Named("Img").Into(popup.img),
           Title().Named("TxtSubTitle").Into(popup.txtSubTitle), Paragraph().Named("TxtDesc").Into(popup.txtDesc));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo2);
}
GV_TEMPLATE(PopupShopToken::kTemplate, BuildPopupShopToken);

}  // namespace
