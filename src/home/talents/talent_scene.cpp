/*
 * Puts the talent screen in a scene of its own: the builder lays the shared screen on a page,
 * OnCreate sets up the header over it, and the header's back arrow leads to OnClickBack.
 */
#include "home/talents/talent_scene.h"

#include "engine/core/callback.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/talents/talent_screen.h"

void TalentScene::OnCreate() {
    UIHeader& header = UIHeader::getInstance();
    header.Show();
    header.ShowOnlyMoney();
    // The arrow's callback is bound to this scene, as the header is a singleton and not part of
    // it.
    header.ShowTitle("talents", Bind(this, &TalentScene::OnClickBack));
}

void TalentScene::OnClickBack() {
    SceneHome::Open(SceneConfig::SCENE_UPGRADE, "");
}

namespace {

using namespace kit;

// Below the header.
constexpr float kHeaderRoom = 160;

// The spacer comes first and keeps the screen clear of the header.
void BuildTalentScene(TalentScene& scene) {
    Page(scene, {.gap = 8, .backdrop = "Home/HomeBg"}, Spacer(kHeaderRoom), TalentViews::Screen().FillWidth(16));
    scene.GetNode().Add<MyCanvasScaler>();
}
GV_SCENE(SceneConfig::SCENE_UPGRADE, BuildTalentScene);

}  // namespace
