/*
 * Fills and shows one shared error box. The static calls fetch the instance and pass their
 * arguments on to the member forms, which set up the right button and the left one's face, then go
 * through Fill for what both have in common. The left button doubles as the single button, so its
 * label and action are set for either form. A press runs its action and then removes the popup,
 * while the cross runs no action.
 */
#include "foundation/popups/popup_error.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

void PopupError::Show(std::string_view msg, std::string_view title, std::string_view lbMiddle, Action<> onClickMiddle,
                      bool disableXClose) {
    getInstance().ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle), disableXClose);
}

void PopupError::Show2Btns(std::string_view msg, std::string_view title, std::string_view lbLeft, Action<> onClickLeft,
                           std::string_view lbRight, Action<> onClickRight, bool disableXClose) {
    getInstance().ShowWith2Btns(msg, title, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight),
                                disableXClose);
}

void PopupError::Fill(std::string_view msg, std::string_view title, std::string_view lbLeft, Action<> onClickLeft,
                      bool disableXClose) {
    m_LbMsg->SetText(msg);
    m_LbTitle->SetText(title);
    m_LbLeft->SetText(lbLeft);
    m_OnClickLeft = std::move(onClickLeft);
    disableCloseX = disableXClose;
    SetActive(true);
    // Set both ways on each fill, because the same box may last have been shown with the other
    // setting.
    btnX->SetActive(!disableXClose);
}

void PopupError::ShowWithMsg(std::string_view msg, std::string_view title, std::string_view lbMiddle,
                             Action<> onClickMiddle, bool disableXClose) {
    // The hidden button keeps its old label and action; ShowWith2Btns replaces both when it brings
    // the button back.
    m_BtnRight->SetActive(false);
    m_LeftFace->SetSprite(kit::ButtonSprite(kit::Tone::Confirm));
    Fill(msg, title, lbMiddle, std::move(onClickMiddle), disableXClose);
}

void PopupError::ShowWith2Btns(std::string_view msg, std::string_view title, std::string_view lbLeft,
                               Action<> onClickLeft, std::string_view lbRight, Action<> onClickRight,
                               bool disableXClose) {
    m_BtnRight->SetActive(true);
    m_LeftFace->SetSprite(kit::ButtonSprite(kit::Tone::Neutral));
    m_LbRight->SetText(lbRight);
    m_OnClickRight = std::move(onClickRight);
    Fill(msg, title, lbLeft, std::move(onClickLeft), disableXClose);
}

void PopupError::ClickLeft() {
    // The action runs while the popup still exists. A button given no action just closes the box.
    CallIfSet(m_OnClickLeft);
    RemovePopup();
}

void PopupError::ClickRight() {
    CallIfSet(m_OnClickRight);
    RemovePopup();
}

void PopupError::ClosePopup() {
    // The flag is tested here as well as hiding the cross, so a call from elsewhere cannot close a
    // box that forbids it.
    if (!disableCloseX) RemovePopup();
}

namespace {

using namespace kit;

void BuildPopupError(PopupError& popup) {
    // The button texts here are placeholders: Fill writes the left one and ShowWith2Btns the right
    // one. The left button's background is kept so that each form can change its sprite.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Noti)}, Heading({}, Tone::Danger).Into(popup.m_LbTitle),
           CloseButton().OnTap(popup, &PopupError::ClosePopup).Into(popup.btnX), Icon(icons::kAlert, 72),
           Paragraph().Into(popup.m_LbMsg),
           Row({.gap = 16},
               Button("BtnLeft", "OK")
                   .OnTap(popup, &PopupError::ClickLeft)
                   .Into(popup.m_BtnLeft)
                   .Into(popup.m_LbLeft)
                   .IntoBackground(popup.m_LeftFace),
               Button("BtnRight", "Retry", Tone::Info)
                   .OnTap(popup, &PopupError::ClickRight)
                   .Into(popup.m_BtnRight)
                   .Into(popup.m_LbRight)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupError", BuildPopupError);
