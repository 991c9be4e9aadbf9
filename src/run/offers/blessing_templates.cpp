// The blessing popup with its level rows, and the blessing pictures that the rows show.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/offers/ad_blessing_item.h"
#include "run/offers/popup_blessing.h"

using namespace kit;

namespace {

// The level in a disc, the picture, the effect, and the claim on the right; a claimed or locked row lies under a veil.
void BuildAdBlessingItem(AdBlessingItem& row) {
    // The stacked buttons share one slot in the row: BtnClaim starts visible and the ruby,
    // unavailable and claimed ones start hidden, so switching state means hiding one as another is
    // shown. Both claim buttons call the same OnClickClaim; whether a level is paid by advert or
    // with rubies is settled later, in PopupBlessing::OnClaimReward, from the level number. The
    // Into calls hand the built parts to the row's fields, so a part that is dropped here leaves
    // its field unfilled.
    Compose(row, Card(Row({.gap = 14, .padding = {14, 10, 14, 10}},
                          Stack(Tinted(shapes::kCircle, Color::White()).Size(64).IntoBackground(row.m_ImgLevelBG),
                                Title("1").Outlined().Named("Level").Into(row.txtLevel))
                              .Size(64),
                          View("Icon").Size(76).Into(row.icon_container),
                          Title("+0%").Outlined().AlignLeft().Named("Effect").Into(row.txtBlessEffect).Grow(),
                          Column({.gap = 4},
                                 Stack(SmallButton("BtnClaim", "", Tone::Reward)
                                           .Add(Icon(icons::kVideo, 34))
                                           .OnTap(row, &AdBlessingItem::OnClickClaim)
                                           .Into(row.btnClaim),
                                       SmallButton("BtnClaimRuby", "Buy", Tone::Info)
                                           .Localized("buy", LanguageCategory::Common)
                                           .OnTap(row, &AdBlessingItem::OnClickClaim)
                                           .Into(row.btnClaimRuby)
                                           .Hidden(),
                                       SmallButton("BtnUnavailable", "", Tone::Neutral)
                                           .Add(Icon(icons::kLock, 34))
                                           .Disabled()
                                           .Into(row.btnUnavailable)
                                           .Hidden(),
                                       SmallButton("BtnClaimed", "", Tone::Confirm)
                                           .Add(Icon(icons::kCheck, 34))
                                           .Disabled()
                                           .Into(row.btnClaimed)
                                           .Hidden()),
                                 Price(icons::kRuby, "0/100").Named("Price").Into(row.txtPrice, "Label").Hidden())
                              .Width(150)),
                      View("LockPanel")
                          .Cover()
                          .Background(shapes::kRounded, palette::kInk.WithAlpha(0.45f))
                          .Hidden()
                          .Into(row.lockPanel),
                      Icon(icons::kCheck, 56).Named("Check").Over(Anchor::Right, {-78, 0}).Hidden().Into(row.checkIcon),
                      Badge("!").Named("Noti").Hidden().Into(row.noti))
                     .Named("Row")
                     .FillWidth());
}
// Registered under the same constant that BuildPopupBlessing loads, so the path can change in one
// place without the popup losing its rows.
GV_TEMPLATE(PopupBlessing::kRowTemplate, BuildAdBlessingItem);

// Builds the frame alone, without rows: PopupBlessing::SetupBlessings adds those under
// rewardHolder once it knows how many levels the blessing has. The title and description are
// filled by Show, and the bar by UpdateProgress.
void BuildPopupBlessing(PopupBlessing& popup) {
    popup.m_BlessingPrefab = Prefab<AdBlessingItem>::Load(PopupBlessing::kRowTemplate);
    // The close button goes through PopupBlessing::Hide, which also stops listening for money
    // changes and resumes the run; another way of closing has to take the same path.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16, .width = 560},
           Heading("Blessing", Tone::Magic).Into(popup.txtTitle, "Title"),
           CloseButton().OnTap(popup, &PopupBlessing::Hide),
           Stack(Rays(190, palette::kGold.WithAlpha(0.35f)), Icon("Images/Blessing/Magnet", 130).Bob()).Size(170),
           Paragraph().Named("Desc").Into(popup.txtTimeDesc),
           Bar(Tone::Magic, 0).Named("Progress").Height(22).Into(popup.progressFillbar),
           Scroll(Column({.gap = 10}).Named("Rows").FillWidth().Into(popup.rewardHolder)).GrowingMaxHeight(560));
    // The controller gets the same order as the dialog above, so change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupBlessing::kTemplate, BuildPopupBlessing);

// The magnet as the rows show it: it sways a little, pulling.
void BuildMagnetPicture(Node& node) {
    // The size of 76 matches the row's icon_container, so the picture fills its place there.
    Icon("Images/Blessing/Magnet", 76).Bob().ApplyTo(node);
}
GV_TEMPLATE("Images/Blessing/Magnet", BuildMagnetPicture);

}  // namespace
