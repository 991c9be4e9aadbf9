/*
 * Shows one line of tutorial talk and times its two buttons. Show fills in the text, raises the
 * popup and then shows each button at once or after a wait set in remote config. A separate ticket
 * for each button makes a wait left over from an earlier line harmless. Taps go to TutorialMgr,
 * which decides what follows; the popup does not hide itself on them.
 */
#include "home/tutorial/popup_tutorial_dialog.h"

#include "data/save/account.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/player_name.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "home/tutorial/tutorial_mgr.h"

namespace {

constexpr float kNextPopSeconds = 0.4f;

void SetPartShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// Without player data the name placeholder is replaced with nothing.
void PopupTutorialDialog::Show(const std::string& msg, bool canSkip) {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (txtDialog)
        txtDialog->SetText(
            StringUtils::Replace(msg, "@player_name@", player ? PlayerName::Shown(player->username) : ""));
    // Also hides a skip button left visible by the previous line when this one may not be skipped
    // yet.
    SetPartShown(btnSkip, canSkip);
    SingletonPopup::Show();
    // Taken even when no wait follows, so it always outdates earlier waits. If line A holds ticket
    // 1 and line B takes 2 before A's wait ends, A's callback finds 1 != 2 and leaves B's button
    // alone.
    const uint64_t next = ++m_NextTicket;
    SetPartShown(btnNext, false);
    if (const int wait = MyFirebase::GetRemoteConfigInt("time_tutorial_next", 0); wait < 1) {
        ShowNextButton();
    } else {
        CallFuncDelay::CallFunc(static_cast<float>(wait), true, Bind(this, [this, next] {
                                    if (next == m_NextTicket) ShowNextButton();
                                }));
    }
    const uint64_t skip = ++m_SkipTicket;
    // A skippable line shows the button whatever the wait. Otherwise the default is 5 seconds, and
    // a setting of 0 or less also shows it at once.
    if (const int wait = MyFirebase::GetRemoteConfigInt("time_tutorial_skip", 5); wait < 1 || canSkip) {
        ShowSkipButton();
    } else {
        CallFuncDelay::CallFunc(static_cast<float>(wait), false, Bind(this, [this, skip] {
                                    if (skip == m_SkipTicket) ShowSkipButton();
                                }));
    }
}

// The button appears even without a label; only the pop, from 1.5 times the size down to 1, is
// left out. The pop runs in real time, so it does not depend on game speed.
void PopupTutorialDialog::ShowNextButton() {
    SetPartShown(btnNext, true);
    if (!txtNext) return;
    Node& label = txtNext->GetNode();
    label.SetLocalScale(1.5f);
    Tweens::Scale(label, 1, kNextPopSeconds).InRealTime();
}

void PopupTutorialDialog::ShowSkipButton() {
    SetPartShown(btnSkip, true);
}

void PopupTutorialDialog::Next() {
    TutorialMgr::NextAction();
}

void PopupTutorialDialog::Skip() {
    TutorialMgr::Skip();
}

namespace {

using namespace kit;

// The dim layer blocks taps on what lies behind the box. Both buttons start hidden because Show
// decides when each may appear.
void BuildPopupTutorialDialog(PopupTutorialDialog& popup) {
    Hud(popup, {.order = 1100}, View("Dim").Cover().Background(shapes::kRounded, palette::kDim).Blocking(),
        DialogBox(Row({.gap = 14}, Icon("Images/Character/Heroes/Icon/Knight", 120).Bob().Into(popup.imgCharacter),
                      Column({.gap = 10, .align = UiAlign::Start}, Title().Named("TxtName").Into(popup.txtName),
                             Paragraph().Named("TxtDialog").Into(popup.txtDialog))
                          .Grow()),
                  Row({.gap = 16},
                      SmallButton("BtnSkip", "Skip", Tone::Neutral)
                          .Localized("skip", LanguageCategory::Tutorial)
                          .OnTap(popup, &PopupTutorialDialog::Skip)
                          .Hidden()
                          .Into(popup.btnSkip),
                      Button("BtnNext", Tone::Confirm,
                             Text("Next").Localized("tut_next", LanguageCategory::Tutorial).Into(popup.txtNext))
                          .OnTap(popup, &PopupTutorialDialog::Next)
                          .Hidden()
                          .Into(popup.btnNext)))
            .Width(580)
            .At(Anchor::Bottom, {0, 200}));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo4, 100);
}
GV_TEMPLATE(PopupTutorialDialog::kTemplate, BuildPopupTutorialDialog);

}  // namespace
