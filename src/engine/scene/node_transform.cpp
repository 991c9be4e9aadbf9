#include "engine/scene/node.h"

// A stale node's descendants are all stale, so marking can stop at the first one that is. A body that physics moves
// every step mostly has its children still stale from the step before: they need not be looked at again.
void Node::MarkMoved() {
    if (std::exchange(m_WorldStale, true) || m_ChildrenStale) return;
    m_ChildrenStale = true;
    for (Node* child : m_Children) {
        if (!child->m_WorldStale) child->MarkMoved();
    }
}

void Node::RefreshWorldTransform() const {
    m_World = m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
    m_WorldStale = false;
    if (m_Parent) m_Parent->m_ChildrenStale = false;
}

Affine Node::LocalTransform() const {
    Affine local = Affine::From(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Mirrored) {
        local.x.x = -local.x.x;
        local.y.x = -local.y.x;
    }
    return local;
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(m_LocalRotation, degrees) != degrees) MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
}

void Node::SetMirrored(bool mirrored) {
    if (std::exchange(m_Mirrored, mirrored) != mirrored) MarkMoved();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

bool Node::IsMirroredInWorld() const {
    return m_Mirrored != (m_Parent && m_Parent->IsMirroredInWorld());
}

float Node::Rotation() const {
    return (m_Parent ? m_Parent->Rotation() : 0) + (IsMirroredInWorld() ? -m_LocalRotation : m_LocalRotation);
}

void Node::SetRotation(float degrees) {
    const float own = degrees - (m_Parent ? m_Parent->Rotation() : 0);
    SetLocalRotation(IsMirroredInWorld() ? -own : own);
}

Vec2 Node::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}
