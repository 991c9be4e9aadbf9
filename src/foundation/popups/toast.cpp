#include "foundation/popups/toast.h"

#include "engine/render/screen.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"

namespace {

constexpr char kTemplate[] = "Prefabs/Utils/Toast";
// Where a toast stands when no control was pressed: above the bottom of the screen, in canvas units.
constexpr Vec2 kLowInTheMiddle{0, 260};
// Between a toast and the control that it answers, and from the screen's sides, in canvas units.
constexpr float kGap = 20;

Toast& Make() {
    Toast& toast = Prefab<Toast>::Load(kTemplate).Instantiate();
    toast.GetNode().SetName("Toast");
    return toast;
}

}  // namespace

Toast& Toast::getInstance() {
    Ref<Toast>& instance = InstanceOf<Toast>();
    if (!instance) instance = Make();
    return *instance;
}

Toast& Toast::newInstance() {
    return Make();
}

void Toast::OnCreate() {
    if (!ClaimInstance(*this)) return;
    GetNode().KeepAcrossScenes();
    currentColor = txt->GetColor();
    m_RestScale = mainTextHolder->LocalScale();
}

void Toast::showToast(std::string_view text, float duration) {
    SimpleLog::Log("Show toast", duration);
    SetActive(true);
    txt->SetText(text);
    mainTextHolder->SetLocalScale(m_RestScale);
    PlaceBeside(UiButton::Clicking());
    // Back to the template's size: a request during the pop-in would otherwise keep the panel enlarged.
    mainTextHolder->SetLocalScale(2.5f);
    Tweens::Scale(*mainTextHolder, m_RestScale, 0.2f).InRealTime();
    // The whole panel fades with its text.
    UiGroup& group = mainTextHolder->GetOrAdd<UiGroup>();
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(group, 1, 0.1f))
        .AppendInterval(duration)
        .Append(Tweens::Fade(group, 0, 0.1f))
        .AppendCallback([this] { GetNode().Destroy(); })
        .InRealTime();
}

// Above the control in the lower half of the screen, below it in the upper half, and never past a side.
void Toast::PlaceBeside(const Ref<UiButton>& pressed) {
    UiRect& rect = UiRect::Of(*mainTextHolder);
    rect.SetAnchoredPosition(kLowInTheMiddle);
    if (!pressed || !pressed->IsActive()) return;
    const Rect control = Ui::ScreenRect(pressed->GetNode());
    const Rect toast = Ui::ScreenRect(*mainTextHolder);
    if (rect.Size().y <= 0 || toast.Size().y <= 0) return;
    const float pixels = toast.Size().y / rect.Size().y;
    const Vec2 screen = Screen::Size();
    const Vec2 half = toast.Size() / 2.0f;
    const float gap = kGap * pixels;
    const float y = control.Center().y < screen.y / 2 ? control.max.y + gap + half.y : control.min.y - gap - half.y;
    const float side = half.x + gap;
    const float x = side * 2 > screen.x ? screen.x / 2 : std::clamp(control.Center().x, side, screen.x - side);
    rect.SetAnchoredPosition(kLowInTheMiddle + (Vec2{x, y} - toast.Center()) / pixels);
}

void Toast::ShowComingSoon() {
    getInstance().showToast(
        StringUtils::ToUpper(LanguageUtils::GetLocalizeString("coming_soon", "Coming soon!", LanguageCategory::Common)),
        1);
}

void Toast::ShowNoInternet(std::string_view name_code) {
    getInstance().showToast(
        LanguageUtils::GetLocalizeString(name_code, "Please turn on your internet connection and try again!",
                                         LanguageCategory::ErrorCode),
        2.5f);
}

void Toast::ShowNoAdAvailable(std::string_view name_code) {
    getInstance().showToast(
        LanguageUtils::GetLocalizeString(name_code, "Ad is not ready!", LanguageCategory::ErrorCode), 2.5f);
}

void Toast::forceHideToast() {
    StopAllRoutines();
    SetActive(false);
}

namespace {

using namespace kit;

void BuildToast(Toast& toast) {
    Hud(toast, {.order = static_cast<int>(PopupOrder::Loading) + 100},
        Panel(Text().FontSize(font::kBody).Wrapped().MaxWidth(520).Into(toast.txt))
            .FitWidth()
            .Named("Holder")
            .Alpha(0)
            .Into(toast.mainTextHolder)
            .At(Anchor::Bottom, kLowInTheMiddle));
}

}  // namespace

GV_TEMPLATE(kTemplate, BuildToast);
