#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class LineRenderer;
class ParticleSystem;

// A laser line between two points of the world, glowing at both ends. It deals no damage.
class LaserBeamController : public Component {
public:
    void OnCreate() override { StopBeam(); }
    void StartBeam(Vec2 start, Vec2 end);
    void StopBeam();
    // Only with both glows and the line.
    void UpdateBeamPos();

    Ref<ParticleSystem> beamStart, beamEnd;
    Ref<LineRenderer> beam;
    Vec2 m_StartPos{0, 0}, m_EndPos{0, 0};
};
