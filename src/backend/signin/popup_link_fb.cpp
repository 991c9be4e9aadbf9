/*
 * Puts another account's level, rubies and picture on a popup and reports which progress the
 * player picks. Show fills the widgets and stores the callback, and the three buttons all end in
 * Choose, which runs it and then removes the popup. ShowAsync wraps the same path for coroutines.
 * The builder at the end binds the widgets that Show writes to, so it has to run before them.
 */
#include "backend/signin/popup_link_fb.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

void PopupLinkFB::Show(const ExternalModules::LoginManager::LinkFBInfo& info, Action<LinkFBResult> callback) {
    SingletonPopup::Show();
    txtLevel->SetText(std::to_string(info.slevel));
    txtRuby->SetText(std::to_string(info.sruby));
    // Without an address the image keeps what it already shows. GetOrAdd reuses the loader on a
    // later call instead of stacking a second one on the node.
    if (!info.url_avatar.empty()) m_ImgUserAvatar->GetNode().GetOrAdd<RemoteImage>().LoadImageFromURL(info.url_avatar);
    ClickAction = std::move(callback);
}

// The info comes by value so that the coroutine owns it. The lambda completes its copy of the
// completion, which ends the wait below; closing the popup does so too, with None.
Task<LinkFBResult> PopupLinkFB::ShowAsync(ExternalModules::LoginManager::LinkFBInfo info) {
    const Completion<LinkFBResult> chosen;
    Show(info, [chosen](LinkFBResult result) { chosen.Complete(result); });
    co_return co_await chosen.GetTask();
}

void PopupLinkFB::Choose(LinkFBResult result) {
    // The copy keeps the function alive while it runs, even if it calls Show and so replaces
    // ClickAction.
    const Action<LinkFBResult> callback = ClickAction;
    CallIfSet(callback, result);
    RemovePopup();
}

namespace {

using namespace kit;

constexpr LanguageCategory kTexts = LanguageCategory::Settings;

void BuildPopupLinkFB(PopupLinkFB& popup) {
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::TransparentInfo3)},
        Heading("Account found").Localized("link_title", kTexts), CloseButton().OnTap(popup, &PopupLinkFB::ClickClose),
        Paragraph("This sign-in already has progress of its own. Which progress do you want to play?")
            .Localized("link_desc", kTexts),
        Card(Row({.gap = 24}, Slot(Tone::Info, "UI/SignIn/Social").Size(120, 120).Into(popup.m_ImgUserAvatar),
                 Column({.gap = 10, .align = UiAlign::Start}, Caption("Saved account").Localized("link_saved", kTexts),
                        Row({.gap = 10}, Icon(icons::kStar, 44), Text("Level").Localized("link_level", kTexts),
                            Title().Into(popup.txtLevel)),
                        Row({.gap = 10}, Icon(icons::kRuby, 44), Title().Into(popup.txtRuby))))),
        Caption("The progress that you do not keep is lost.").Localized("link_warning", kTexts).Wrapped(),
        Row({.gap = 16},
            Button("BtnOverrideServer", "Keep this device", Tone::Danger)
                .Localized("link_keep_device", kTexts)
                .OnTap(popup, &PopupLinkFB::OnClickOverrideServer),
            Button("BtnSyncServer", "Load account")
                .Localized("link_load_account", kTexts)
                .OnTap(popup, &PopupLinkFB::OnClickSyncServer)));
    // This is the order that the dialog was given above, so change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo3);
}

}  // namespace

GV_TEMPLATE(PopupLinkFB::kPath, BuildPopupLinkFB);
