// The scenes that SceneConfig names, each an empty page until its feature builds it. A feature's own scene takes the
// name whichever registers first.

#include "engine/scene/scenes.h"
#include "foundation/kit/screens.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/scene_config.h"

namespace {

void BuildEmptyScene(Node& root) {
    kit::Page(root);
    root.Add<MyCanvasScaler>();
}

constexpr const char* kScenes[] = {
    // Nothing loads it: the bag is the home's popup.
    SceneConfig::SCENE_INVENTORY,
    // Nothing loads them either: the shop is the home's tab, and its chests open in popups over it.
    SceneConfig::SCENE_SHOP,
    SceneConfig::SCENE_CHEST,
    // Nothing loads it: the endless league shows its own rankings.
    SceneConfig::SCENE_LEADER_BOARD,
};

void RegisterEmptyScenes() {
    for (const char* scene : kScenes) {
        if (!Scenes::Exists(scene))
            Templates::Register(fmt::format("Scenes/{}", scene), Templates::Typed(BuildEmptyScene));
    }
}
GV_TEMPLATES(RegisterEmptyScenes);

}  // namespace
