/*
 * Runs the one box that shows messages, loading and progress, and keeps it across scenes. Each way
 * of showing it starts from ResetPopup, switches on one panel and ends in AnimShow, which fades
 * the backdrop in; HidePopup clears the backdrop and has ResetPopup run again. BuildMyPopup makes
 * the nodes and fills the references, which the other methods use without checking them.
 */
#include "foundation/popups/my_popup.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/singletons/singleton_object.h"

using namespace kit;

namespace {

// The backdrop's full strength, about 0.78.
constexpr float kDimAlpha = 200.0f / 255;
// Seconds until a loading box shown without autoHide is hidden all the same, so that it cannot
// stay up for good.
constexpr float kFallbackHide = 10;

}  // namespace

// Looks for the box in three places: the stored instance, then one already in the scene, even if
// inactive, and last the template.
MyPopup& MyPopup::getInstance() {
    Ref<MyPopup>& instance = InstanceOf<MyPopup>();
    if (!instance) {
        Ref<MyPopup> found = FindFirstOfType<MyPopup>(Inactive::Include);
        if (!found) found = Prefab<MyPopup>::Load("Prefabs/UI/MyPopup").Instantiate();
        found->GetNode().SetName("MyPopup");
        instance = found;
    }
    return *instance;
}

void MyPopup::OnCreate() {
    // A second box stops here: it is neither kept across scenes nor reset.
    if (!ClaimInstance(*this)) return;
    GetNode().KeepAcrossScenes();
    // At once rather than at the first frame, which would wipe a box shown right after it was made.
    ResetPopup();
}

void MyPopup::Update() {
    // Stands still while a progress is shown, where the ring's fill carries the meaning.
    if (m_RotateProgress) m_ImgLoading->GetNode().Rotate(m_RotateSpeed * Time::Delta());
}

// Returns the box to a hidden, neutral state and drops the button callbacks, so that a new message
// never runs those of the last. It leaves m_OnProgressSuccess alone, which ShowFakeProgress relies
// on.
void MyPopup::ResetPopup() {
    for (const Ref<UiImage>& part : {m_PopupBG, m_PopupMessage, m_PopupLoading}) part->GetNode().SetActive(false);
    m_OnClickBtnLeft = m_OnClickBtnRight = m_OnClickBtnCenter = {};
    m_ImgLoading->SetFillAmount(1);
    m_RotateProgress = true;
    m_ImgLoading->GetNode().SetLocalRotation(0);
}

void MyPopup::ShowMessage(std::string_view title, std::string_view msg) {
    ResetPopup();
    m_PopupMessage->GetNode().SetActive(true);
    m_LbTitle->SetText(title);
    m_LbMsg->SetText(msg);
}

void MyPopup::ShowPopupMsg(std::string_view title, std::string_view msg, Action<> onClickCenter) {
    ShowMessage(title, msg);
    // ResetPopup does not touch the buttons, so each overload sets all three, or those of the
    // previous message would still show.
    m_BtnLeft->SetActive(false);
    m_BtnRight->SetActive(false);
    m_BtnCenter->SetActive(true);
    m_OnClickBtnCenter = std::move(onClickCenter);
    AnimShow();
}

void MyPopup::ShowPopupMsg(std::string_view title, std::string_view msg, std::string_view left, Action<> onClickLeft,
                           std::string_view right, Action<> onClickRight) {
    ShowMessage(title, msg);
    m_BtnLeft->SetActive(true);
    m_BtnRight->SetActive(true);
    m_BtnCenter->SetActive(false);
    m_LbBtnLeft->SetText(left);
    m_LbBtnRight->SetText(right);
    m_OnClickBtnLeft = std::move(onClickLeft);
    m_OnClickBtnRight = std::move(onClickRight);
    AnimShow();
}

void MyPopup::ShowLoading(std::string_view msg, bool autoHide, float timeShow) {
    ResetPopup();
    m_PopupLoading->GetNode().SetActive(true);
    m_LbMsgLoading->SetText(msg);
    AnimShow();
    // A hide still pending from an earlier loading box would close this one too soon.
    CancelInvoke("HidePopup");
    Invoke("HidePopup", autoHide ? timeShow : kFallbackHide, [this] { HidePopup(); });
}

void MyPopup::ShowPopupLoading(std::string_view msg, bool autoHide, float timeShow) {
    ShowLoading(msg, autoHide, timeShow);
}

void MyPopup::ShowPopupProgress(std::string_view msg, bool autoHide, float timeShow) {
    ShowLoading(msg, autoHide, timeShow);
    // Must follow ShowLoading, whose reset fills the ring and sets it turning.
    m_ImgLoading->SetFillAmount(0);
    m_RotateProgress = false;
}

// Despite its name, percent is a fraction: 0.25 fills a quarter of the ring, 1 all of it.
void MyPopup::SetProgress(float percent) {
    m_ImgLoading->SetFillAmount(percent);
}

void MyPopup::ShowFakeProgress(std::string_view msg, float timeShow, bool autoHide, Action<> onEndProgress) {
    m_OnProgressSuccess = std::move(onEndProgress);
    // Passes false because FakeProgress does the hiding at timeShow itself, just before it runs
    // the callback.
    ShowPopupLoading(msg, false, timeShow);
    StartRoutine(FakeProgress(timeShow, autoHide));
}

Routine MyPopup::FakeProgress(float timeShow, bool autoHide) {
    Log::Write(Log::Level::Info, "ShowSettings fake progress");
    co_await Seconds(timeShow);
    if (autoHide) HidePopup();
    // Empties the member before the call, so a callback that starts another fake progress does not
    // have its new callback wiped.
    CallIfSet(std::exchange(m_OnProgressSuccess, {}));
    Log::Write(Log::Level::Info, "ShowSettings fake progress end");
}

void MyPopup::AnimShow() {
    m_PopupBG->GetNode().SetActive(true);
    m_PopupBG->SetAlpha(0);
    // In real time, so the fade also runs while game time is paused.
    Tweens::Fade(*m_PopupBG, kDimAlpha, 0.5f).InRealTime();
}

void MyPopup::HidePopup() {
    CancelInvoke("HidePopup");
    // A fade-in still running would raise the alpha again after it is set to 0.
    Tweens::Kill(*m_PopupBG);
    m_PopupBG->SetAlpha(0);
    Invoke("AnimHideComplete", 0, [this] { ResetPopup(); });
}

// Leaves the box up, as the right button does; of the three only the center one hides it.
void MyPopup::OnClickLeft() {
    CallIfSet(m_OnClickBtnLeft);
}

void MyPopup::OnClickRight() {
    CallIfSet(m_OnClickBtnRight);
}

void MyPopup::OnClickCenter() {
    CallIfSet(m_OnClickBtnCenter);
    HidePopup();
}

namespace {

// Builds both panels into one popup; ResetPopup and the show methods decide which is seen. Each
// button fills two references, itself and its label.
void BuildMyPopup(MyPopup& popup) {
    const View message = DialogBox(Heading().Into(popup.m_LbTitle), Paragraph().Into(popup.m_LbMsg),
                                   Row(Button("BtnLeft", "Cancel", Tone::Neutral)
                                           .OnTap(popup, &MyPopup::OnClickLeft)
                                           .Into(popup.m_BtnLeft)
                                           .Into(popup.m_LbBtnLeft),
                                       Button("BtnRight", "OK")
                                           .OnTap(popup, &MyPopup::OnClickRight)
                                           .Into(popup.m_BtnRight)
                                           .Into(popup.m_LbBtnRight),
                                       Button("BtnCenter", "OK")
                                           .OnTap(popup, &MyPopup::OnClickCenter)
                                           .Into(popup.m_BtnCenter)
                                           .Into(popup.m_LbBtnCenter)))
                             .Named("PanelMessage")
                             .IntoBackground(popup.m_PopupMessage);
    // The bead on the ring shows it turning, or where a progress has got to.
    const View spinner = Stack(Tinted(shapes::kRing, palette::kInk.WithAlpha(0.5f)).Size(96),
                               Tinted(shapes::kRing, palette::kGold)
                                   .Size(96)
                                   .Filled(1, UiImage::Fill::Clockwise)
                                   .Into(popup.m_ImgLoading)
                                   .Add(Tinted(shapes::kCircle, palette::kPaper).Size(22).Over(Anchor::Top, {0, -6})));
    const View loading = DialogBox(spinner, Text().Into(popup.m_LbMsgLoading))
                             .Width(360)
                             .Named("PanelLoading")
                             .IntoBackground(popup.m_PopupLoading);
    kit::Popup(popup, {.order = static_cast<int>(PopupOrder::Loading)}, message, loading);
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Loading);
    // Found by name, and only now, because the backdrop does not exist until kit::Popup has built
    // the tree.
    popup.m_PopupBG = popup.GetNode().FindChild("Backdrop")->Get<UiImage>();
}

}  // namespace

// The name must match the one getInstance loads.
GV_TEMPLATE("Prefabs/UI/MyPopup", BuildMyPopup);
