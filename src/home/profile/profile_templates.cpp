// The player's card with its picture, name and level, the name change with its fee, and the medals: the grid's cell
// and the card of a medal not won yet.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/text/player_name.h"
#include "foundation/widgets/fill_bar.h"
#include "home/profile/avatar.h"
#include "home/profile/medals.h"
#include "home/profile/popup_change_name.h"
#include "home/profile/popup_user_profile.h"

using namespace kit;

namespace {

// The cell is registered under this path at the end of its builder and the profile popup loads its
// prefab by it, so both have to keep using the one constant.
constexpr char kMedalItem[] = "Prefabs/UI/Home/MedalItem";
// What the name rules keep, which fits the header.
constexpr int kNameLimit = PlayerName::kMaxCharacters;

// The knight's portrait on an ink disc, until the account has a picture of its own.
View Portrait(Ref<Avatar>& into, float size) {
    return Make<Avatar>([&into, size](Avatar& avatar) {
        // Hands the new widget to the caller's field, through which the popup later loads the
        // account's picture. The field is captured by reference, so it has to be alive when this
        // builder runs; here it is a member of the popup being built.
        into = avatar;
        // The disc is 12 units wider than the picture: a size of 128 gives a disc of 140 with a
        // rim of 6 all round. The medal icon scales with the picture too, to 51.2 at that size.
        return Stack(Tinted(shapes::kCircle, palette::kInk).Size(size + 12),
                     Image("Images/Character/Heroes/Icon/Knight").Size(size).Named("ImgAvatar").Into(avatar.image),
                     Icon({}, size * 0.4f).Over(Anchor::BottomLeft).Named("ImgMedal").Hidden().Into(avatar.medal));
    });
}

// Lays out the card and, through Into, stores in the popup's fields the parts that its Show fills.
// A part without its Into would leave the field unset, and Show would pass over it in silence. The
// level "1" and the bar's 0 stand until Show writes the real values. The log-out button starts
// hidden, and Show turns it on in test mode.
void BuildPopupUserProfile(PopupUserProfile& popup) {
    popup.prefab_MedalItem = Prefab<>::Load(kMedalItem);
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16},
        Heading("Profile", Tone::Info).Localized("profile", LanguageCategory::Settings),
        CloseButton().OnTap(popup, &PopupUserProfile::RemovePopup),
        Row({.gap = 20}, Portrait(popup.avatar, 128),
            Column({.gap = 10, .align = UiAlign::Start},
                   Row({.gap = 10}, Title().Outlined().MaxWidth(250).Named("TxtProfileName").Into(popup.txtProfileName),
                       IconButton("BtnChangeName", icons::kEdit, Tone::Info)
                           .OnTap(popup, &PopupUserProfile::OnClickUpdate)),
                   Row({.gap = 10}, Text("Level").Localized("level", LanguageCategory::Common).Outlined(),
                       Tag("1", Tone::Reward).Named("TxtLevel").Into(popup.txtLevel)),
                   Bar(Tone::Info, 0).Width(260).Named("ExpBar").With<FillBar>().Into(popup.fillBar))
                .Grow()),
        // The medal widgets work once something awards medals; nothing does, so the grid stays out of sight.
        Well(Column({.gap = 8}, Caption("Medals").Localized("medals", LanguageCategory::Settings),
                    Grid({.columns = 4}).Named("MedalGrid").Into(popup.m_GridList)))
            .Named("MedalWell")
            .Hidden(),
        Row({.gap = 12},
            Button("BtnLinkFB", "Link account", Tone::Info)
                .Localized("link_account", LanguageCategory::Settings)
                .OnTap(popup, &PopupUserProfile::LinkWithFacebook)
                .Into(popup.btnLinkFB),
            Button("BtnLogout", "Log out", Tone::Danger)
                .OnTap(popup, &PopupUserProfile::OnClickLogOut)
                .Hidden()
                .Into(popup.btnLogout)));
    // The dialog takes the order as a number and this controller takes it as the enum value, so a
    // change of order has to be made in both places. The two builders below keep the same pair.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupUserProfile::kTemplate, BuildPopupUserProfile);

// Each edit of the field goes to OnNameEdited, which switches the save button, so the popup needs
// no check of its own on every frame. The fee inside the button is a separate label that Show
// rewrites each time. Its order differs from the profile card's because it opens while that card
// stays up.
void BuildPopupChangeName(PopupChangeName& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16},
           Heading("Change name", Tone::Info).Localized("change_name", LanguageCategory::Settings),
           CloseButton().OnTap(popup, &PopupChangeName::RemovePopup),
           Paragraph("Pick the name that other players will see.")
               .Localized("change_name_desc", LanguageCategory::Settings),
           TextField("TxtName", "Your name", kNameLimit)
               .Localized("change_name_hint", LanguageCategory::Settings)
               .On(&UiTextField::m_OnChanged, popup, &PopupChangeName::OnNameEdited)
               .Into(popup.txtName),
           Button("BtnUpdate", Tone::Confirm, Text("Save").Localized("save", LanguageCategory::Common),
                  Price(icons::kRuby, "0").Named("Fee").Into(popup.txtRuby))
               .OnTap(popup, &PopupChangeName::OnClickUpdate)
               .Into(popup.btnUpdate));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupChangeName::kTemplate, BuildPopupChangeName);

// The tap belongs to the whole column, so a locked medal answers it as well; the cell passes its
// model on and leaves the decision to the listener. The lock lies over the picture as a part of
// its own, which lets SetMedal switch it without touching the picture.
void BuildMedalItem(MedalItem& item) {
    Compose(item, Column({.gap = 4},
                         Stack(Slot(Tone::Neutral).Into(item.imgMedal),
                               Icon(icons::kLock, 40).Over(Anchor::Center).Named("ImgLock").Into(item.imgLock)),
                         Caption().Named("TxtName").Into(item.txtName))
                      .Named("MedalItem")
                      .OnTap(item, &MedalItem::OnClick));
}
GV_TEMPLATE(kMedalItem, BuildMedalItem);

// The name, picture and text are empty until Show is called with a medal. A Show without one would
// put up whatever the last medal left in them.
void BuildPopupMedalInfo(PopupMedalInfo& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16},
           Heading().Named("TxtName").Into(popup.txtName), CloseButton().OnTap(popup, &PopupMedalInfo::RemovePopup),
           Slot(Tone::Reward).Size(140).Into(popup.imgMedal), Paragraph().Named("TxtDesc").Into(popup.txtDesc));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupMedalInfo::kTemplate, BuildPopupMedalInfo);

}  // namespace
