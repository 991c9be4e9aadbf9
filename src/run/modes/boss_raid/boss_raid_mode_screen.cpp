// The boss raid's scene as it opens: the story scene's camera, map parent, hero, steering, display, boss banner and
// blackout (story_mode_screen.h); its mission template goes under the map when the scene loads it.

#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "run/modes/boss_raid/scene_boss_raid_mode.h"
#include "run/modes/story/story_mode_screen.h"

namespace {

void BuildBossRaidMode(SceneBossRaidMode& scene) {
    BuildStoryModeScene(scene);
}
GV_SCENE(SceneConfig::SCENE_BOSS_RAID_MODE, BuildBossRaidMode);

}  // namespace
