/*
 * Builds the login scene and the terms popup and ties their buttons to SceneLogin and PopupTerm.
 * The builders hold no logic of their own: each tap goes straight to a method of the owner, and
 * GV_SCENE and GV_TEMPLATE register the two under the keys by which they are later asked for.
 */
#include "app/login/popup_term.h"
#include "app/login/scene_login.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/loading/splash_title.h"
#include "foundation/popups/popup_order.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"

using namespace kit;

namespace {

// Serves the localized texts of both screens, apart from the two link buttons of the popup, whose
// terms lie in the Settings category.
constexpr LanguageCategory kTexts = LanguageCategory::Default;

// Over the splash's dusk: the title, and the two ways in, the quicker one on top.
void BuildSceneLogin(SceneLogin& scene) {
    Page(scene, {.backdrop = "UI/Splash/splash"},
         Column({.gap = 0}, Image("UI/Splash/logo").Size(200), Title("GORVASK").FontSize(80).Outlined())
             .At(Anchor::Top, {0, -90}),
         Column({.gap = 18},
                Button("BtnPlayNow", "Play now", Tone::Confirm)
                    .Localized("login_play_now", kTexts)
                    .Width(420)
                    .OnTap(scene, &SceneLogin::ClickPlayNow)
                    .Into(scene.btnPlayNow),
                Button("BtnLogin", Tone::Info, Icon("UI/SignIn/Account", 44),
                       Text("Sign in").Localized("login_sign_in", kTexts))
                    .Width(420)
                    .OnTap(scene, &SceneLogin::ClickLogin)
                    .Into(scene.btnLogin),
                Caption("Signing in keeps your progress on every device")
                    .Localized("login_keeps_progress", kTexts)
                    .Outlined())
             .At(Anchor::Bottom, {0, 36}));
    KeepSplashGround(scene.GetNode());
    scene.GetNode().Add<MyCanvasScaler>();
}
// The scene is loaded by this key, so the builder must stay registered under the same SceneConfig
// constant that callers pass.
GV_SCENE(SceneConfig::SCENE_LOGIN, BuildSceneLogin);

// Only Agree moves the player on. The two link buttons open a page and leave the popup up, so the
// texts can be read before agreeing.
void BuildPopupTerm(PopupTerm& popup) {
    Dialog(popup, {.order = 700}, Heading("Before you play").Localized("term_title", kTexts),
           Paragraph("Please read our terms of service and privacy policy. By tapping Agree you accept them.")
               .Localized("term_desc", kTexts),
           Row({.gap = 12},
               SmallButton("BtnTOS", "Terms of service", Tone::Neutral)
                   .Localized("terms_of_service", LanguageCategory::Settings)
                   .OnTap(popup, &PopupTerm::ClickTOS),
               SmallButton("BtnPrivacy", "Privacy policy", Tone::Neutral)
                   .Localized("privacy_policy", LanguageCategory::Settings)
                   .OnTap(popup, &PopupTerm::ClickPrivacy)),
           Button("BtnAgree", "Agree", Tone::Confirm)
               .Localized("term_agree", kTexts)
               .Width(320)
               .OnTap(popup, &PopupTerm::ClickAgree));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
// The path must match the one that PopupTerm::getInstance passes, as it is how the popup finds
// this builder.
GV_TEMPLATE("Prefabs/UI/Home/PopupTerm", BuildPopupTerm);

}  // namespace
