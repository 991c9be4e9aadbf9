#pragma once

#include <vector>

#include <glm/vec3.hpp>

// How a curve arrives at a key.
enum class KeyEase { Smooth, Linear, In, Out, Back, Step };

struct CurveKey {
    // A fraction of the animation's length, so that an animation is retimed by changing one number.
    float time = 0;
    glm::vec3 value{0, 0, 0};
    KeyEase ease = KeyEase::Smooth;
};

// One property of one bone over the course of an animation. It has at least one key, and its keys are in order.
struct Curve {
    enum class Property { Move, Turn, Scale, Alpha, Tint, Show };

    int bone = 0;
    Property property = Property::Move;
    std::vector<CurveKey> keys;

    glm::vec3 At(float time) const;
};
