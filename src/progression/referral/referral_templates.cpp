// The referral screens: the popup with the player's code, the friends counted and the reward tiers; a tier's row; the
// entry of a friend's code.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/code_entry_dialog.h"
#include "foundation/popups/popup_order.h"
#include "progression/referral/popup_enter_referral_code.h"
#include "progression/referral/popup_refer_friend.h"
#include "progression/referral/referral_rewards_item.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// Applies to the entry field alone: ClickRedeem sends whatever text the field holds and checks
// just that it is not empty.
constexpr int kCodeLimit = 16;

// Each Into call fills a Ref of the popup, and these Refs are how its methods reach the nodes
// later. The code label, the count of 0 and the empty bar are placeholders until UpdateUI writes
// the real values. The Tiers column is left empty on purpose: GenReferralRewards destroys whatever
// it holds and adds one row per tier, so fixed content placed there would be lost.
void BuildPopupReferFriend(PopupReferFriend& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 12},
           Heading("Invite friends", Tone::Confirm).Localized("invite_friend", LanguageCategory::InviteFriend),
           CloseButton().OnTap(popup, &PopupReferFriend::ClickClose), Image("UI/Referral/Friends").Size(300, 150),
           Paragraph("Share your code. Every friend who enters it brings you closer to the rewards below.")
               .Localized("invite_friend_desc", LanguageCategory::InviteFriend),
           Panel(Row({.gap = 12}, Caption("Your code").Localized("referral_my_code", LanguageCategory::InviteFriend),
                     Title().Named("LbMyCode").TextColor(palette::kGold).Into(popup.m_TxtMyCode),
                     IconButton("BtnCopy", icons::kCopy).OnTap(popup, &PopupReferFriend::OnClickCopyCode))),
           Row({.gap = 10}, Icon(icons::kHeart, 36),
               Caption("Friends joined").Localized("referral_friends", LanguageCategory::InviteFriend),
               Text("0").Named("LbCount").Into(popup.m_TxtCount)),
           Bar(Tone::Reward, 0).Named("Progress").Into(popup.m_ImgProgress),
           Well(Scroll(Column({.gap = 8}).Named("Tiers").FillWidth().Into(popup.m_RowHolder)).Into(popup.m_Scroll))
               .GrowingMaxHeight(380),
           Row({.gap = 16},
               Button("BtnEnterCode", "Enter a code", Tone::Neutral)
                   .Localized("referral_enter_code", LanguageCategory::InviteFriend)
                   .Width(230)
                   .OnTap(popup, &PopupReferFriend::OnClickEnterReferralCode)
                   .Into(popup.m_BtnEnterCode),
               Button("BtnInvite", "Invite", Tone::Confirm)
                   .Localized("referral_invite", LanguageCategory::InviteFriend)
                   .Width(230)
                   .OnTap(popup, &PopupReferFriend::OnClickInvite)
                   .Into(popup.m_BtnInvite)));
    // The same order is given to the dialog above and to this controller; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
// PopupReferFriend::getInstance asks for this same constant, so the path is spelled in one place.
GV_TEMPLATE(PopupReferFriend::kTemplate, BuildPopupReferFriend);

// Every part that depends on the tier's state starts hidden, so a fresh row shows no button until
// ReferralRewardsItem::UpdateUI has chosen one. The buttons and the check share one Stack because
// they stand for different states of the same spot. Both the claim and the unavailable button read
// "Claim", but just the first has a tap handler. The lock is a tinted sheet over the whole card,
// not an icon, and UpdateUI shows it together with the check once the tier is claimed.
void BuildReferralRewardsItem(ReferralRewardsItem& row) {
    Compose(
        row,
        Card(Row({.gap = 12},
                 Column({.gap = 0}, Icon(icons::kHeart, 32), Title().Named("LbGoal").Into(row.m_TxtGoal)).Width(70),
                 Instance(ItemReward::kTemplate).Named("Reward").Size(84).Into(row.m_ItemReward), Spacer(),
                 Stack(SmallButton("BtnClaim", "Claim")
                           .Localized("claim", LanguageCategory::Common)
                           .OnTap(row, &ReferralRewardsItem::OnClickClaim)
                           .Hidden()
                           .Into(row.m_BtnClaim),
                       SmallButton("BtnUnavailable", "Claim", Tone::Neutral)
                           .Localized("claim", LanguageCategory::Common)
                           .Disabled()
                           .Hidden()
                           .Into(row.m_BtnUnavailable),
                       SmallButton("BtnClaimed", "Claimed", Tone::Neutral).Disabled().Hidden().Into(row.m_BtnClaimed),
                       Icon(icons::kCheck, 52).Named("Check").Hidden().Into(row.m_Check))
                     .Width(140)))
            .Add(Tinted(shapes::kRounded, palette::kInk.WithAlpha(0.25f))
                     .Cover()
                     .Named("Lock")
                     .Hidden()
                     .Into(row.m_Lock),
                 Badge().Named("icon_notice").Hidden().Into(row.m_Notice))
            .Named("ReferralRewardsItem")
            .FillWidth());
}
// GenReferralRewards loads its row prefab by this key and makes no rows if the load gives nothing.
GV_TEMPLATE(ReferralRewardsItem::kTemplate, BuildReferralRewardsItem);

// The text field reports each change to OnCodeChanged, which shows the Redeem button while there
// is text. The button is not hidden here: PopupEnterReferralCode::OnCreate switches it off for the
// empty field, so removing that line would offer Redeem before anything is typed. ClickRedeem
// reads the text back through m_TxtCode, and without that binding it would take the code as empty
// and send nothing.
void BuildPopupEnterReferralCode(PopupEnterReferralCode& popup) {
    CodeEntryDialog(
        popup,
        Heading("Friend's code", Tone::Confirm).Localized("referral_enter_title", LanguageCategory::InviteFriend),
        CloseButton().OnTap(popup, &PopupEnterReferralCode::ClickClose), icons::kRuby,
        Paragraph("Enter the code a friend gave you and receive rubies. A code can be entered once.")
            .Localized("referral_enter_desc", LanguageCategory::InviteFriend),
        {TextField("TxtCode", "Code", kCodeLimit)
             .Localized("referral_code_hint", LanguageCategory::InviteFriend)
             .On(&UiTextField::m_OnChanged, popup, &PopupEnterReferralCode::OnCodeChanged)
             .Into(popup.m_TxtCode),
         Button("BtnRedeem", "Redeem", Tone::Confirm)
             .Localized("redeem", LanguageCategory::Common)
             .OnTap(popup, &PopupEnterReferralCode::ClickRedeem)
             .Into(popup.m_BtnRedeem)});
}
// The key is the one that PopupEnterReferralCode::getInstance passes on, so a changed path needs
// an edit to kTemplate alone.
GV_TEMPLATE(PopupEnterReferralCode::kTemplate, BuildPopupEnterReferralCode);

}  // namespace
