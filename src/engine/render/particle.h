#pragma once

#include "engine/core/affine.h"
#include "engine/render/particle_settings.h"

// One particle's whole life, drawn from a random stream. Nothing is ever stepped: where it is and how it looks at any
// age is a formula, so particles that nobody sees cost nothing.
class Particle {
public:
    Particle(const ParticleSettings& settings, RandomStream& random);

    // How far from the emitter, in its units, a particle can get and show, gravity aside.
    static float Reach(const ParticleSettings& settings);

    // The share of its life that it has lived; from 1 on it is dead. `longest` is the longest lifetime that the
    // effect allowed when it was born.
    float Progress(float age, float longest) const { return age / (m_ShareOfLongestLife * longest); }

    // `emitter` is where the emitter was at the birth, in the space that the result is in.
    Vec2 PositionAt(float age, const Affine& emitter) const;
    // For a sprite one unit wide.
    Affine TransformAt(float age, float progress, const Affine& emitter) const;
    Color ColorAt(float progress) const;

private:
    const ParticleSettings& m_Settings;
    float m_ShareOfLongestLife;
    Vec2 m_Start;
    Vec2 m_Velocity;
    float m_Orbit;
    float m_Size;
    float m_Rotation;
    float m_Spin;
    Color m_Color;
};
