// The mail's screens: the mailbox with its rows, and one mail with its gift and its button.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "progression/mail/item_mail.h"
#include "progression/mail/popup_mail_content.h"
#include "progression/mail/popup_mailbox.h"

using namespace kit;

namespace {

// Limits how tall the list may grow; longer lists scroll inside it.
constexpr float kListHeight = 720;
// Both width and height of the row's envelope.
constexpr float kEnvelope = 84;

// Each Into fills a reference of the popup, which is how its code reaches the built nodes. The
// empty layout shares a stack with the list and starts hidden, so it has to be switched on when
// there are no mails.
void BuildPopupMailbox(PopupMailbox& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 12},
           Heading("Mail", Tone::Info).Localized("mail", LanguageCategory::Mail),
           CloseButton().OnTap(popup, &PopupMailbox::ClickBack),
           Stack(Well(Scroll(Column({.gap = 8}).Named("MailList").FillWidth().Into(popup.m_ListHolder)))
                     .GrowingMaxHeight(kListHeight),
                 Instance(ItemMailEmpty::kTemplate).Named("EmptyLayout").Hidden().Into(popup.m_EmptyLayout))
               .FillWidth());
    // Names the same order as the one given to Dialog above; a change to one has to be made to the
    // other for them to agree.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupMailbox::kTemplate, BuildPopupMailbox);

// The envelope gets no picture here, since ItemMail::SetMail picks the open or closed one. Expiry,
// highlight and dot start hidden and are turned on only for a mail that calls for them. The tap
// sits on the whole card, so the row needs no button of its own.
void BuildItemMail(ItemMail& row) {
    Compose(row,
            Card(Row({.gap = 12}, Image().Size(kEnvelope, kEnvelope).Named("Envelope").Into(row.m_ImgChest),
                     Column({.gap = 4, .align = UiAlign::Start}, Text().Named("LbTitle").Into(row.m_TxtTitle),
                            // Forty letters of some languages are wider than the row.
                            Caption().Named("LbDesc").Wrapped().AlignLeft().FillWidth().Into(row.m_TxtDesc),
                            Row({.gap = 12},
                                Caption().Named("LbExpire").TextColor(palette::kBad).Hidden().Into(row.m_TxtExpire),
                                Caption().Named("LbDate").Into(row.m_TxtDate)))
                         .Grow()))
                .Add(Tinted(shapes::kOutline, palette::kGold).Cover(-4).Named("Selected").Hidden().Into(row.m_Selected),
                     Badge().Named("icon_notice").Hidden().Into(row.m_Notice))
                .OnTap(row, &ItemMail::OnClickMail)
                .Named("ItemMail")
                .FillWidth());
}
GV_TEMPLATE(ItemMail::kTemplate, BuildItemMail);

// Nothing goes into a field, as the row has none to fill. The picture is the same open envelope
// that a claimed mail's row shows.
void BuildItemMailEmpty(ItemMailEmpty& empty) {
    Compose(empty, Column({.gap = 12, .padding = 24}, Image("UI/Mail/MailOpen").Size(140, 140),
                          Paragraph("No mail for now. News and gifts from the Watch arrive here.")
                              .Localized("mail_empty", LanguageCategory::Mail))
                       .Named("ItemMailEmpty")
                       .FillWidth());
}
// The mailbox above creates its empty layout by this same path.
GV_TEMPLATE(ItemMailEmpty::kTemplate, BuildItemMailEmpty);

// The dialog and its close button belong to the popup, while the parts that show the mail belong
// to MailContent, which can then be filled again or cleared without touching the frame.
// RewardParent holds both the gift grid and the claimed tag, so hiding it hides both. The button
// gives out three references: itself to be shown or hidden, its background for the tone, and its
// label.
void BuildPopupMailContent(PopupMailContent& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("Mail", Tone::Info).Localized("mail", LanguageCategory::Mail),
           CloseButton().OnTap(popup, &PopupMailContent::ClickClose),
           Make<MailContent>([&popup](MailContent& content) {
               // PopupMailContent::Show stops early without this reference, and the mail would
               // never be drawn.
               popup.m_Content = content;
               return Column({.gap = 14}, Title().Named("LbTitle").Wrapped().Into(content.m_TxtTitle),
                             Card(Scroll(Paragraph().Named("LbContent").Into(content.m_TxtContent))).MaxHeight(420),
                             Column({.gap = 8}, Caption("Gift").Localized("mail_gift", LanguageCategory::Mail),
                                    Well(Grid({.gap = 6, .columns = 4}).Named("RewardGrid").Into(content.m_RewardGrid)),
                                    Tag("Claimed", Tone::Confirm)
                                        .Localized("mail_claimed", LanguageCategory::Mail)
                                        .Named("Claimed")
                                        .Hidden()
                                        .Into(content.m_Claimed))
                                 .Named("RewardParent")
                                 .Hidden()
                                 .Into(content.m_RewardParent),
                             Button("BtnAction", "OK", Tone::Info)
                                 .Width(260)
                                 .IntoBackground(content.m_ImgAction)
                                 .Into(content.m_TxtAction, "Label")
                                 .OnTap(content, &MailContent::ClickAction)
                                 .Into(content.m_BtnAction));
           }).FillWidth());
    // Differs from the mailbox's order, since this popup can be open together with the mailbox.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupMailContent::kTemplate, BuildPopupMailContent);

}  // namespace
