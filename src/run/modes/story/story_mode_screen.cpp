// The story scene as it opens:
//
//     StoryMode      SceneStoryMode
//       GameCamera   the run camera, which follows the hero
//       Map          the mission template, with its map and rounds
//       Heroes       the hero, placed at HeroStart
//       HeroControl  the steering
//       MainGameUI   the heads-up display
//       UIBossWarning the banner before a boss or huge wave
//       Darkness     the blackout round the hero, hidden unless the mission is dark

#include "run/modes/story/story_mode_screen.h"
#include "combat/input/hero_control_event_handler.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/hud/main_game_ui.h"
#include "run/hud/ui_boss_warning.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/movers/followers.h"

namespace {

constexpr const char* kGameCamera = "Prefabs/GamePlay/GameCamera";

void BuildStoryMode(SceneStoryMode& scene) {
    BuildStoryModeScene(scene);
}
GV_SCENE(SceneConfig::SCENE_STORY_MODE, BuildStoryMode);

}  // namespace

void BuildStoryModeScene(SceneStoryMode& scene) {
    Node& root = scene.GetNode();
    if (const Prefab<GameCameraController> camera = Prefab<GameCameraController>::Load(kGameCamera))
        scene.m_CameraController = camera.Instantiate({.parent = &root});
    scene.m_MapParent = root.AddChild("Map");
    scene.m_HeroParent = root.AddChild("Heroes");
    scene.m_HeroStartPos = scene.m_HeroParent->AddChild("HeroStart");
    scene.m_HeroControlEventHandler =
        Prefab<HeroControlEventHandler>::Load(HeroControlEventHandler::kTemplate).Instantiate({.parent = &root});
    scene.m_UIHeroControl = scene.m_HeroControlEventHandler->GetNode();
    scene.mainGameUI = Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate({.parent = &root});
    scene.m_UIBossWarning = Prefab<UIBossWarning>::Load(UIBossWarning::kTemplate).Instantiate({.parent = &root});
    scene.m_BlackoutEffect = Prefab<TargetFollower>::Load(InGameBase::kDarknessTemplate).Instantiate({.parent = &root});
    scene.m_BlackoutEffect->SetActive(false);
}
