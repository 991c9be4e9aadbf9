/*
 * Builds the node tree of the resource check: the title at the top and, at the bottom, a panel
 * with an icon, a tip line and a progress bar. The builder fills txtTip, m_PrgBar and m_PrgFill,
 * through which SceneCheckAssets later drives the display, and GV_SCENE registers it under
 * SCENE_CHECK_ASSETS.
 */
#include "app/assets_check/scene_check_assets.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/loading/splash_title.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"

using namespace kit;

namespace {

// The splash's dusk behind, so that the way from the splash into the game reads as one scene.
void BuildCheckAssets(SceneCheckAssets& scene) {
    Page(scene, {.backdrop = "UI/Splash/splash"},
         Column({.gap = 0}, Image("UI/Splash/logo").Size(180), Title("GORVASK").FontSize(72).Outlined())
             .At(Anchor::Top, {0, -90}),
         Panel(Column({.gap = 14}, Icon("UI/Splash/package", 96),
                      Paragraph("Checking resources").Outlined().Named("TxtTip").Into(scene.txtTip),
                      Bar(Tone::Info, 0).Height(30).Named("PrgBar").Into(scene.m_PrgBar).Into(scene.m_PrgFill)))
             .FillWidth(48)
             .At(Anchor::Bottom, {0, 90}));
    KeepSplashGround(scene.GetNode());
    scene.GetNode().Add<MyCanvasScaler>();
}
GV_SCENE(SceneConfig::SCENE_CHECK_ASSETS, BuildCheckAssets);

}  // namespace
