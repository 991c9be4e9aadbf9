/*
 * Relays trigger events to whichever callbacks are set, and lays out the box and its bars around
 * the parent's origin.
 */
#include "rules/field/camera/collider_detector.h"

#include "engine/physics/collider.h"

namespace {

void PlaceBar(const Ref<BoxCollider>& bar, Vec2 at, Vec2 size) {
    if (!bar) return;
    bar->GetNode().SetLocalPosition(at);
    // With the offset at zero, the node's position alone places the bar.
    bar->m_Offset = {0, 0};
    bar->m_Size = size;
}

}  // namespace

void ColliderDetector::OnTriggerEnter(Collider& other) {
    if (m_OnTriggerEnter2D) m_OnTriggerEnter2D(other);
}

void ColliderDetector::OnTriggerExit(Collider& other) {
    if (m_OnTriggerExit2D) m_OnTriggerExit2D(other);
}

void ColliderDetector::SetupRangeDetect(float rangeX, float rangeY) {
    GetNode().SetLocalPosition({0, 0});
    m_RangeDetectX = rangeX;
    m_RangeDetectY = rangeY;
    if (m_BoxCollider) {
        m_BoxCollider->m_Offset = {0, 0};
        m_BoxCollider->m_Size = {2 * rangeX, 2 * rangeY};
    }
    // Bars are 1 thick, so a centre half a unit out makes them touch the box. The extra 2 in
    // length closes the corners: ranges 5 and 8 put the top bar at y 8.5, reaching x 6 on both
    // sides, where the side bars end.
    PlaceBar(m_TopCollider, {0, rangeY + 0.5f}, {2 * rangeX + 2, 1});
    PlaceBar(m_BottomCollider, {0, -(rangeY + 0.5f)}, {2 * rangeX + 2, 1});
    PlaceBar(m_LeftCollider, {-(rangeX + 0.5f), 0}, {1, 2 * rangeY + 2});
    PlaceBar(m_RightCollider, {rangeX + 0.5f, 0}, {1, 2 * rangeY + 2});
}
