// The header: the player's portrait, name, level and experience on the left, mail and settings on the right; below,
// stamina with its countdown, gold and rubies, each with its plus. On the other screens a title line with a way back
// takes the player's place.

#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/widgets/icon_stamina.h"
#include "home/header/ui_header.h"
#include "home/profile/avatar.h"
#include "home/profile/ui_user_info.h"

using namespace kit;

namespace {

constexpr Color kBand = Color::Hex(0x23182e, 0.82f);

// Inside the end of its counter's pill; it answers a little beyond its face. The plus on its face is handed out too.
View PlusButton(std::string_view name, UIHeader& header, void (UIHeader::*press)(), Ref<Node>* plus = nullptr) {
    // The face is 40 wide and the centred Reach view 64, so a press counts up to 12 beyond each
    // edge of the face.
    return IconButton(name, icons::kPlus, Tone::Confirm)
        .Size(40)
        .Add(View("Reach").Size(64).Over(Anchor::Center).Blocking())
        .OnTap(header, press)
        .Do([plus](Node& button) {
            // The lambda keeps the pointer by value, so the field behind it has to outlive the
            // build; the callers pass fields of the header. The stamina button passes none and
            // skips this. The icon is looked up by its node name.
            if (plus) *plus = button.FindChild("Icon");
        });
}

// One set of nodes serves two components: the name, the level and the portrait image go into
// fields of the header and into those of UIUserInfo or its Avatar. A text set through either one
// changes the same label, so the last writer wins.
View UserInfo(UIHeader& header) {
    return Make<UIUserInfo>([&header](UIUserInfo& info) {
        header.m_UIUserInfo = info;
        // Two press areas lie side by side: the portrait goes to OnClickAvatar, the name and
        // experience bar to ClickLevel. The level tag belongs to the portrait's area, not to
        // ClickLevel's.
        return Row({.gap = 12},
                   Stack(Tinted(shapes::kCircle, palette::kInk).Size(92),
                         Make<Avatar>([&info, &header](Avatar& avatar) {
                             info.m_ImgUserAvatar = avatar;
                             return Image("Images/Character/Heroes/Icon/Knight")
                                 .Size(80)
                                 .Named("ImgAvatar")
                                 .Into(avatar.image)
                                 .Into(header.imgAvatar);
                         }),
                         Tag("1", Tone::Reward)
                             .Over(Anchor::BottomRight, {-2, 14})
                             .Named("LbLevel")
                             .Into(header.m_LbLevel)
                             .Into(info.m_LbLevelAcc))
                       .Named("BtnAvatar")
                       .OnTap(header, &UIHeader::OnClickAvatar),
                   Column({.gap = 4, .align = UiAlign::Start},
                          Text("Hero")
                              .Outlined()
                              .MaxWidth(220)
                              .Named("LbName")
                              .Into(header.m_LbName)
                              .Into(info.m_LbUserName),
                          Bar(Tone::Info, 0)
                              .Size(170, 18)
                              .Named("XpBar")
                              .Into(header.imgXpProgress)
                              .Into(header.m_TransformEXP))
                       .OnTap(header, &UIHeader::ClickLevel))
            .Named("PanelUserInfo")
            .Into(header.m_PanelUserInfo);
    });
}

// Starts hidden, as the player's info holds this place at first. Back and home are two faces of
// one action, since both call OnClickBack and carry a BackButton. Home is hidden on its own as
// well, so showing the line does not bring it up.
View TitleLine(UIHeader& header) {
    return Row({.gap = 12},
               IconButton("BtnBack", icons::kBack)
                   .OnTap(header, &UIHeader::OnClickBack)
                   .With<Utils::BackButton>()
                   .Into(header.m_BtnBack),
               IconButton("BtnHome", icons::kHome)
                   .OnTap(header, &UIHeader::OnClickBack)
                   .With<Utils::BackButton>()
                   .Hidden()
                   .Into(header.m_BtnHome),
               Title().Outlined().Named("LbTitle").Into(header.m_LbTitle))
        .Named("PanelBackButton")
        .Hidden()
        .Into(header.m_panelBackButton);
}

// m_PanelStamina wraps the counter and the countdown, so hiding it takes both away;
// m_TransformStamina is the counter alone, without the line below it.
View Stamina(UIHeader& header) {
    return Column({.gap = 2},
                  Make<IconStamina>([&header](IconStamina& icon) {
                      header.iconStamina = icon;
                      // The IconStamina sits on the counter itself and takes both its text and its
                      // picture from this one view.
                      return Counter(icons::kStamina, "30/30").MinSize(150, 0).Into(icon.txtValue).Into(icon.img);
                  })
                      .Add(PlusButton("BtnAddStamina", header, &UIHeader::goToAddStamina)
                               .Into(header.btnAddStamina)
                               .Into(header.iconAddStamina))
                      .Named("Stamina")
                      .Into(header.m_TransformStamina),
                  Caption()
                      .Outlined()
                      .FontSize(font::kSmall)
                      .Named("TxtStaminaCountdown")
                      .Hidden()
                      .Into(header.txtStaminaCountdown))
        .Named("PanelStamina")
        .Into(header.m_PanelStamina);
}

// The rune counter starts hidden, since it is shown in place of the stamina. Aligning to the start
// keeps the pills level at their tops: the stamina column is taller by its countdown, and gold and
// rubies must not shift because of it.
View Currencies(UIHeader& header) {
    // Gold and rubies each fill four header fields. For gold, the number goes to m_LbGold, the box
    // to m_TransformGold, the button to iconAddGold and the plus on its face to iconPlusGold, so
    // button and plus can be switched apart.
    return Row({.gap = 10, .align = UiAlign::Start}, Stamina(header),
               Counter("Images/UI/rune", "0")
                   .MinSize(130, 0)
                   .Named("Rune")
                   .Into(header.m_LbRune)
                   .Into(header.m_PanelRune)
                   .Hidden(),
               Counter(icons::kGold, "0")
                   .MinSize(150, 0)
                   .Add(PlusButton("BtnAddGold", header, &UIHeader::goToShopGold, &header.iconPlusGold)
                            .Into(header.iconAddGold))
                   .Named("Gold")
                   .Into(header.m_LbGold)
                   .Into(header.m_TransformGold),
               Counter(icons::kRuby, "0")
                   .MinSize(150, 0)
                   .Add(PlusButton("BtnAddRuby", header, &UIHeader::goToShopGem, &header.iconPlusRuby)
                            .Into(header.iconAddRuby))
                   .Named("Ruby")
                   .Into(header.m_LbDiamond)
                   .Into(header.m_TransformRuby))
        .Named("PanelCurrency")
        .Into(header.m_panelCurrency);
}

void BuildUIHeader(UIHeader& header) {
    // HeaderBG comes first in the stack so that the portrait, title and buttons are drawn over it.
    // The player's info and the title line both stand ahead of the spacer, which keeps mail and
    // settings at the right end whichever is shown. The mail badge goes into no header field, so
    // it has to be found by its name, icon_notice.
    Hud(header, {.order = 300},
        Column({.gap = 8, .padding = {10, 12}},
               Stack(View("HeaderBG")
                         .Cover()
                         .Add(Tinted(shapes::kRounded, kBand).Cover(), Bar(Tone::Info, 0)
                                                                           .FillWidth(28)
                                                                           .Height(14)
                                                                           .At(Anchor::Bottom, {0, 3})
                                                                           .Named("ExpBar")
                                                                           .Into(header.expBar))
                         .Into(header.m_HeaderBG),
                     Row({.gap = 10, .padding = {6, 8}}, UserInfo(header), TitleLine(header), Spacer(),
                         IconButton("BtnMail", icons::kMail)
                             .Add(Badge().Named("icon_notice").Hidden())
                             .OnTap(header, &UIHeader::ClickMail)
                             .Into(header.m_BtnMail),
                         IconButton("BtnSettings", icons::kGear)
                             .OnTap(header, &UIHeader::ClickSettings)
                             .Into(header.m_BtnSettings))
                         .FillWidth())
                   .FillWidth(),
               Currencies(header),
               Panel(Paragraph().Named("TxtToolTipLevelUp").Into(header.txtToolTipLevelUp))
                   .Width(420)
                   .Named("ToolTipLevel")
                   .Hidden()
                   .Into(header.toolTipLevel)
                   .At(Anchor::TopLeft, {16, -120}))
            .FillWidth()
            .Named("Root")
            .Into(header.m_Root)
            .At(Anchor::Top));
}
// Ties the builder to the path in kTemplate. BuildUIHeader has no name outside this unnamed
// namespace, so this line is what makes it reachable.
GV_TEMPLATE(UIHeader::kTemplate, BuildUIHeader);

}  // namespace
