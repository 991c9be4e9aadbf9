#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "foundation/world/move_direct.h"

class LineController;

// The short-lived tracer of a shot: a line of `length` from its place along x, gone a tenth of a second later.
class BulletLine : public Component {
public:
    static constexpr float kLifeTime = 0.1f;

    static Ref<BulletLine> Spawn(const Prefab<BulletLine>& prefab, Vec2 position, MoveDirect direct);
    void CastLine(MoveDirect direct);
    void UpdateLine();
    void Disappear();

    float length = 10;
    Ref<LineController> m_LineController;
    MoveDirect m_FireDirect = MoveDirect::Right;
};
