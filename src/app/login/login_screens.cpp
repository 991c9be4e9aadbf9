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

// Over the splash's dusk: the title, and the two ways in, the quicker one on top.
void BuildSceneLogin(SceneLogin& scene) {
    Page(scene, {.backdrop = "UI/Splash/splash"},
         Column({.gap = 0}, Image("UI/Splash/logo").Size(200), Title("GORVASK").FontSize(80).Outlined())
             .At(Anchor::Top, {0, -90}),
         Column({.gap = 18},
                Button("BtnPlayNow", "Play now", Tone::Confirm)
                    .Width(420)
                    .OnTap(scene, &SceneLogin::ClickPlayNow)
                    .Into(scene.btnPlayNow),
                Button("BtnLogin", Tone::Info, Icon("UI/SignIn/Account", 44), Text("Sign in"))
                    .Width(420)
                    .OnTap(scene, &SceneLogin::ClickLogin)
                    .Into(scene.btnLogin),
                Caption("Signing in keeps your progress on every device").Outlined())
             .At(Anchor::Bottom, {0, 36}));
    KeepSplashGround(scene.GetNode());
    scene.GetNode().Add<MyCanvasScaler>();
}
GV_SCENE(SceneConfig::SCENE_LOGIN, BuildSceneLogin);

void BuildPopupTerm(PopupTerm& popup) {
    Dialog(popup, {.order = 700}, Heading("Before you play"),
           Paragraph("Please read our terms of service and privacy policy. By tapping Agree you accept them."),
           Row({.gap = 12}, SmallButton("BtnTOS", "Terms of service", Tone::Neutral).OnTap(popup, &PopupTerm::ClickTOS),
               SmallButton("BtnPrivacy", "Privacy policy", Tone::Neutral).OnTap(popup, &PopupTerm::ClickPrivacy)),
           Button("BtnAgree", "Agree", Tone::Confirm).Width(320).OnTap(popup, &PopupTerm::ClickAgree));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Home/PopupTerm", BuildPopupTerm);

}  // namespace
