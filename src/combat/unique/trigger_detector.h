#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Collider;

// Passes every contact of its trigger on to whoever listens.
class TriggerDetector : public Component {
public:
    void OnTriggerEnter(Collider& other) override { CallIfSet(m_OnTriggerEntered, other); }

    Action<Collider&> m_OnTriggerEntered;
};
