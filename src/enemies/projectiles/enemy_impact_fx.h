#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

// Where an enemy bullet burst: its splash swells and fades, then goes back to its pool.
class EnemyImpactFX : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SpriteRenderer> m_Sprite;
    float m_Duration = 0.28f;
};
