// The shortage popups: the gold that an action lacks with its three ways to pay, the rubies with the way to the shop,
// another resource with the features that give it, and the rubies for a watched advert.

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "home/topup/popup_buy_gold.h"
#include "home/topup/popup_buy_ruby.h"
#include "home/topup/popup_home_ads_ruby.h"
#include "home/topup/popup_not_enough_resource.h"
#include "rewards/icons/item_reward.h"
#include "shop/how_to_get/item_how_to_get.h"

using namespace kit;

namespace {

// Width of each way to pay gold. With all three shown and gaps of 14, the row takes 3 * 200 + 2 *
// 14 = 628.
constexpr float kPayButton = 200;

// The missing amount as the reward icon draws it, on rays.
View Shortfall(Ref<ItemReward>& into) {
    // The rays and the stack are both 190 and the icon is 120, so 70 of the rays' width shows
    // around it. The icon instance is stored through into, which lets each popup set the reward on
    // its own m_ItemReward.
    return Stack(Rays(190, palette::kGold.WithAlpha(0.3f)), Instance(ItemReward::kTemplate).Size(120).Into(into))
        .Size(190);
}

// All three ways to pay start hidden, so the popup must activate the ones that apply, or the
// player sees only the close button. Because they sit in a Row, not a Stack, several can show side
// by side. The advert's label is fixed text, while the ruby price and the missing gold start at
// "0" and are filled through txtRuby and txtGold.
void BuildPopupBuyGold(PopupBuyGold& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo2), .gap = 16},
           Heading("Not enough gold", Tone::Reward).Localized("not_enough_gold", LanguageCategory::Shop),
           CloseButton().OnTap(popup, &PopupBuyGold::RemovePopup), Shortfall(popup.m_ItemReward),
           Price(icons::kGold, "0").Named("TxtGold").Into(popup.txtGold),
           Paragraph().Named("TxtDesc").Into(popup.txtDesc),
           Row({.gap = 14},
               Button("BtnRuby", Tone::Confirm, Price(icons::kRuby, "0").Into(popup.txtRuby))
                   .Width(kPayButton)
                   .OnTap(popup, &PopupBuyGold::ClickRuby)
                   .Hidden()
                   .Into(popup.btnRuby),
               Button("BtnAds", Tone::Reward, Icon(icons::kVideo, 34),
                      Text("Free").Localized("free", LanguageCategory::Shop))
                   .Width(kPayButton)
                   .OnTap(popup, &PopupBuyGold::ClickAd)
                   .Hidden()
                   .Into(popup.btnAds),
               Button("BtnShop", "Shop", Tone::Info)
                   .Localized("shop", LanguageCategory::Shop)
                   .Width(kPayButton)
                   .OnTap(popup, &PopupBuyGold::ClickShop)
                   .Hidden()
                   .Into(popup.btnShop)));
    // Must match the order in the Dialog options above, which is a separate copy of the same
    // value.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo2);
}
GV_TEMPLATE(PopupBuyGold::kTemplate, BuildPopupBuyGold);

// Holds two shop buttons with the same label but different handlers. BtnShop is visible from the
// start and BtnShopIngame is hidden, so switching to the second means hiding the first as well;
// otherwise the player sees two equal buttons. Closing goes through ClickCloseButton, not straight
// to RemovePopup as in the other popups here, so the popup's own code takes part in it.
void BuildPopupBuyRuby(PopupBuyRuby& popup) {
    // Above a run's popups too: a revive asks for it.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo3), .gap = 16},
           Heading("Not enough rubies", Tone::Danger).Localized("not_enough_ruby", LanguageCategory::Shop),
           CloseButton().OnTap(popup, &PopupBuyRuby::ClickCloseButton), Shortfall(popup.m_ItemReward),
           Paragraph().Named("TxtDesc").Into(popup.txtDesc),
           Button("BtnShop", "Shop", Tone::Confirm)
               .Localized("shop", LanguageCategory::Shop)
               .OnTap(popup, &PopupBuyRuby::ClickShop)
               .Into(popup.btnShop),
           Button("BtnShopIngame", "Shop", Tone::Confirm)
               .Localized("shop", LanguageCategory::Shop)
               .OnTap(popup, &PopupBuyRuby::ClickShopIngame)
               .Hidden()
               .Into(popup.btnShopIngame));
    // Keep this equal to the Dialog order above, so that both place the popup above a run's
    // popups.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo3);
}
GV_TEMPLATE(PopupBuyRuby::kTemplate, BuildPopupBuyRuby);

// Two panels share one Stack: BGFull with the list of ways, and BGEmpty with a line of
// encouragement. BGFull starts visible and BGEmpty hidden, so when there is no way to list both
// must be switched, or the two texts overlap.
void BuildPopupNotEnoughResource(PopupNotEnoughResource& popup) {
    // The Ways column below starts empty; the popup keeps this prefab for the entries.
    popup.m_PrefabItemHowToGet = Prefab<ItemHowToGet>::Load(ItemHowToGet::kTemplate);
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::TransparentInfo2), .gap = 14},
        Heading("Not enough", Tone::Danger).Named("TxtTitle").Into(popup.txtTitle),
        CloseButton().OnTap(popup, &PopupNotEnoughResource::RemovePopup), Shortfall(popup.m_ItemReward),
        Row({.gap = 8}, Text().Outlined().Named("TxtDesc").Into(popup.txtDesc),
            Title("0").Outlined().Named("TxtAmount").Into(popup.txtAmount)),
        Stack(Well(Column({.gap = 10},
                          Caption("How to get").Localized("how_to_get", LanguageCategory::Shop).Into(popup.txtHowToGet),
                          Column({.gap = 10}).Named("Ways").Into(popup.m_PanelListItemHowToGet)))
                  .Named("BGFull")
                  .Into(popup.m_BGFull),
              Well(Paragraph("Keep playing to find more.").Localized("keep_playing", LanguageCategory::Shop))
                  .Named("BGEmpty")
                  .Hidden()
                  .Into(popup.m_BGEmpty)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo2);
}
GV_TEMPLATE(PopupNotEnoughResource::kTemplate, BuildPopupNotEnoughResource);

// The watch button is not stored in a field, so it is visible whenever the popup is, and the popup
// has no direct reference with which to hide or disable it. Only the ruby amount, "0" at first, is
// left to be filled in.
void BuildPopupHomeAdsRuby(PopupHomeAdsRuby& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16},
           Heading("Free rubies", Tone::Reward).Localized("free_rubies", LanguageCategory::Shop),
           CloseButton().OnTap(popup, &PopupHomeAdsRuby::RemovePopup),
           Stack(Rays(190, palette::kGold.WithAlpha(0.35f)), Icon(icons::kRuby, 110)).Size(190),
           Title("0").Outlined().Named("TxtRuby").Into(popup.txtRuby),
           Paragraph("Watch a short video for rubies.").Localized("home_ads_ruby_desc", LanguageCategory::Shop),
           Button("BtnWatch", Tone::Reward, Icon(icons::kVideo, 34),
                  Text("Watch").Localized("watch", LanguageCategory::Shop))
               .OnTap(popup, &PopupHomeAdsRuby::ClickWatch));
    // This popup uses TransparentInfo, not the TransparentInfo2 of the gold and resource popups;
    // the Dialog options above must agree.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupHomeAdsRuby::kTemplate, BuildPopupHomeAdsRuby);

}  // namespace
