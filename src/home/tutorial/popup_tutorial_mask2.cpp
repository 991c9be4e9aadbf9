/*
 * Places a ring over the node a tutorial step points at and turns taps into tutorial moves. Show
 * looks the target up by name, fits the ring to it and decides when the skip button may appear;
 * LateUpdate then keeps the ring on the target's button. A tap on the ring presses that button and
 * moves the tutorial on, while the background only answers with a toast. The builder at the end
 * makes the nodes these methods work on and leaves the ring and the skip button hidden until a
 * Show.
 */
#include "home/tutorial/popup_tutorial_mask2.h"

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/popups/toast.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/rect_utils.h"
#include "home/tutorial/tutorial_mgr.h"

namespace {

constexpr float kMaskSettleSeconds = 0.2f;
constexpr float kToastSeconds = 1;

void SetMaskPartShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The popup goes active at once, but a ring left from an earlier step stays hidden until Show has
// placed it. The lambda copies both strings, since the caller's may be gone when it runs.
void PopupTutorialMask2::ShowDelay(const std::string& targetname, bool canSkip, bool isNewScene,
                                   const std::string& msg) {
    SetActive(true);
    SetMaskPartShown(btnMask, false);
    CallFuncDelay::CallFunc(kMaskSettleSeconds, false, Bind(this, [this, targetname, canSkip, isNewScene, msg] {
                                Show(targetname, canSkip, isNewScene, msg);
                            }));
}

void PopupTutorialMask2::Show(const std::string& targetname, bool canSkip, bool isNewScene, const std::string& msg) {
    SingletonPopup::Show();
    const Ref<Node> target = Node::Find(targetname);
    SetMaskPartShown(btnSkip, canSkip);
    SetMaskPartShown(btnMask, true);
    if (target) {
        Show(*target, msg);
    } else {
        TutorialMgr::TargetNull(isNewScene);
    }
    // The ticket is taken before the early return, so that an immediate skip button also voids an
    // older timer. With two Shows in a row, the first timer holds 1, finds m_SkipTicket at 2 and
    // does nothing.
    const uint64_t ticket = ++m_SkipTicket;
    const int delay = MyFirebase::GetRemoteConfigInt("time_tutorial_skip", 5);
    // This must follow Show(*target, msg), which sets the normal background colour and would undo
    // the skip colour.
    if (delay < 1 || canSkip) return ShowSkipButton();
    CallFuncDelay::CallFunc(static_cast<float>(delay), false, Bind(this, [this, ticket] {
                                if (ticket == m_SkipTicket) ShowSkipButton();
                            }));
}

void PopupTutorialMask2::Show(Node& obj, const std::string& outSideMsg) {
    button_reference = obj.Get<UiButton>();
    m_ClickOutSideMsg =
        outSideMsg.empty() ? LanguageUtils::GetLocalizeShort("follow_tut", LanguageCategory::Default) : outSideMsg;
    if (backGroundImage) backGroundImage->SetColor(background_normal_color);
    // This first fit is the only one when button_reference is empty, because LateUpdate follows
    // nothing but a button.
    if (btnMask) MyUtils::FitTo(UiRect::Of(*btnMask), UiRect::Of(obj));
    PlayFocus();
}

// Focus: the frame closes in on the target once, then breathes.
void PopupTutorialMask2::PlayFocus() {
    if (!btnMask) return;
    // The breathing loop has no end, so the one from the previous target must be killed before the
    // scale starts again at 1.6.
    Tweens::Kill(*btnMask);
    btnMask->SetLocalScale(1.6f);
    Tweens::Scale(*btnMask, 1, 0.3f).SetEase(Ease::OutBack).InRealTime().OnComplete(Bind(this, [this] {
        if (btnMask) Tweens::Scale(*btnMask, 1.08f, 0.6f).SetLoops(-1, LoopMode::Yoyo).InRealTime();
    }));
}

void PopupTutorialMask2::ShowSkipButton() {
    if (backGroundImage) backGroundImage->SetColor(background_skip_color);
    SetMaskPartShown(btnSkip, true);
}

void PopupTutorialMask2::OnClickOutSide() {
    Toast::newInstance().showToast(m_ClickOutSideMsg, kToastSeconds);
}

void PopupTutorialMask2::OnButtonMaskClick() {
    // The target's own action runs before the tutorial advances. If the button is gone by now, the
    // step still counts as done.
    if (button_reference) button_reference->Click();
    TutorialMgr::NextAction();
}

void PopupTutorialMask2::NextAction() {
    TutorialMgr::NextAction();
}

void PopupTutorialMask2::Skip() {
    TutorialMgr::Skip();
}

void PopupTutorialMask2::LateUpdate() {
    if (!button_reference || !btnMask) return;
    // Fitted again after the frame's updates, so that the ring stays on a button that scrolls or
    // slides.
    MyUtils::FitTo(UiRect::Of(*btnMask), UiRect::Of(button_reference->GetNode()));
}

namespace {

using namespace kit;

void BuildPopupTutorialMask2(PopupTutorialMask2& popup) {
    popup.background_normal_color = palette::kDim;
    popup.background_skip_color = palette::kDim.WithAlpha(0.6f);
    Hud(popup, {.order = 1100},
        Tinted(shapes::kRounded, palette::kDim)
            .Cover(-40)
            .Named("Background")
            .OnTap(popup, &PopupTutorialMask2::OnClickOutSide)
            .Into(popup.backGroundImage),
        Tinted(shapes::kRing, palette::kGold)
            .Named("BtnMask")
            .At(Anchor::BottomLeft)
            .OnTap(popup, &PopupTutorialMask2::OnButtonMaskClick)
            .Hidden()
            .Into(popup.btnMask),
        SmallButton("BtnSkip", "Skip", Tone::Neutral)
            .Localized("skip", LanguageCategory::Tutorial)
            .OnTap(popup, &PopupTutorialMask2::Skip)
            .At(Anchor::TopRight, {-24, -120})
            .Hidden()
            .Into(popup.btnSkip));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo4, 100);
}
GV_TEMPLATE(PopupTutorialMask2::kTemplate, BuildPopupTutorialMask2);

}  // namespace
