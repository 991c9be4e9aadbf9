#include "app/splash/scene_splash.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/loading/splash_loader.h"
#include "foundation/loading/splash_title.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"

using namespace kit;

namespace {

// The emblem and the title high up, the hero in the dusk, and the bar low down where the thumb is.
void BuildSplashScreen(SceneSplash& scene) {
    Ref<Node> logo;
    Page(scene, {.backdrop = "UI/Splash/splash"}, SplashTitle(logo),
         Column({.gap = 12}, Bar(Tone::Reward, 0.05f).Height(30).FillWidth(40).Named("PrgBar").Into(scene.m_PrgBar),
                Caption().Outlined().Named("TxtTip").Into(scene.txtTip))
             .FillWidth(40)
             .At(Anchor::Bottom, {0, 80}));
    KeepSplashGround(scene.GetNode());
    scene.m_SplashLoader = scene.GetNode().Add<SplashLoader>();
    scene.m_SplashLoader->imgSplash = scene.GetNode().FindChild("Backdrop");
    scene.m_SplashLoader->imgLogo = logo;
    scene.GetNode().Add<MyCanvasScaler>();
}
GV_SCENE(SceneConfig::SCENE_SPLASH, BuildSplashScreen);

}  // namespace
