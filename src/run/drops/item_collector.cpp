/*
 * Starts the collection of pickups that touch the collector, and points an arrow at a pickup
 * outside the view. The arrow's place and angle are worked out afresh at each LateUpdate from the
 * pickup, the hero and the camera.
 */
#include "run/drops/item_collector.h"

#include <cmath>
#include <numbers>

#include "combat/hero/hero_controller.h"
#include "engine/physics/collider.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"

void ItemCollector::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(ItemDropController::kTag)) return;
    if (const Ref<ItemDropController> pickup = other.Get<ItemDropController>()) pickup->DoStartCollected();
}

void ItemDropNavigation::LateUpdate() {
    if (!m_Host || !m_ArrowRoot || !InGameManager::HasInstance()) return;
    const InGameManager& run = InGameManager::getInstance();
    const GameCameraController* camera = run.m_Cam.Get();
    if (!camera) return;
    const Vec2 host = m_Host->Position();
    if (InGameManager::CheckPointInsideCamera(host)) {
        // Scaling to zero hides the arrow without switching its node off.
        m_ArrowRoot->SetLocalScale(0.0f);
        return;
    }
    m_ArrowRoot->SetLocalScale(1.0f);
    // The direction is taken from the hero, or from the middle of the view when there is none.
    const Vec2 from = run.m_Hero ? run.m_Hero->Position() : camera->Position();
    const Vec2 toward = host - from;
    const float angle = std::atan2(toward.y, toward.x);
    const Vec2 middle = camera->Position();
    const Vec2 half{camera->m_WidthToView / 2, camera->m_HeightToView / 2};
    // The top edge is where the run's bars end: above it the arrow would lie under them.
    const float top = camera->VisibleTop();
    // Each axis is clamped by itself, so a pickup far off diagonally puts the arrow in a corner.
    // With the view centred on 0, a width of 10 and an m_Delta of 0.5, a pickup at x 20 puts it at
    // 4.5.
    Vec2 at = host;
    if (at.y > top) at.y = top - m_Delta;
    if (at.y < middle.y - half.y) at.y = middle.y - half.y + m_Delta;
    if (at.x > middle.x + half.x) at.x = middle.x + half.x - m_Delta;
    if (at.x < middle.x - half.x) at.x = middle.x - half.x + m_Delta;
    // The angle is in radians and is turned into degrees here: a pickup straight above gives 90.
    m_ArrowRoot->SetRotation(angle * 180 / std::numbers::pi_v<float>);
    m_ArrowRoot->SetPosition(at);
}
