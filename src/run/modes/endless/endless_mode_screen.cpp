// The endless scene as it opens: the story scene's camera, map parent, heroes, steering (with its party bar), display
// and blackout, with the endless round controller under the map and the floor and fade layer over the display.
//
//     EndlessMode    SceneEndlessMode
//       GameCamera   the run camera, which follows the hero in control
//       Map
//         Endless    MissionEndlessController, with the endless record; each floor's map and round go under it
//       Heroes       the party, placed at HeroStart
//       HeroControl  the steering and the party bar
//       MainGameUI   the heads-up display
//       EndlessHud   the floor, and the black layer between floors

#include "combat/input/hero_control_event_handler.h"
#include "data/catalogue/worlds/room_model.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/hud/main_game_ui.h"
#include "run/hud/ui_boss_warning.h"
#include "run/modes/endless/endless_hud.h"
#include "run/modes/endless/mission_endless_controller.h"
#include "run/modes/endless/scene_endless_mode.h"
#include "run/movers/followers.h"

namespace {

constexpr const char* kCameraTemplate = "Prefabs/GamePlay/GameCamera";

// The record that every endless round fights under; its maps come from the pools.
Shared<RoomModel> EndlessRecord() {
    return MakeShared<RoomModel>(RoomModel{.m_WorldID = 1});
}

void BuildEndlessMode(SceneEndlessMode& scene) {
    Node& root = scene.GetNode();
    if (const Prefab<GameCameraController> camera = Prefab<GameCameraController>::Load(kCameraTemplate))
        scene.m_CameraController = camera.Instantiate({.parent = &root});
    scene.m_MapParent = root.AddChild("Map");
    MissionEndlessController& controller = scene.m_MapParent->AddChild("Endless").Add<MissionEndlessController>();
    controller.m_RoomModel = EndlessRecord();
    scene.m_MissionEndlessController = controller;
    scene.m_HeroParent = root.AddChild("Heroes");
    scene.m_HeroStartPos = scene.m_HeroParent->AddChild("HeroStart");
    scene.m_HeroControlEventHandler =
        Prefab<HeroControlEventHandler>::Load(HeroControlEventHandler::kTemplate).Instantiate({.parent = &root});
    scene.m_UIHeroControl = scene.m_HeroControlEventHandler->GetNode();
    scene.m_HeroTeam = scene.m_HeroControlEventHandler->heroTeamController;
    scene.mainGameUI = Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate({.parent = &root});
    scene.m_UIBossWarning = Prefab<UIBossWarning>::Load(UIBossWarning::kTemplate).Instantiate({.parent = &root});
    EndlessHud& hud = Prefab<EndlessHud>::Load(EndlessHud::kTemplate).Instantiate({.parent = &root});
    scene.m_FloorText = hud.m_FloorText;
    controller.m_TransitionCanvas = hud.m_FadeLayer;
    scene.m_BlackoutEffect = Prefab<TargetFollower>::Load(InGameBase::kDarknessTemplate).Instantiate({.parent = &root});
    scene.m_BlackoutEffect->SetActive(false);
}
GV_SCENE(SceneConfig::SCENE_ENDLESS, BuildEndlessMode);

}  // namespace
