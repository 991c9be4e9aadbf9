#include "home/popups/popup_welcome.h"

#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"

using namespace kit;

namespace {

constexpr float kShownSeconds = 5;
constexpr float kHideSeconds = 0.5f;

}  // namespace

void PopupWelcome::Show() {
    SingletonPopup::Show();
    Invoke("Hide", kShownSeconds, [this] { Hide(); });
    // The greeting is the home's: the world map or a run that the player goes on to starts without it.
    Scenes::OnLoaded().Set(this, [this, home = Scenes::Current()](const std::string& scene) {
        if (scene == home) return;
        Scenes::OnLoaded().Remove(this);
        CancelInvoke("Hide");
        CancelInvoke("OnHideFinish");
        OnHideFinish();
    });
}

void PopupWelcome::Hide() {
    CancelInvoke("Hide");
    Scenes::OnLoaded().Remove(this);
    if (m_AnimShowUI) m_AnimShowUI->AnimHide();
    Invoke("OnHideFinish", kHideSeconds, [this] { OnHideFinish(); });
}

namespace {

void BuildPopupWelcome(PopupWelcome& popup) {
    // Over the hills between Start and the bar, clear of the world card and of Start; under every popup.
    Hud(popup, {.order = static_cast<int>(PopupOrder::Transparent) - 50},
        Column(
            {.gap = 0}, Ribbon("Welcome, hero!").Localized("welcome_title", LanguageCategory::Home),
            Caption("Press Start to fight your way home.").Localized("welcome_msg", LanguageCategory::Home).Outlined())
            .With<AnimShowUI>()
            .Into(popup.m_AnimShowUI)
            .At(Anchor::Bottom, {0, 158}));
}
GV_TEMPLATE(PopupWelcome::kTemplate, BuildPopupWelcome);

}  // namespace
