#pragma once

#include "engine/scene/component.h"

// The arena that a boss wave raises round the hero: a ring or a rectangle of posts. Boss subwaves stand their bosses
// in a row across it.
// TODO(enemies): the posts, raising, holding the hero and tearing down.
class BossFence : public Component {
public:
    Vec2 m_CenterPos{0, 0};
    bool m_IsCircularFence = false;
    int m_CircularRadius = 5;
    float m_HalfWidth = 5;
    float m_HalfHeight = 5;
};
