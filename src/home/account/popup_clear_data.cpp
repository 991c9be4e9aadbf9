/*
 * Shows one shared confirmation box and runs the stored action that matches the answer.
 * ShowClearPopup fetches or makes the box through getInstance, and ShowPopup stores the actions
 * before showing it. Both buttons and the back press end in Press, which runs the action first and
 * hides the box after it. The template at the end builds the box and wires its buttons.
 */
#include "home/account/popup_clear_data.h"

#include "engine/scene/prefab.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/singletons/on_back_press_listener.h"
#include "foundation/singletons/singleton_object.h"

PopupClearData& PopupClearData::getInstance() {
    Ref<PopupClearData>& instance = InstanceOf<PopupClearData>();
    if (instance && !instance->IsGone()) return *instance;
    // A box that has shrunk away goes at the end of the frame; the new one takes its place.
    instance = {};
    // The slot is not filled here: the new box claims it in OnCreate.
    return Prefab<PopupClearData>::Load(kTemplate).Instantiate();
}

void PopupClearData::ShowClearPopup(Action<> onClickDelete, Action<> onClickClose, bool disableHide) {
    getInstance().ShowPopup(std::move(onClickDelete), std::move(onClickClose), disableHide);
}

void PopupClearData::HidePopup() {
    // Reads the slot directly, since getInstance would make a box only to hide it.
    if (const Ref<PopupClearData> box = InstanceOf<PopupClearData>(); box && !box->IsGone()) box->Hide();
}

void PopupClearData::OnCreate() {
    Popup::OnCreate();
    // A box that fails to claim the slot stops here, before it is kept across scenes or listens
    // for the back press.
    if (!ClaimInstance(*this)) return;
    GetNode().KeepAcrossScenes();
    GetNode().SetName("PopupClearData");
    // The back press counts as Cancel, so it runs the close action and obeys disableHide as the
    // button does.
    OnBackPressListener::AddListenerForObject(GetNode(), Bind(this, &PopupClearData::OnClickCancel));
}

void PopupClearData::ShowPopup(Action<> onClickDelete, Action<> onClickClose, bool disableHide) {
    m_BtnDelete->GetNode().SetActive(true);
    m_BtnCancel->GetNode().SetActive(true);
    // A call while the box is already up replaces both actions, so only the latest caller hears
    // the answer.
    m_OnClickDelete = std::move(onClickDelete);
    m_OnClickClose = std::move(onClickClose);
    this->disableHide = disableHide;
    Show();
}

void PopupClearData::OnClickDelete() {
    Press(m_OnClickDelete);
}

void PopupClearData::OnClickCancel() {
    Press(m_OnClickClose);
}

void PopupClearData::Press(const Action<>& action) {
    // A second press on a shrinking box would delete twice.
    if (IsClosing()) return;
    CallIfSet(action);
    // With disableHide the box stays up and can be pressed again, which runs the action again
    // until something hides it, such as HidePopup.
    if (!disableHide) Hide();
}

namespace {

using namespace kit;

void BuildPopupClearData(PopupClearData& popup) {
    Ref<Node> box;
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Noti), .content = &box},
           Heading("Clear data?", Tone::Danger)
               .Localized("clear_data_title", LanguageCategory::Settings)
               .Into(popup.m_LbTitle),
           Spacer(8),
           Paragraph("Your heroes, gear and progress are deleted from this device and from our server. This cannot be "
                     "undone.")
               .Localized("clear_data_msg", LanguageCategory::Settings)
               .Into(popup.m_LbMsg),
           Spacer(8),
           Row({.gap = 16},
               Button("BtnCancel", "Cancel", Tone::Neutral)
                   .Localized("cancel", LanguageCategory::Settings)
                   .OnTap(popup, &PopupClearData::OnClickCancel)
                   .Into(popup.m_BtnCancel),
               Button("BtnDelete", "Delete", Tone::Danger)
                   .Localized("delete", LanguageCategory::Settings)
                   .OnTap(popup, &PopupClearData::OnClickDelete)
                   .Into(popup.m_BtnDelete)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
    // Dialog has filled `box` through `.content` by now, so this must come after it.
    popup.popup = box->Get<UiImage>();
    // Found by name and used without a check, so the dialog must have a child called "Backdrop".
    popup.popupBG = popup.GetNode().FindChild("Backdrop")->Get<UiImage>();
}

}  // namespace

GV_TEMPLATE(PopupClearData::kTemplate, BuildPopupClearData);
