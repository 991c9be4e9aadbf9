#pragma once

#include "run/modes/story/scene_story_mode.h"

// The story scene of the level-design scenes: it plays the current mode and world like a story run, but always as a
// new run, never resuming a saved one.
class SceneLevelDesign : public SceneStoryMode {
public:
    void OnCreate() override;
};
