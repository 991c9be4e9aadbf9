#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class BoxCollider;
class Collider;

// Hands on what enters and leaves its box, and sizes that box: the camera's view box and the reach of some pickups.
// Up to four thin bars may stand just outside the box, one on each side.
class ColliderDetector : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Half the box's width and height.
    void SetupRangeDetect(float rangeX, float rangeY);
    void SetupRangeDetect(float range) { SetupRangeDetect(range, range); }

    Ref<BoxCollider> m_BoxCollider;
    Action<Collider&> m_OnTriggerEnter2D;
    Action<Collider&> m_OnTriggerExit2D;
    float m_RangeDetectY = 10;
    float m_RangeDetectX = 6;
    Ref<BoxCollider> m_LeftCollider, m_RightCollider, m_TopCollider, m_BottomCollider;
};
