#include "run/modes/story/scene_level_design.h"

// A test map keeps the run state from loading the saved run; the map load then clears the switch again.
void SceneLevelDesign::OnCreate() {
    IS_TEST_MAP = true;
    SceneStoryMode::OnCreate();
}
