/*
 * Looks up a rig's area by name, builds a matching trigger once, and then moves, turns and scales
 * the node with the area's bone in each LateUpdate while the area is on.
 */
#include "engine/animation/hit_area.h"

#include "engine/animation/bone_follower.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

void HitArea::OnCreate() {
    const RigData* data = m_Rig->Data();
    m_Area = data ? data->FindArea(m_Name) : RigData::kNone;
    if (m_Area == RigData::kNone) {
        return Log::Error("Missing area '{}' in the rig '{}'", m_Name, data ? data->path : "");
    }
    const RigData::Area& area = data->areas[m_Area];
    if (area.round) {
        m_Collider = GetNode().Add<CircleCollider>(area.size.x / 2, Collider::Trigger);
    } else {
        m_Collider = GetNode().Add<BoxCollider>(area.size, Collider::Trigger);
    }
    // Stays off until LateUpdate finds the area switched on.
    m_Collider->SetEnabled(false);
}

void HitArea::LateUpdate() {
    if (!m_Collider) return;
    const bool on = m_Rig && m_Rig->IsLive() && m_Rig->IsAreaOn(m_Area);
    m_Collider->SetEnabled(on);
    if (!on) return;

    const RigData::Area& area = m_Rig->Data()->areas.at(m_Area);
    Affine world = Bone(*m_Rig, area.bone).WorldTransform();
    // The area's centre is given in the bone's space, so it goes through the bone's transform
    // before replacing the origin.
    world.origin = world.Point(area.center);
    Node& node = GetNode();
    PlaceNodeAt(node, world, true);
    const Affine local = node.Parent() ? node.Parent()->WorldTransform().Inverse() * world : world;
    // PlaceNodeAt sets only position and rotation; the lengths of the local axes supply the scale.
    node.SetLocalScale({Length(local.x), Length(local.y)});
}

void HitArea::OnDisable() {
    if (m_Collider) m_Collider->SetEnabled(false);
}
