#include "home/popups/popup_welcome.h"

#include "foundation/kit/kit.h"

using namespace kit;

namespace {

constexpr float kShownSeconds = 5;
constexpr float kHideSeconds = 0.5f;

}  // namespace

void PopupWelcome::Show() {
    SingletonPopup::Show();
    Invoke("Hide", kShownSeconds, [this] { Hide(); });
}

void PopupWelcome::Hide() {
    CancelInvoke("Hide");
    Invoke("OnHideFinish", kHideSeconds, [this] { OnHideFinish(); });
}

namespace {

void BuildPopupWelcome(PopupWelcome& popup) {
    Hud(popup, {.order = 650},
        Panel(Ribbon("Welcome, hero!").Localized("welcome_title", LanguageCategory::Home),
              Paragraph("The streets need you. Press Start to fight your way home.")
                  .Localized("welcome_msg", LanguageCategory::Home))
            .Width(520)
            .PopIn()
            .At(Anchor::Bottom, {0, 150}));
}
GV_TEMPLATE(PopupWelcome::kTemplate, BuildPopupWelcome);

}  // namespace
