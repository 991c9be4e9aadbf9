#pragma once

#include "engine/scene/component.h"

enum class GameMode;

// In a level-design scene: shows the map of a mode's act from the level bundles, in place of the one shown before.
class LevelDesignAB : public Component {
public:
    void TestLoadMap();

    GameMode m_GameMode{};
    int m_Act = 1;
    int m_Mission = 1;
    Ref<Node> m_Map;
};
