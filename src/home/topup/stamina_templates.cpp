// The stamina top-up: a card per pack, with what it gives on the left and its price on the right, and the offer of
// unlimited stamina.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "home/topup/item_stamina.h"
#include "home/topup/popup_buy_unlimited_stamina.h"
#include "home/topup/popup_stamina.h"

using namespace kit;

namespace {

// One width for all three price buttons and for the stack that holds them, so the price column
// stays the same size whichever button a card shows.
constexpr float kPriceButton = 160;

// Builds one card and stores its parts in the row's fields. The ad, ruby and dollar buttons share
// one Stack and all start hidden, so a new card shows no price until one of them is activated; two
// active at once would lie on top of each other. Each button goes both into its own field and into
// listButtons, whose order here is ad, ruby, dollar: moving a button in this layout also moves it
// in the list. "x0", "Free" and "$0" are only the starting texts.
void BuildItemStamina(ItemStamina& row) {
    Compose(
        row,
        Card(Row({.gap = 12, .padding = {14, 12, 14, 12}}, Icon(icons::kStamina, 64),
                 Column({.gap = 4, .align = UiAlign::Start}, Title("x0").Outlined().Named("Reward").Into(row.txtReward),
                        Caption("").Wrapped().AlignLeft().Named("AdsRemain").Hidden().Into(row.txtAdsRemain))
                     .Grow(),
                 Stack(Button("BtnAd", Tone::Reward, Icon(icons::kVideo, 34).Named("AdIcon").Into(row.iconStaminaAds),
                              Text("Free").Named("Label").Into(row.txtAd))
                           .Width(kPriceButton)
                           .OnTap(row, &ItemStamina::ClickAds)
                           .Hidden()
                           .Into(row.btnAd)
                           .Into(row.listButtons),
                       Button("BtnRuby", Tone::Confirm,
                              Icon(icons::kRuby, 34).Named("RubyIcon").Into(row.iconStaminaRuby),
                              Text("x0").Named("Label").Into(row.txtRuby))
                           .Width(kPriceButton)
                           .OnTap(row, &ItemStamina::ClickRuby)
                           .Hidden()
                           .Into(row.btnRuby)
                           .Into(row.listButtons),
                       Button("BtnUsd", Tone::Magic, Text("$0").Named("Label").Into(row.txtUsd))
                           .Width(kPriceButton)
                           .OnTap(row, &ItemStamina::ClickPurchase)
                           .Hidden()
                           .Into(row.btnUsd)
                           .Into(row.listButtons))
                     .Width(kPriceButton)))
            .Named("ItemStamina"));
}
// BuildPopupStamina loads the row by this same constant, so the registration and that load must
// keep using one name.
GV_TEMPLATE(PopupStamina::kRowTemplate, BuildItemStamina);

// Makes no cards: gridList starts as an empty column, and the popup receives the row prefab beside
// it.
void BuildPopupStamina(PopupStamina& popup) {
    popup.prefab_itemStamina = Prefab<ItemStamina>::Load(PopupStamina::kRowTemplate);
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 14},
           Heading("Stamina", Tone::Info).Localized("stamina", LanguageCategory::Common),
           CloseButton().OnTap(popup, &PopupStamina::OnClickClose),
           Paragraph("Every mission costs stamina. Refill it now and keep fighting.")
               .Localized("stamina_popup_desc", LanguageCategory::Home),
           Column({.gap = 10}).Named("Packs").Into(popup.gridList));
    // The same order is also given to the Dialog options above. The two are written separately, so
    // change them together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupStamina::kTemplate, BuildPopupStamina);

// Title, description and price have no final wording here; the popup must fill txtTitle, txtDesc
// and txtPrice, and the buy button stays blank until it does. The close button is tied directly to
// Hide, with no click handler between.
void BuildPopupBuyUnlimitedStamina(PopupBuyUnlimitedStamina& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16},
           Heading("Unlimited Stamina", Tone::Magic).Into(popup.txtTitle),
           CloseButton().OnTap(popup, &PopupBuyUnlimitedStamina::Hide),
           Stack(Rays(200, palette::kGold.WithAlpha(0.35f)), Icon(icons::kStamina, 120)).Size(200),
           Paragraph().Into(popup.txtDesc),
           Button("BtnBuy", Tone::Reward, Text("").Into(popup.txtPrice))
               .OnTap(popup, &PopupBuyUnlimitedStamina::OnClickBuy));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupBuyUnlimitedStamina::kTemplate, BuildPopupBuyUnlimitedStamina);

}  // namespace
