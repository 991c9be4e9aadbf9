#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class AudioSource;
class LineRenderer;
class ParticleSystem;

// A crackling stream of bolts with sparks and its sound, from its first frame until DoEndFire. It deals no damage.
class ElectricFireController : public Component {
public:
    void OnStart() override { DoStartFire(); }
    void DoStartFire();
    void DoEndFire();

    // The bolts: a crackling line, shown while it emits.
    Ref<LineRenderer> m_LightingPath;
    Ref<Node> m_StartTransform, m_EndTransform;
    Ref<AudioSource> m_EmissionSound;
    Ref<ParticleSystem> m_EmissionParticleSystem;
};
