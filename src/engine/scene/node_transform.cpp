#include "engine/scene/node.h"

#include <span>

#include "engine/core/prefetch.h"

// A stale node's descendants are all stale, so marking can stop at the first one that is, and need only look at the
// children that have been brought up to date since. A body that physics moves every step mostly has a child or two
// that anybody asked about, among many that nobody did.
void Node::MarkMoved() const {
    if (std::exchange(m_WorldStale, true)) return;
    const auto mark = [](const Node* child) {
        child->m_Listed = false;
        child->MarkMoved();
    };
    if (m_FreshCount == kManyFresh) {
        std::ranges::for_each(m_Children, mark);
    } else {
        std::ranges::for_each(std::span(m_FreshChildren).first(m_FreshCount), mark);
    }
    m_FreshCount = 0;
}

void Node::NoteFresh(const Node& child) const {
    if (m_FreshCount < m_FreshChildren.size()) {
        m_FreshChildren[m_FreshCount++] = &child;
    } else {
        m_FreshCount = kManyFresh;
    }
}

void Node::ForgetFresh(const Node& child) const {
    if (m_FreshCount == kManyFresh) return;
    const std::span fresh = std::span(m_FreshChildren).first(m_FreshCount);
    *std::ranges::find(fresh, &child) = fresh.back();
    --m_FreshCount;
}

void Node::PrefetchMove() const {
    if (m_FreshCount == kManyFresh) return;
    for (const Node* child : std::span(m_FreshChildren).first(m_FreshCount)) Prefetch(&child->m_WorldStale, 1);
}

void Node::RefreshWorldTransform() const {
    m_World = m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
    m_WorldStale = false;
    if (m_Parent && !std::exchange(m_Listed, true)) m_Parent->NoteFresh(*this);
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
