#pragma once

class SceneStoryMode;

// Builds the story scene's frame under the scene's node: the run camera, the map parent, the hero's place, the
// steering, the heads-up display, the boss banner and the blackout. Scenes of the story family share it.
void BuildStoryModeScene(SceneStoryMode& scene);
