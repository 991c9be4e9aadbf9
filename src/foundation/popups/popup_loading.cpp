#include "foundation/popups/popup_loading.h"

#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/language_utils.h"

namespace {

constexpr float kHideSeconds = 0.2f;

}  // namespace

PopupLoading& PopupLoading::getInstance() {
    Ref<PopupLoading>& instance = InstanceOf<PopupLoading>();
    if (!instance)
        Prefab<PopupLoading>::Load("Prefabs/UI/Common/PopupLoading").Instantiate().GetNode().SetName("PopupLoading");
    return *instance;
}

void PopupLoading::OnCreate() {
    if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void PopupLoading::ShowWithMsg(std::string_view msg) {
    StopRoutine(hideTask);
    // Callers name the message as the English player reads it; its translation is the term of that name.
    m_LbMsg->SetText(LanguageUtils::GetLocalizeString(msg, msg, LanguageCategory::Common));
    SetActive(true);
    bgTransparent->SetActive(true);
    m_Root->SetActive(false);
    RestartRoutine(showLoadingFXTask, ShowLoadingFX());
}

void PopupLoading::HidePopup() {
    RestartRoutine(hideTask, HideLater(kHideSeconds));
}

void PopupLoading::ShowWithDelay(std::string_view msg, float hideDelay) {
    ShowWithMsg(msg);
    // A hide once the delay is up, which lets go a moment later as every hide does.
    RestartRoutine(hideTask, HideLater(hideDelay + kHideSeconds));
}

bool PopupLoading::IsBlocking() const {
    return bgTransparent->IsActive();
}

Routine PopupLoading::ShowLoadingFX() {
    co_await RealSeconds(0.5f);
    m_Root->SetActive(true);
}

Routine PopupLoading::HideLater(float delay) {
    co_await RealSeconds(delay);
    // The spinner's own wait goes on: it may still switch on inside the layer that is now off.
    bgTransparent->SetActive(false);
}

namespace {

using namespace kit;

void BuildPopupLoading(PopupLoading& popup) {
    Hud(popup, {.order = static_cast<int>(PopupOrder::Loading)},
        View("Blocker")
            .Cover()
            .Blocking()
            .Into(popup.bgTransparent)
            .Add(Panel(Tinted(shapes::kRing, palette::kGold).Size(72).Filled(0.7f, UiImage::Fill::Clockwise).Spin(-240),
                       Text().Into(popup.m_LbMsg))
                     .FitWidth()
                     .Named("Spinner")
                     .Into(popup.m_Root)
                     .At(Anchor::Center)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Loading);
    // Made on first use, which may be a hide: until something shows it, it neither blocks nor spins.
    popup.bgTransparent->SetActive(false);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupLoading", BuildPopupLoading);
