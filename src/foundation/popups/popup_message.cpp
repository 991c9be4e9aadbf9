/*
 * Runs one message box, kept across scenes, that callers refill for each message. The static calls
 * fetch it through getInstance, the ShowWith forms set its texts, actions and key positions, and
 * Show counts the showing and starts the pop-in. Keys go through PressAt to the same OnClick
 * methods that the buttons are bound to. Press runs an action and then hides the box, unless
 * hiding is disabled or the action has shown the box again.
 */
#include "foundation/popups/popup_message.h"

#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_keys.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_order.h"
#include "foundation/singletons/on_back_press_listener.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

PopupMessage& PopupMessage::getInstance() {
    Ref<PopupMessage>& instance = InstanceOf<PopupMessage>();
    // A box that has shrunk away is passed over even though its node may last until the end of the
    // frame, as a message put on it would vanish with it. One that is still shrinking is returned,
    // and its next Show calls the close off.
    if (instance && !instance->IsGone()) return *instance;
    instance = {};
    // Inactive boxes are searched too, so that one that is merely switched off is reused before a
    // new one is made.
    for (const Ref<PopupMessage>& left : FindAllOfType<PopupMessage>(Inactive::Include)) {
        if (!left->IsGone()) return *(instance = left);
    }
    return Prefab<PopupMessage>::Load("Prefabs/UI/Common/PopupMessage").Instantiate();
}

void PopupMessage::OnCreate() {
    Popup::OnCreate();
    // Only the box that claims the instance is kept across scenes and listens for the back key.
    if (!ClaimInstance(*this)) return;
    GetNode().KeepAcrossScenes();
    GetNode().SetName("PopupMessage");
    OnBackPressListener::AddListenerForObject(GetNode(), Bind(this, &PopupMessage::OnBackPress));
}

void PopupMessage::Show(std::string_view msg, std::string_view title, std::string_view lbMiddle, Action<> onClickMiddle,
                        bool disableHide) {
    getInstance().ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle), disableHide);
}

void PopupMessage::ShowWithMsg(std::string_view msg, std::string_view title, std::string_view lbMiddle,
                               Action<> onClickMiddle, bool disableHide) {
    m_LbMsg->SetText(msg);
    ShowTwoButtons(false);
    m_LbMiddle->SetText(lbMiddle);
    m_OnClickMiddle = std::move(onClickMiddle);
    m_Heading->SetActive(!title.empty());
    if (!title.empty()) m_LbTitle->SetText(StringUtils::ToUpper(title));
    this->disableHide = disableHide;
    // A box that must not be hidden gives the back key no button, yet Enter and Space still reach
    // the middle one.
    m_BackPressPosition = disableHide ? ButtonPosition::None : ButtonPosition::Middle;
    m_EnterPosition = ButtonPosition::Middle;
    Show();
}

void PopupMessage::Show2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft,
                             std::string_view lbRight, Action<> onClickRight, ButtonPosition backPressPosition,
                             bool disableHide) {
    getInstance().ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight),
                                backPressPosition, disableHide);
}

void PopupMessage::Show2Btns(std::string_view msg, std::string_view title, std::string_view lbLeft,
                             Action<> onClickLeft, std::string_view lbRight, Action<> onClickRight,
                             ButtonPosition backPressPosition, bool disableHide) {
    PopupMessage& box = getInstance();
    box.ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight), backPressPosition,
                      disableHide);
    box.m_LbTitle->SetText(title);
}

void PopupMessage::ShowWith2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft,
                                 std::string_view lbRight, Action<> onClickRight, ButtonPosition backPressPosition,
                                 bool disableHide) {
    m_LbMsg->SetText(msg);
    ShowTwoButtons(true);
    m_LbLeft->SetText(lbLeft);
    m_LbRight->SetText(lbRight);
    m_OnClickLeft = std::move(onClickLeft);
    m_OnClickRight = std::move(onClickRight);
    // Lets go of the action left by an earlier one-button message, whose button is now hidden.
    m_OnClickMiddle = {};
    this->disableHide = disableHide;
    m_BackPressPosition = backPressPosition;
    // With two choices, Enter and Space press nothing by default. A caller who wants one of them
    // pressed sets the position after the show, as ShowQuitGame does.
    m_EnterPosition = ButtonPosition::None;
    Show();
}

void PopupMessage::ShowTwoButtons(bool two) {
    m_BtnLeft->SetActive(two);
    m_BtnRight->SetActive(two);
    m_BtnMiddle->SetActive(!two);
}

void PopupMessage::Show() {
    // Lets Press tell whether an action put a new message into this same box.
    ++m_Shown;
    Popup::Show();
}

void PopupMessage::HidePopup() {
    // Looks at the instance directly, since getInstance would build a box only to hide it.
    if (const Ref<PopupMessage> box = InstanceOf<PopupMessage>(); box && !box->IsGone()) box->Hide();
}

void PopupMessage::Press(const Action<>& action) {
    // A second press on a shrinking box would run its action twice.
    if (IsClosing()) return;
    // If the count is 3 at the press and the action shows another message here, it becomes 4 and
    // the box stays open for that message. If it is still 3 afterwards, the box hides. Without
    // this check, the hide would take the new message away with the old one.
    const int shown = m_Shown;
    CallIfSet(action);
    if (!disableHide && m_Shown == shown) HidePopup();
}

void PopupMessage::Update() {
    // Under the loading overlay the keys wait, as the back key does.
    if (PopupLoading::getInstance().IsBlocking()) return;
    // The position is read when the key is handled, not when it is offered, so a refilled box
    // answers with its current setting.
    UiKeys::Offer(Key::Enter, Key::Space, GetNode(), Bind(this, [this] { PressAt(m_EnterPosition); }));
}

void PopupMessage::PressAt(ButtonPosition position) {
    // Going through the click methods gives a key press the same handling as a tap on that button.
    switch (position) {
        case ButtonPosition::Left:
            return OnClickLeft();
        case ButtonPosition::Right:
            return OnClickRight();
        case ButtonPosition::Middle:
            return OnClickMiddle();
        case ButtonPosition::None:
            return;
    }
}

void PopupMessage::ShowNoInternet() {
    Show(LanguageUtils::GetNoInternetMsg(), LanguageUtils::GetNoInternetTitle(), "OK");
}

void PopupMessage::ShowQuitGame() {
    const auto text = [](std::string_view nameCode, std::string_view text) {
        return LanguageUtils::GetLocalizeString(nameCode, text, LanguageCategory::Common);
    };
    // Cancel carries no action, so pressing it only closes the box. The back key is given the left
    // button and therefore cancels instead of quitting.
    Show2Btns(
        text("exit_game_msg", "Do you want to exit?"), text("exit_cancel", "Cancel"), {}, text("exit_now", "Exit Now"),
        [] { World::RequestQuit(); }, ButtonPosition::Left);
    // Must follow the show, because ShowWith2Btns resets this to None. Enter and Space then press
    // Exit Now, while the back key still means Cancel.
    getInstance().m_EnterPosition = ButtonPosition::Right;
}

namespace {

using namespace kit;

void BuildPopupMessage(PopupMessage& popup) {
    Ref<Node> box;
    // What a fresh box's title says until a message gives one, as the two-button messages without a title do.
    const std::string title = StringUtils::ToUpper(LanguageUtils::GetLocalizeString("notice", "Notice"));
    // The heading is bound twice: as a label, whose text the messages set, and as a node, which
    // ShowWithMsg switches off when the title is empty.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Noti), .content = &box},
           Heading(title).Into(popup.m_LbTitle).Into(popup.m_Heading), Spacer(8), Paragraph().Into(popup.m_LbMsg),
           Spacer(8),
           Row({.gap = 16},
               Button("BtnLeft", "Cancel", Tone::Neutral)
                   .OnTap(popup, &PopupMessage::OnClickLeft)
                   .Into(popup.m_BtnLeft)
                   .Into(popup.m_LbLeft),
               Button("BtnMiddle", "OK")
                   .OnTap(popup, &PopupMessage::OnClickMiddle)
                   .Into(popup.m_BtnMiddle)
                   .Into(popup.m_LbMiddle),
               Button("BtnRight", "OK")
                   .OnTap(popup, &PopupMessage::OnClickRight)
                   .Into(popup.m_BtnRight)
                   .Into(popup.m_LbRight)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
    // The base class scales the first of these and fades the second without checking for null in
    // Show and Hide, so both must be bound before the box is first shown. The backdrop is looked
    // up by its node name, which has to stay the same as in the dialog.
    popup.popup = box->Get<UiImage>();
    popup.popupBG = popup.GetNode().FindChild("Backdrop")->Get<UiImage>();
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupMessage", BuildPopupMessage);
