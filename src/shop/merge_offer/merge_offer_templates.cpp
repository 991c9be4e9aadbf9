// The merge offer: a ribbon, the worn weapon twice with a plus between and an arrow to the piece of the next rarity
// that the three make, what the pack holds, the time left and the buy button.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rewards/icons/item_reward.h"
#include "shop/merge_offer/popup_offer_merge.h"
#include "shop/offers/offer_kit.h"

namespace {

using namespace kit;

// Makes one icon from ItemReward's own template and keeps its handle in `into`. It carries no
// weapon yet: PopupOfferMerge::UpdateUI gives it one through ShowWeapon.
View Weapon(std::string_view name, Ref<ItemReward>& into) {
    return Instance(ItemReward::kTemplate).Size(104).Named(name).Into(into);
}

// The names tell the icons apart, but their content depends on UpdateUI: the first two get the
// worn weapon's rarity and the result gets one more, so a weapon of rarity 3 reads 3 + 3, then 4.
// The rays are 150 wide in a stack of 130, so they are wider than the room the row keeps for them.
View Guide(PopupOfferMerge& popup) {
    return Row({.gap = 10}, Weapon("GuideItem1", popup.m_GuideLine_Item1), Icon(icons::kPlus, 40),
               Weapon("GuideItem2", popup.m_GuideLine_Item2), Icon(icons::kRight, 48),
               Stack(Rays(150, palette::kGold.WithAlpha(0.35f)), Weapon("GuideResult", popup.m_GuideLine_ItemResult))
                   .Size(130));
}

// Building the tree also fills the popup's Ref fields through Into, and PopupOfferMerge later
// writes the price, the time and the icons through those handles.
void BuildPopupOfferMerge(PopupOfferMerge& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           CloseButton().OnTap(popup, &PopupOfferMerge::Hide).With<AnimShowUI>().At(Anchor::TopRight, {12, 12}),
           Ribbon("Merge offer", Tone::Magic)
               .Localized("offer_merge_title", LanguageCategory::Shop)
               .Named("TxtTitle")
               .Into(popup.txtTitle),
           Guide(popup),
           Paragraph("Two more of your weapon: merge the three into the next rarity.")
               .Localized("offer_merge_desc", LanguageCategory::Shop)
               .Named("TxtDesc")
               .Into(popup.txtDesc)
               .Width(440),
           Well(Column({.gap = 8}, Caption("In the pack").Localized("offer_in_pack", LanguageCategory::Shop),
                       OfferKit::BoxPreview(popup.m_CurrentRewardHolder).Named("MergeBundle"),
                       OfferKit::BoxPreview(popup.gachaBoxItem_Extra).Named("ExtraBox")))
               .Width(460),
           OfferKit::TimeLeft(popup.txtTimeLeft),
           OfferKit::BuyButton(popup, &PopupOfferMerge::ClickBuy, popup.txtPrice));
    popup.GetNode().Add<AnimShowUI>();
    // The same order is given to Dialog above; a change has to be made in both places.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupOfferMerge::kTemplate, BuildPopupOfferMerge);
