#pragma once

#include "engine/scene/component.h"

// The hero's reach for pickups: a pickup that enters its trigger starts flying to the hero at once, between the
// pickups' own range checks.
class ItemCollector : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

// An arrow at the edge of the view that points at its pickup while the pickup is off screen.
class ItemDropNavigation : public Component {
public:
    void LateUpdate() override;

    Ref<Node> m_Host;
    float m_Delta = 1.5f;  // how far inside the view's edge the arrow stays
    Ref<Node> m_ArrowRoot;
};
