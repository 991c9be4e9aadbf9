// The black market: the perk offer's level bar, cards and rerolls, with the merchant's goods and the player's gold and
// rubies above the cards, and a way out. The goods take the place of the rows of perks owned, whose cards say already
// whether each perk is new or levels up.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/money_panel.h"
#include "rewards/slots/basic_slot_item.h"
#include "run/merchant/merchant_item.h"
#include "run/merchant/popup_black_market.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/perk_offer_views.h"

using namespace kit;

namespace {

constexpr float kGood = 132;
constexpr float kTopRowTop = 18, kTopRowHeight = 68, kTopRowSide = 16;  // the heads-up display's pause row

// The good in a square, its count in the corner, and the price on the buy button under it.
void BuildMerchantItem(MerchantItem& item) {
    Compose(
        item,
        Card(Column({.gap = 8, .padding = {8, 10, 8, 10}},
                    Stack(Instance("Prefabs/UI/Items/BasicSlotItem").Size(110).Hidden().Into(item.slotItem),
                          Icon("", 96).Hidden().Into(item.equipmentMaterial),
                          Instance(ItemPerk::kTemplate).Scale(0.4f).Hidden().Into(item.itemPerk),
                          Text()
                              .FontSize(font::kSmall)
                              .Outlined()
                              .Named("Count")
                              .Over(Anchor::BottomRight, {-14, 12})
                              .Into(item.txtCount))
                        .Size(kGood - 16, 140),
                    Button("BtnBuy", Tone::Confirm,
                           Stack(Icon(icons::kGold, 32).Named("gold"), Icon(icons::kRuby, 32).Named("ruby").Hidden())
                               .Named("Currency")
                               .Into(item.priceIcon),
                           Text("0").Named("Price").Into(item.txtPrice))
                        .IntoBackground(item.btnBuyImage)
                        .OnTap(item, &MerchantItem::Click)))
            .Named("Good")
            .Width(kGood));
}
GV_TEMPLATE(MerchantItem::kTemplate, BuildMerchantItem);

void BuildPopupBlackMarket(PopupBlackMarket& popup) {
    popup.prefab_MerchantItem = Prefab<MerchantItem>::Load(MerchantItem::kTemplate);
    Popup(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16},
          // The wallet and the way out take the pause row's place at the top, above the level bar.
          Row({.gap = 12}, Make<MoneyPanel>(&MoneyPanel::Describe).Into(popup.moneyPanel), Spacer(),
              IconButton("BtnClose", icons::kClose, Tone::Danger).OnTap(popup, &PopupPerk::Hide))
              .FillWidth(kTopRowSide)
              .Height(kTopRowHeight)
              .At(Anchor::Top, {0, -kTopRowTop}),
          Ribbon("Black market", Tone::Magic).Localized("black_market", LanguageCategory::Ingame),
          Row({.gap = 10}).Named("Goods").Into(popup.itemListHolder), PerkOfferViews::Cards(popup),
          Row({.gap = 16}, Row(PerkOfferViews::Rerolls(popup)).Named("RerollHolder").Into(popup.showBtnHolder),
              PerkOfferViews::InfoButton(popup)));
    PerkOfferViews::AddLevelBar(popup);
    popup.rectGold = popup.moneyPanel->GetNode().FindDescendant("Gold");
    popup.rectRuby = popup.moneyPanel->GetNode().FindDescendant("Ruby");
    popup.rectStamina = popup.moneyPanel->GetNode().FindDescendant("Stamina");
    popup.rectEXP = popup.m_TextLevel->GetNode().Parent();
}
GV_TEMPLATE(PopupBlackMarket::kTemplate, BuildPopupBlackMarket);

}  // namespace
