#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"

// One value, or a span from which each particle draws its own.
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    float Pick(RandomStream& random) const { return min + (max - min) * random.Value(); }
    float Largest() const { return std::max(std::abs(min), std::abs(max)); }

    float min, max;
};

enum class ParticleShape {
    Disc,  // Anywhere within `area`, an ellipse; the default, of no size, is a point.
    Ring,  // On the rim of that ellipse.
    Box,
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// Describes an effect. Lengths are in the node's units, times in seconds, angles in degrees. Write it with designated
// initialisers; the fields are in the order of the story: what, when, where, how it moves, how it looks.
struct ParticleSettings {
    // A soft dot when none is given.
    Sprite sprite;
    bool additive = false;

    // Particles at the start of each round, at later moments of it, and steadily throughout.
    int burst = 0;
    std::vector<ParticleBurst> laterBursts;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    Clock clock = Clock::Game;
    FloatRange lifetime = 0.5f;

    ParticleShape shape = ParticleShape::Disc;
    // The shape's width and height.
    Vec2 area{0, 0};
    // Whether particles move with the node, or stay in the world where they were born.
    bool local = false;

    // Within `spread` around `direction`; at the full 360, straight away from the middle. Below 0 they fly inwards.
    FloatRange speed = 0;
    float direction = 90;
    float spread = 360;
    // Up is +y. It pulls in the world's units, unless the particles are local.
    Vec2 gravity{0, 0};
    // How fast they lose their starting speed: at 3, all but a twentieth within a second.
    float drag = 0;
    // Degrees a second around the node.
    FloatRange orbit = 0;

    // Width at birth; the height keeps the sprite's proportions.
    FloatRange size = 0.2f;
    // What the size is multiplied by at death.
    float endScale = 1;
    FloatRange rotation = 0;
    FloatRange spin = 0;
    // Turns the sprite's +x along the way it flies.
    bool faceMotion = false;
    Color color;
    // Each particle is born with a blend of the two colours.
    std::optional<Color> otherColor;
    std::optional<Color> endColor;
    // The shares of its life over which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.5f;

    // A particle dies on the first collider of these layers that it touches, and both nodes hear of it
    // through OnParticleCollision. Such particles belong to the rules, and draw from their random stream.
    LayerMask collidesWith;
    float collisionRadius = 0.1f;
};
