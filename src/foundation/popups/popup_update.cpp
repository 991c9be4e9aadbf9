/*
 * Shows an update prompt on one shared box, in a layout of one button or two. The static calls
 * fetch the instance and pass on to the ShowWith methods, which set the texts, switch the buttons
 * and store the actions before the box pops in. A tap then runs the action stored for its button.
 * Because the box is reused, each layout has to switch off the buttons that the other left on.
 */
#include "foundation/popups/popup_update.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/util/string_utils.h"

void PopupUpdate::Show(std::string_view msg, std::string_view title, std::string_view lbMiddle,
                       Action<> onClickMiddle) {
    getInstance().ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle));
}

void PopupUpdate::Show2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft,
                            std::string_view lbRight, Action<> onClickRight) {
    getInstance().ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight));
}

void PopupUpdate::HidePopup() {
    // Looks the instance up directly, since getInstance could build a popup only to hide it.
    if (const Ref<PopupUpdate> popup = InstanceOf<PopupUpdate>()) popup->Hide();
}

void PopupUpdate::ShowWithMsg(std::string_view msg, std::string_view title, std::string_view lbMiddle,
                              Action<> onClickMiddle) {
    m_LbMsg->SetText(msg);
    // The left and right actions stay stored, out of reach while their buttons are off.
    m_BtnLeft->SetActive(false);
    m_BtnRight->SetActive(false);
    m_BtnMiddle->SetActive(true);
    m_LbMiddle->SetText(lbMiddle);
    m_OnClickMiddle = std::move(onClickMiddle);
    // An empty title switches off the whole ribbon, and the label keeps its old text unseen.
    m_Heading->SetActive(!title.empty());
    if (!title.empty()) m_LbTitle->SetText(StringUtils::ToUpper(title));
    Show();
}

void PopupUpdate::ShowWith2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft,
                                std::string_view lbRight, Action<> onClickRight) {
    // The ribbon is not touched: after a message with an empty title it stays off here too.
    m_LbMsg->SetText(msg);
    m_BtnLeft->SetActive(true);
    m_BtnRight->SetActive(true);
    m_LbLeft->SetText(lbLeft);
    m_LbRight->SetText(lbRight);
    m_OnClickLeft = std::move(onClickLeft);
    m_OnClickRight = std::move(onClickRight);
    m_BtnMiddle->SetActive(false);
    m_OnClickMiddle = {};
    Show();
}

namespace {

using namespace kit;

// The row starts with all three buttons, and the ShowWith methods choose which remain. Each button
// is bound both as a button, to be switched, and as a label, so the captions here last only until
// a caller sets its own.
void BuildPopupUpdate(PopupUpdate& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Noti)},
           Heading("UPDATE")
               .Localized("update", LanguageCategory::Common, true)
               .Into(popup.m_LbTitle)
               .Into(popup.m_Heading),
           Icon(icons::kUpgrade, 88).Pulse(), Paragraph().Into(popup.m_LbMsg),
           Row({.gap = 16},
               Button("BtnLeft", "Later", Tone::Neutral)
                   .OnTap(popup, &PopupUpdate::OnClickLeft)
                   .Into(popup.m_BtnLeft)
                   .Into(popup.m_LbLeft),
               Button("BtnMiddle", "Update")
                   .OnTap(popup, &PopupUpdate::OnClickMiddle)
                   .Into(popup.m_BtnMiddle)
                   .Into(popup.m_LbMiddle),
               Button("BtnRight", "Update")
                   .OnTap(popup, &PopupUpdate::OnClickRight)
                   .Into(popup.m_BtnRight)
                   .Into(popup.m_LbRight)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupUpdate", BuildPopupUpdate);
