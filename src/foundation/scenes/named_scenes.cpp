// The scenes that SceneConfig names, each an empty page until its feature builds it.

#include "engine/scene/scenes.h"
#include "foundation/kit/screens.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"

namespace {

void BuildEmptyScene(Node& root) {
    kit::Page(root);
    root.Add<MyCanvasScaler>();
}

}  // namespace

// TODO(app): the splash and the check for asset bundles.
GV_SCENE(SceneConfig::SCENE_SPLASH, BuildEmptyScene);
GV_SCENE(SceneConfig::SCENE_CHECK_ASSETS, BuildEmptyScene);
// TODO(backend): signing in.
GV_SCENE(SceneConfig::SCENE_LOGIN, BuildEmptyScene);
// TODO(home): the home hub and the world map.
GV_SCENE(SceneConfig::SCENE_HOME, BuildEmptyScene);
GV_SCENE(SceneConfig::SCENE_WORLD, BuildEmptyScene);
// TODO(loadout): heroes, their gear and the bag.
GV_SCENE(SceneConfig::SCENE_EQUIPMENT, BuildEmptyScene);
GV_SCENE(SceneConfig::SCENE_UPGRADE, BuildEmptyScene);
GV_SCENE(SceneConfig::SCENE_INVENTORY, BuildEmptyScene);
// TODO(shop): the shop and its chests.
GV_SCENE(SceneConfig::SCENE_SHOP, BuildEmptyScene);
GV_SCENE(SceneConfig::SCENE_CHEST, BuildEmptyScene);
// TODO(run): the modes that are played as runs.
GV_SCENE(SceneConfig::SCENE_STORY_MODE, BuildEmptyScene);
GV_SCENE(SceneConfig::SCENE_BOSS_RAID_MODE, BuildEmptyScene);
GV_SCENE(SceneConfig::SCENE_ENDLESS, BuildEmptyScene);
// TODO(events): the season and mini events.
GV_SCENE(SceneConfig::SCENE_EVENT, BuildEmptyScene);
// TODO(progression): the rankings.
GV_SCENE(SceneConfig::SCENE_LEADER_BOARD, BuildEmptyScene);
