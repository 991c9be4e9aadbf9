// The ladder: a chest that the day's ads open at the top, then the rungs in a scrolling list, each a level, a reward
// and the way to claim it.

#include "engine/ui/ui_scroll.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/chests/chest_views.h"
#include "rewards/free/popup_big_ad_rewards_guide.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/gacha_box_item.h"
#include "shop/ad_rewards/popup_ad_rewards.h"

using namespace kit;

namespace {

// Writes the new preview into the caller's own field and gives it an empty row as its
// layoutHolder. Both the ladder's chest and the guide's steps use it, so a change of scale or gap
// here shows in both.
View RewardPreview(Ref<GachaBoxItem>& field) {
    return Make<GachaBoxItem>([&field](GachaBoxItem& preview) {
               field = preview;
               return Row({.gap = 6}).Named("Preview").Into(preview.layoutHolder);
           })
        .Scale(0.8f);
}

// The two claim buttons, the two disabled ones and the tick share one stack of fixed size, so a
// rung keeps its width whatever its state. Nothing is hidden here: until AdRewardsItem::UpdateUI
// has run, all of them are on at once.
void BuildAdRewardsItem(AdRewardsItem& item) {
    // Both claim buttons call the same handler, and the row's price decides later between ad and
    // rubies. The lock is added to the panel itself and not to the stack, so it covers the whole
    // rung.
    Compose(item,
            Panel(Row({.gap = 14},
                      Stack(Tinted(shapes::kCircle, palette::kInk).Size(64),
                            Text().FontSize(font::kTitle).Into(item.txtLevel))
                          .Named("Level"),
                      Instance(ItemReward::kTemplate).Into(item.itemReward), Spacer().Grow(),
                      Stack(Button("BtnClaimAd", Tone::Reward, Icon(icons::kVideo, 36), Text("Claim"))
                                .Localized("claim", LanguageCategory::Common)
                                .OnTap(item, &AdRewardsItem::OnClickClaim)
                                .Into(item.btnClaim),
                            Button("BtnClaimRuby", Tone::Reward, Price(icons::kRuby).Into(item.txtPrice, "Label"))
                                .OnTap(item, &AdRewardsItem::OnClickClaim)
                                .Into(item.btnClaimRuby),
                            Button("BtnUnavailable", Tone::Neutral, Icon(icons::kLock, 36))
                                .Disabled()
                                .Into(item.btnUnavailable),
                            Button("BtnClaimed", "Claimed", Tone::Neutral).Disabled().Into(item.btnClaimed),
                            Icon(icons::kCheck, 64).Named("Check").Into(item.checkIcon))
                          .Size(190, 80)
                          .Add(Badge().Into(item.noti))))
                .Named("AdRewardsItem")
                .Add(Tinted(shapes::kRounded, Color::Hex(0x23182e, 0.45f)).Named("Lock").Cover().Into(item.lockPanel)));
}
// BuildPopupAdRewards loads the rung's prefab by this same key, so the two must stay equal.
GV_TEMPLATE(AdRewardsItem::kTemplate, BuildAdRewardsItem);

// Lays out the popup and fills the fields that its update methods write to without checking, so a
// view dropped here has to be dropped there as well. The timer's field is the label inside the
// counter, and each bar gives both its fill and its text. The full-chest text and the refresh
// button start hidden, because UpdateBigReward and UpdateProgress decide when they show.
void BuildPopupAdRewards(PopupAdRewards& popup) {
    // Must be set before the first Show, whose BuildRows makes one copy of it for each rung under
    // the scroll's content. That content is emptied first, so nothing else should be placed in it.
    popup.adRewardItem_Pref = Prefab<AdRewardsItem>::Load(AdRewardsItem::kTemplate);
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 14},
        Heading("Ad rewards").Localized("ad_rewards", LanguageCategory::AdRewards),
        CloseButton().OnTap(popup, &PopupAdRewards::Hide),
        Counter(icons::kClock).Named("Timer").Into(popup.txtTimer, "Label"),
        Card(Row({.gap = 12},
                 Make<ChestAnimation>([&popup](ChestAnimation& chest) {
                     // The animation is kept apart from the button's node, though both belong to
                     // the same view: one picks the gold or wood idle, the other hides the chest
                     // together with its badge.
                     popup.m_ChestSpineAnim = chest;
                     return ChestViews::Chest(chest, 150);
                 })
                     .Named("BtnBigReward")
                     .OnTap(popup, &PopupAdRewards::ClaimBigAdRewards)
                     .Add(Badge().Into(popup.m_ChestNoti))
                     .Into(popup.m_ChestButton),
                 Column({.gap = 8},
                        Row({.gap = 8}, Text("Today's ads").Localized("ad_rewards_today", LanguageCategory::AdRewards),
                            IconButton("BtnGuide", icons::kHelp, Tone::Info)
                                .Scale(0.7f)
                                .OnTap(popup, &PopupAdRewards::OnClickBigRewardGuide)),
                        Bar(Tone::Reward, 0)
                            .Named("BigRewardBar")
                            .Into(popup.m_BigRewardProgress)
                            .Into(popup.m_BigRewardProgressText),
                        RewardPreview(popup.m_GachaBoxItem),
                        Text("All chests opened today!")
                            .Localized("ad_rewards_full", LanguageCategory::AdRewards)
                            .Hidden()
                            .Into(popup.m_TextFullBigReward))
                     .Grow())),
        Bar(Tone::Confirm, 0, "0/0").Named("LadderBar").Into(popup.progressFillbar).Into(popup.progressText),
        // Low enough that the box, with the button to climb again, keeps clear of the edges of the shortest screen.
        Well(Scroll().Named("Rungs").Height(460).Into(popup.m_ScrollRect).Into(popup.rewardHolder, "Content")),
        Button("BtnRefresh", "Climb again", Tone::Info)
            .Localized("ad_rewards_refresh", LanguageCategory::AdRewards)
            .OnTap(popup, &PopupAdRewards::OnClickRefreshIAP)
            .Hidden()
            .Into(popup.m_BtnRefreshByIAP));
    // The same order is passed to Dialog above; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupAdRewards::kTemplate, BuildPopupAdRewards);

// Leaves the text and the icons empty; the item's own fields are how they get filled for each
// step.
void BuildBigRewardGuideItem(BigRewardGuideItem& item) {
    // The goal takes what room the chest's icons leave it, wrapping if it must: the row then never squeezes the
    // icons, whose room is measured before their scale and would let them spill past the row's edge.
    Compose(item, Panel(Row({.gap = 12}, Text().Wrapped().AlignLeft().Grow().Into(item.m_ObjectiveText),
                            RewardPreview(item.m_GachaBoxItem)))
                      .Named("BigRewardGuideItem"));
}
GV_TEMPLATE(BigRewardGuideItem::kTemplate, BuildBigRewardGuideItem);

// Builds only the frame and an empty list: the steps are to be copies of the loaded prefab placed
// under the scroll's content. Its order differs from the ladder's, as it opens from the ladder's
// help button while that popup is still showing.
void BuildPopupBigAdRewardsGuide(PopupBigAdRewardsGuide& popup) {
    popup.m_RewardGuideItemPref = Prefab<BigRewardGuideItem>::Load(BigRewardGuideItem::kTemplate);
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo)},
           Heading("Ad chests").Localized("ad_rewards_big", LanguageCategory::AdRewards),
           CloseButton().OnTap(popup, &PopupBigAdRewardsGuide::ClickClose),
           Scroll().Named("Steps").Height(640).Into(popup.m_ScrollItemContainer, "Content"));
    // As in the ladder, this repeats the order given to Dialog.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupBigAdRewardsGuide::kTemplate, BuildPopupBigAdRewardsGuide);

}  // namespace
