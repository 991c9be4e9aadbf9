/*
 * Works out a particle from a settings block and a random stream, then answers for any age by
 * formula. The constructor makes all the draws; the other methods only read what it kept, so the
 * same seed and settings give the same particle again. TransformAt builds on PositionAt, and both
 * take the emitter's transform from the caller. Reach bounds what these formulas can yield, so a
 * change to the motion or the size must be matched there.
 */
#include "engine/render/particle.h"

namespace {

// How many seconds' worth of its starting speed a particle has covered.
float Coasted(float age, float drag) {
    // The integral of exp(-drag * t) from 0 to age: drag 3 gives about 0.32 after one second.
    // Without drag the formula would divide by zero.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

// Within -1..1 either way.
Vec2 PointOf(ParticleShape shape, Vec2 outwards, RandomStream& random) {
    switch (shape) {
        case ParticleShape::Disc:
            // The root spreads the points evenly over the area: a quarter of them land within half
            // the radius, which is a quarter of the disc.
            return outwards * std::sqrt(random.Value());
        case ParticleShape::Ring:
            return outwards;
        case ParticleShape::Box:
            return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    }
    return {0, 0};
}

}  // namespace

Particle::Particle(const ParticleSettings& settings, RandomStream& random) : m_Settings(settings) {
    // Progress multiplies this by the longest lifetime again: a pick of 0.2 from 0.2..0.5 is kept
    // as 0.4.
    m_ShareOfLongestLife = settings.lifetime.Pick(random) / settings.lifetime.Largest();
    const Vec2 outwards = random.Direction();
    m_Start = PointOf(settings.shape, outwards, random) * settings.area * 0.5f;
    // A spread of 30 around 90 gives headings from 75 to 105.
    const Vec2 heading =
        settings.spread >= 360 ? outwards : FromAngle(settings.direction + settings.spread * (random.Value() - 0.5f));
    m_Velocity = heading * settings.speed.Pick(random);
    m_Orbit = settings.orbit.Pick(random);
    m_Size = settings.size.Pick(random);
    m_Rotation = settings.rotation.Pick(random);
    m_Spin = settings.spin.Pick(random);
    m_Color = Lerp(settings.color, settings.otherColor.value_or(settings.color), random.Value());
}

float Particle::Reach(const ParticleSettings& settings) {
    const Vec2 shape = settings.sprite ? settings.sprite.Size() / settings.sprite.Size().x : Vec2{1, 1};
    // Orbiting needs no term, since turning around the emitter keeps the distance. The sprite
    // counts with its whole diagonal, not half, because its origin need not be its centre.
    return Length(settings.area) / 2 + settings.speed.Largest() * Coasted(settings.lifetime.Largest(), settings.drag) +
           settings.size.Largest() * std::max(settings.endScale, 1.0f) * Length(shape);
}

Vec2 Particle::PositionAt(float age, const Affine& emitter) const {
    Vec2 flown = m_Start + m_Velocity * Coasted(age, m_Settings.drag);
    if (m_Orbit != 0) flown = Rotated(flown, m_Orbit * age);
    // Gravity is added after the emitter's transform, so a turned or scaled emitter does not bend
    // it.
    return emitter.Point(flown) + m_Settings.gravity * (age * age / 2);
}

Affine Particle::TransformAt(float age, float progress, const Affine& emitter) const {
    // Growing eases out, like a puff or a shock wave; shrinking is even.
    const float change = m_Settings.endScale > 1 ? progress * (2 - progress) : progress;
    // With endScale 3, halfway through life the change is 0.75 and the size 2.5 times that at
    // birth.
    const float size = m_Size * Lerp(1.0f, m_Settings.endScale, change);
    const Vec2 position = PositionAt(age, emitter);
    float angle = m_Rotation + m_Spin * age;
    if (m_Settings.faceMotion) {
        constexpr float kMoment = 0.02f;
        // The heading comes from a look slightly ahead, so drag, orbit and gravity all count. It
        // is taken back into the emitter's frame because the emitter's own turn is applied again
        // below.
        angle += AngleOf(emitter.Inverse().Vector(PositionAt(age + kMoment, emitter) - position));
    }
    Affine transform = emitter * Affine::From({0, 0}, angle, {size, size});
    // PositionAt has already applied the emitter, so its result replaces the product's origin.
    transform.origin = position;
    return transform;
}

Color Particle::ColorAt(float progress) const {
    Color color = Lerp(m_Color, m_Settings.endColor.value_or(m_Color), progress);
    // A fadeIn of 0 never gets here, so nothing is divided by zero. Where the two fades overlap,
    // they multiply.
    if (progress < m_Settings.fadeIn) color.a *= progress / m_Settings.fadeIn;
    if (1 - progress < m_Settings.fadeOut) color.a *= (1 - progress) / m_Settings.fadeOut;
    return color;
}
