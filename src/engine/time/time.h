#pragma once

#include <cstdint>

// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

// The frame's clocks. They only move between frames, by what the loop hands to World::Tick.
namespace Time {

struct State {
    double game = 0;
    double real = 0;
    double physics = 0;  // Game time up to which physics has been stepped.
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    // A longer frame advances game time by this much only, so that a hitch does not snowball into more physics steps.
    float maxDelta = 1.0f / 3;
    int64_t frame = 0;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
};

// Written by the world's loop alone.
inline State g_State;

// Inside a physics step, Now and Delta are those of the step.
inline float Now() {
    return static_cast<float>(g_State.inPhysicsStep ? g_State.physics : g_State.game);
}
inline float Delta() {
    return g_State.inPhysicsStep ? g_State.fixedDelta : g_State.delta;
}
inline float RealNow() {
    return static_cast<float>(g_State.real);
}
inline float RealDelta() {
    return g_State.realDelta;
}
inline double Now(Clock clock) {
    return clock == Clock::Real ? g_State.real : g_State.game;
}
inline float Delta(Clock clock) {
    return clock == Clock::Real ? g_State.realDelta : g_State.delta;
}
inline int64_t FrameCount() {
    return g_State.frame;
}

// Whether a moment has come. The slack makes half a second exactly thirty frames of a sixtieth.
inline bool HasReached(Clock clock, double moment) {
    return Now(clock) + 1e-5 >= moment;
}

inline float Scale() {
    return g_State.scale;
}
inline void SetScale(float scale) {
    g_State.scale = scale > 0 ? scale : 0;
}

inline float FixedDelta() {
    return g_State.fixedDelta;
}
inline void SetFixedDelta(float seconds) {
    g_State.fixedDelta = seconds > 1e-4f ? seconds : 1e-4f;
}
// How far the frame is past the last physics step, in 0..1: what drawing interpolates by.
inline float StepFraction() {
    return static_cast<float>((g_State.game - g_State.physics) / g_State.fixedDelta);
}

inline int TargetFrameRate() {
    return g_State.targetFrameRate;
}
inline void SetTargetFrameRate(int framesPerSecond) {
    g_State.targetFrameRate = framesPerSecond;
}

}  // namespace Time
